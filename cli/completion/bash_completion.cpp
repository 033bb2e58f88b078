#include <string>
#include <string_view>
#include <vector>

#include "cli/completion/completion_values.h"
#include "cli/completion/shell_completions.h"
#include "cli/concat.h"

namespace orbelin::cli {

namespace {

// The option's spellings as a case pattern: "--engine | -e".
std::string Pattern(const OptionSpelling& option) {
  std::string pattern = Concat({"--", option.longName});
  if (option.shortName != '\0') pattern.append(" | -").push_back(option.shortName);
  return pattern;
}

std::string ValuesFunction(const std::vector<OptionSpelling>& options) {
  std::string text =
      "# The words an option's value may be, one a line.\n"
      "_orbelin_cli_values()\n{\n    case $1 in\n";
  for (const OptionSpelling& option : options) {
    const std::vector<CompletionValue> values = CompletionValues(option.value);
    if (values.empty()) continue;
    text.append(Concat({"        ", Pattern(option), ")\n            printf '%s\\n'"}));
    for (const CompletionValue& value : values) {
      text.append(" \\\n                ").append(SingleQuoted(value.word));
    }
    text.append("\n            ;;\n");
  }
  return text.append("        *) return 1 ;;\n    esac\n}\n");
}

// The options whose value may be the next word.
std::string TakesValueFunction(const std::vector<OptionSpelling>& options) {
  std::string patterns;
  for (const OptionSpelling& option : options) {
    if (option.value == ValueKind::None || option.valueOnlyAttached) continue;
    if (!patterns.empty()) patterns.append(" | ");
    patterns.append(Pattern(option));
  }
  return Concat(
      {"# Whether an option takes the next word as its value.\n"
       "_orbelin_cli_takes_value()\n{\n    case $1 in\n        ",
       patterns, ") return 0 ;;\n    esac\n    return 1\n}\n"});
}

// The long options, with '=' after those that take a value.
std::string OptionWords(const std::vector<OptionSpelling>& options) {
  std::string words;
  for (const OptionSpelling& option : options) {
    if (!words.empty()) words.push_back(' ');
    words.append(Concat({"--", option.longName}));
    const bool value = option.value != ValueKind::None && !option.valueOnlyAttached;
    if (value) words.push_back('=');
  }
  return words;
}

constexpr std::string_view kHead =
    "# bash completion for orbelin-cli                              -*- shell-script -*-\n"
    "# Made by the build from orbelin-cli's own tables of options, engines and units.\n\n";

constexpr std::string_view kFiles =
    "# Files for --batch; `prefix` goes before each when '=' does not break words.\n"
    "_orbelin_cli_files()\n{\n"
    "    local IFS=$'\\n' prefix=$1\n"
    "    compopt -o filenames\n"
    "    COMPREPLY=($(compgen -f -- \"$2\"))\n"
    "    COMPREPLY=(\"${COMPREPLY[@]/#/$prefix}\")\n"
    "}\n";

// The options' words go between the two halves.
constexpr std::string_view kCompleteHead =
    "_orbelin_cli()\n{\n"
    "    local cur=${COMP_WORDS[COMP_CWORD]} prev= option= prefix= quote= typed value word\n"
    "    ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]}\n"
    "    COMPREPLY=()\n"
    "    # An option's value: \"--engine=VALUE\" in one word, or in three when '=' breaks\n"
    "    # words, as it does by default; or the word after an option that takes one.\n"
    "    if [[ $cur == --*=* ]]; then\n"
    "        option=${cur%%=*} prefix=${cur%%=*}= cur=${cur#*=}\n"
    "    elif [[ $cur == = && $prev == --* ]]; then\n"
    "        option=$prev cur=\n"
    "    elif [[ $prev == = ]] && ((COMP_CWORD > 1)); then\n"
    "        option=${COMP_WORDS[COMP_CWORD - 2]}\n"
    "    elif _orbelin_cli_takes_value \"$prev\"; then\n"
    "        option=$prev\n"
    "    fi\n"
    "    if [[ $option == --batch ]]; then\n"
    "        _orbelin_cli_files \"$prefix\" \"$cur\"\n"
    "        return\n"
    "    fi\n"
    "    # Values as typed after an opening quote, or with backslashes before blanks; the\n"
    "    # values given back quoted but after an opening quote, and only where they need it.\n"
    "    if [[ -n $option ]]; then\n"
    "        [[ $cur == [\\\"\\']* ]] && quote=${cur:0:1} cur=${cur:1}\n"
    "        typed=${cur//\\\\/}\n"
    "        while IFS= read -r value; do\n"
    "            [[ $value == \"$typed\"* ]] || continue\n"
    "            [[ -n $quote || $value != *[^[:alnum:],./+-]* ]] ||\n"
    "                printf -v value '%q' \"$value\"\n"
    "            COMPREPLY+=(\"$prefix$value\")\n"
    "        done < <(_orbelin_cli_values \"$option\")\n"
    "        return\n"
    "    fi\n"
    "    if [[ $cur == -* ]]; then\n"
    "        COMPREPLY=($(compgen -W '";

constexpr std::string_view kCompleteTail =
    "' -- \"$cur\"))\n"
    "        [[ ${#COMPREPLY[@]} == 1 && ${COMPREPLY[0]} == *= ]] && compopt -o nospace\n"
    "        return\n"
    "    fi\n"
    "    # Operands: the batch file after --batch or -b; readings have no list.\n"
    "    for word in \"${COMP_WORDS[@]:1:COMP_CWORD-1}\"; do\n"
    "        if [[ $word == --batch || $word == -b ]]; then\n"
    "            _orbelin_cli_files '' \"$cur\"\n"
    "            return\n"
    "        fi\n"
    "    done\n"
    "}\n\n"
    "complete -F _orbelin_cli orbelin-cli\n";

}  // namespace

std::string BashCompletion() {
  const std::vector<OptionSpelling> options = OptionSpellings();
  return Concat({kHead, ValuesFunction(options), "\n", TakesValueFunction(options), "\n", kFiles,
                 "\n", kCompleteHead, OptionWords(options), kCompleteTail});
}

}  // namespace orbelin::cli
