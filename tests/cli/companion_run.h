#pragma once

// Runs the companion in-process on a command line and an input, as a shell would run the
// program, and keeps what it wrote and its exit code.

#include <initializer_list>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/command_line.h"

namespace orbelin::test {

struct CompanionRun {
  int exitCode = 0;
  std::string out;
  std::string err;
};

inline CompanionRun RunCompanion(const std::vector<std::string>& arguments,
                                 const std::string& input = "", char userSeparator = ',') {
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  cli::Console console{in, out, err, userSeparator};
  CompanionRun run;
  run.exitCode = cli::RunCommandLine(arguments, console);
  run.out = out.str();
  run.err = err.str();
  return run;
}

// What a usage error ends with on standard error.
inline const std::string kUsageHint = "Try 'orbelin-cli --help' for more information.\n";

// A row of a table of companion runs: the command line and input, and the exit code and exact
// outputs they must give.
struct CompanionCase {
  const char* name;
  std::vector<std::string> arguments;
  std::string input;
  int exitCode;
  std::string out;
  std::string err;
};

inline void PrintTo(const CompanionCase& row, std::ostream* out) {
  *out << row.name;
}

}  // namespace orbelin::test
