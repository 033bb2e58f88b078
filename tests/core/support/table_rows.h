#pragma once

// What the tables of cases in the core tests share: texts written once for the comma, and
// the names a row goes by in test listings and failure messages.

#include <cctype>
#include <string>
#include <tuple>

namespace orbelin::test {

// Tables are written for the comma; this gives the same text for the other separator.
inline std::string WithSeparator(std::string text, char separator) {
  for (char& character : text) {
    if (character == ',') character = separator;
  }
  return text;
}

// The same for a sentence written for the comma: only a comma between digits is the separator.
inline std::string WithDecimalSeparator(std::string text, char separator) {
  for (std::size_t i = 1; i + 1 < text.size(); ++i) {
    if (text[i] == ',' && std::isdigit(static_cast<unsigned char>(text[i - 1])) &&
        std::isdigit(static_cast<unsigned char>(text[i + 1]))) {
      text[i] = separator;
    }
  }
  return text;
}

// Names a parameterised test by its row's name.
struct RowName {
  template <typename ParamInfo>
  std::string operator()(const ParamInfo& info) const {
    return std::string(info.param.name);
  }
};

// Names a parameterised test over (row, separator) by the row's name and "Comma" or "Point".
struct RowAndSeparatorName {
  template <typename ParamInfo>
  std::string operator()(const ParamInfo& info) const {
    return std::string(std::get<0>(info.param).name) +
           (std::get<1>(info.param) == ',' ? "Comma" : "Point");
  }
};

}  // namespace orbelin::test
