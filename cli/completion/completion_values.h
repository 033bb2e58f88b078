#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cli/options/argument_parser.h"

namespace orbelin::cli {

// A word a shell completion offers for an option's value, with a few words on what it is
// (empty when the word says it).
struct CompletionValue {
  std::string word;
  std::string description;
};

// The words an option's value may be, from the tables the program reads them with: the engine
// and unit entries by label and by number, the names of separators and delimiters (those a
// shell word can hold); none for files, figures and options without a value.
std::vector<CompletionValue> CompletionValues(ValueKind kind);

// A text in single quotes, as bash and zsh read it back: 'it'\''s'.
std::string SingleQuoted(std::string_view text);

// A text with a backslash before each character of `special`.
std::string BackslashEscaped(std::string_view text, std::string_view special);

// The name of the shell function that offers an option's values: `prefix` and the option's
// long name with '_' for '-' ("_orbelin_cli_" and --max-spread give _orbelin_cli_max_spread).
std::string ValuesFunctionName(std::string_view prefix, const OptionSpelling& option);

}  // namespace orbelin::cli
