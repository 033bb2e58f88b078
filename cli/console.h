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
  // `in` and `out` are the process's standard input and output, which a batch reads and writes
  // with the system's own calls (cli/user_platform.h) rather than through the streams.
  bool systemStreams = false;
};

}  // namespace orbelin::cli
