#pragma once

#include <span>
#include <string>
#include <string_view>

namespace orbelin::cli {

// Appends a text as a JSON string: quotes, backslashes and control characters escaped, and
// every byte that does not belong to valid UTF-8 written as U+FFFD, so the line is valid JSON
// whatever the input held.
void AppendJsonString(std::string& out, std::string_view text);
// Appends texts as a JSON array of such strings.
void AppendJsonStrings(std::string& out, std::span<const std::string> texts);

}  // namespace orbelin::cli
