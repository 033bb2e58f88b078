#pragma once

#include <istream>
#include <ostream>

namespace orbelin::cli {

// What the program talks to: its standard streams and the user's decimal separator.
struct Console {
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
  char userDecimalSeparator;
};

}  // namespace orbelin::cli
