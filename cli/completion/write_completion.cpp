// Writes one of orbelin-cli's shell completion scripts; the build runs it for the package.
// Usage: write_completion bash|zsh|fish FILE

#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "cli/completion/shell_completions.h"

int main(int argc, char** argv) {
  namespace cli = orbelin::cli;
  if (argc != 3) {
    std::cerr << "usage: write_completion bash|zsh|fish FILE\n";
    return 2;
  }
  const std::string_view shell = argv[1];
  std::string script;
  if (shell == "bash") {
    script = cli::BashCompletion();
  } else if (shell == "zsh") {
    script = cli::ZshCompletion();
  } else if (shell == "fish") {
    script = cli::FishCompletion();
  } else {
    std::cerr << "write_completion: no completion for '" << shell << "'\n";
    return 2;
  }
  std::ofstream file(argv[2], std::ios::binary);
  file << script;
  file.close();
  if (!file) {
    std::cerr << "write_completion: cannot write " << argv[2] << '\n';
    return 1;
  }
  return 0;
}
