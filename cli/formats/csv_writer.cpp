#include "cli/formats/csv_writer.h"

#include <algorithm>

namespace orbelin::cli {

void AppendCsvField(std::string& out, std::string_view field, char delimiter) {
  const bool quoted = std::any_of(field.begin(), field.end(), [delimiter](char c) {
    return c == delimiter || c == '"' || c == '\n' || c == '\r';
  });
  if (!quoted) {
    out.append(field);
    return;
  }
  out += '"';
  for (const char c : field) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

}  // namespace orbelin::cli
