#include <string>
#include <string_view>
#include <vector>

#include "cli/completion/completion_values.h"
#include "cli/completion/shell_completions.h"
#include "cli/concat.h"

namespace orbelin::cli {

namespace {

// A text in single quotes, as fish reads it back: 'it\'s'.
std::string Quoted(std::string_view text) {
  return Concat({"'", BackslashEscaped(text, "'\\"), "'"});
}

// The function that prints an option's values: __orbelin_cli_engine.
std::string FunctionName(const OptionSpelling& option) {
  return ValuesFunctionName("__orbelin_cli_", option);
}

// Prints each value and its description, a tab between them, a line each.
std::string ValuesFunction(const OptionSpelling& option,
                           const std::vector<CompletionValue>& values) {
  std::string text = Concat({"function ", FunctionName(option), "\n    printf '%s\\t%s\\n'"});
  for (const CompletionValue& value : values) {
    text.append(Concat({" \\\n        ", Quoted(value.word), " ", Quoted(value.description)}));
  }
  return text.append("\nend\n\n");
}

// One `complete` line: the spellings, what the value is, the summary.
std::string CompleteLine(const OptionSpelling& option, bool listed) {
  std::string line = "complete -c orbelin-cli";
  if (option.shortName != '\0') line.append(" -s ").push_back(option.shortName);
  line.append(Concat({" -l ", option.longName}));
  if (option.value == ValueKind::File) {
    line.append(" -F");
  } else if (option.value != ValueKind::None) {
    line.append(" -x");
    if (listed) line.append(Concat({" -a '(", FunctionName(option), ")'"}));
  }
  return line.append(Concat({" -d ", Quoted(option.summary), "\n"}));
}

}  // namespace

std::string FishCompletion() {
  std::string text =
      "# fish completion for orbelin-cli, made by the build from orbelin-cli's own tables of\n"
      "# options, engines and units.\n\n";
  const std::vector<OptionSpelling> options = OptionSpellings();
  for (const OptionSpelling& option : options) {
    const std::vector<CompletionValue> values = CompletionValues(option.value);
    if (!values.empty()) text.append(ValuesFunction(option, values));
  }
  text.append(
      "# The operands are readings, or the batch file after --batch.\n"
      "complete -c orbelin-cli -f\n"
      "complete -c orbelin-cli -n '__fish_contains_opt -s b batch' -F\n");
  for (const OptionSpelling& option : options) {
    text.append(CompleteLine(option, !CompletionValues(option.value).empty()));
  }
  return text;
}

}  // namespace orbelin::cli
