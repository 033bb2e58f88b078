// orbelin-cli: the calculator's corrections from the command line and for whole batches.
#include <iostream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/user_platform.h"

int main(int argc, char** argv) {
  namespace cli = orbelin::cli;
  std::ios::sync_with_stdio(false);
  cli::UseBinaryStandardStreams();
  const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  cli::Console console{std::cin, std::cout, std::cerr, cli::UserDecimalSeparator(), true};
  const int status = cli::RunCommandLine(arguments, console);
  // A batch reports its own failed writes (exit code 2); anything else written is checked here.
  std::cout.flush();
  if (std::cout || status == cli::kExitUsage) return status;
  std::cerr << "orbelin-cli: the output could not be written\n";
  return cli::kExitUsage;
}
