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

}  // namespace orbelin::cli
