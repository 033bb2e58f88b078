#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace orbelin::cli {

// Joins texts by appending: GCC 12 at -O3 misreads "literal" + std::string as an overlapping
// copy. The companion's messages and the tests' texts are joined with it.
inline std::string Concat(std::initializer_list<std::string_view> pieces) {
  std::string joined;
  for (const std::string_view piece : pieces) joined.append(piece);
  return joined;
}

}  // namespace orbelin::cli
