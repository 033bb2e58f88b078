#pragma once

#include <string>
#include <string_view>

namespace orbelin::cli {

// Appends one field as RFC 4180 writes it: in double quotes, with its quotes doubled, when it
// holds the delimiter, a quote or a line break; as it is otherwise.
void AppendCsvField(std::string& out, std::string_view field, char delimiter);

}  // namespace orbelin::cli
