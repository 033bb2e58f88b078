#include <string>
#include <string_view>
#include <vector>

#include "cli/completion/completion_values.h"
#include "cli/completion/shell_completions.h"
#include "cli/concat.h"

namespace orbelin::cli {

namespace {

// The function that offers an option's values: _orbelin_cli_engine.
std::string FunctionName(const OptionSpelling& option) {
  return ValuesFunctionName("_orbelin_cli_", option);
}

std::string ValuesFunction(const OptionSpelling& option,
                           const std::vector<CompletionValue>& values) {
  std::string text = Concat({FunctionName(option), "() {\n  local -a values\n  values=(\n"});
  for (const CompletionValue& value : values) {
    // _describe and _arguments give these characters meanings of their own.
    std::string entry = BackslashEscaped(value.word, ":");
    if (!value.description.empty()) entry.append(":").append(value.description);
    text.append(Concat({"    ", SingleQuoted(entry), "\n"}));
  }
  return text.append(
      Concat({"  )\n  _describe -t values ", SingleQuoted(option.longName), " values\n}\n\n"}));
}

// What completes the option's value, after its message.
std::string Action(const OptionSpelling& option) {
  if (option.value == ValueKind::File) return ":batch file:_files";
  const std::string message = Concat({":", option.longName, ":"});
  if (CompletionValues(option.value).empty()) return Concat({message, " "});
  return Concat({message, FunctionName(option)});
}

// One option for _arguments: both spellings, excluding each other, with the summary.
std::string ArgumentsEntry(const OptionSpelling& option) {
  const bool value = option.value != ValueKind::None;
  const std::string_view shortSuffix = !value ? "" : option.valueOnlyAttached ? "-" : "+";
  const std::string_view longSuffix = !value ? "" : option.valueOnlyAttached ? "=-" : "=";
  const std::string longName = Concat({"--", option.longName});
  const std::string rest =
      SingleQuoted(Concat({"[", BackslashEscaped(option.summary, "[]"), "]",
                           option.valueOnlyAttached ? ":" : "", value ? Action(option) : ""}));
  if (option.shortName == '\0') return Concat({"'", longName, longSuffix, "'", rest});
  const std::string shortName = Concat({"-", std::string_view(&option.shortName, 1)});
  return Concat({"'(", shortName, " ", longName, ")'{", shortName, shortSuffix, ",", longName,
                 longSuffix, "}", rest});
}

}  // namespace

std::string ZshCompletion() {
  std::string text =
      "#compdef orbelin-cli\n"
      "# zsh completion for orbelin-cli, made by the build from orbelin-cli's own tables of\n"
      "# options, engines and units.\n\n";
  const std::vector<OptionSpelling> options = OptionSpellings();
  for (const OptionSpelling& option : options) {
    const std::vector<CompletionValue> values = CompletionValues(option.value);
    if (!values.empty()) text.append(ValuesFunction(option, values));
  }
  text.append("_arguments -s -S \\\n");
  for (const OptionSpelling& option : options)
    text.append(Concat({"  ", ArgumentsEntry(option), " \\\n"}));
  return text.append("  '*:reading or batch file:_files'\n");
}

}  // namespace orbelin::cli
