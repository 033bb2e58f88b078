#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace orbelin::cli {

// Appends one of the program's own texts as a JSON string: quotes, backslashes and control
// characters escaped, and every byte that does not belong to valid UTF-8 written as U+FFFD, so
// the line is valid JSON whatever the text held.
void AppendJsonString(std::string& out, std::string_view text);
// Appends a text the user gave (a batch's cell or column name) as a JSON string, escaped the
// same way; false, with nothing appended, when it is not valid UTF-8, since JSON cannot hold it
// without changing it.
[[nodiscard]] bool AppendJsonCell(std::string& out, std::string_view text);
// Where the first byte of a text that does not belong to valid UTF-8 is; npos when none is.
std::size_t Utf8FaultAt(std::string_view text);
// Appends texts as a JSON array of such strings.
void AppendJsonStrings(std::string& out, std::span<const std::string> texts);

}  // namespace orbelin::cli
