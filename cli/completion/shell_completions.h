#pragma once

#include <string>

namespace orbelin::cli {

// The completion scripts for orbelin-cli, made from its own tables of options, engines, units
// and separators, so that they cannot fall behind the program. Each completes the options, the
// values of --engine, --unit, --separator and --delimiter, and files for --batch.

// For bash, in /usr/share/bash-completion/completions/orbelin-cli; needs no helper of the
// bash-completion package.
std::string BashCompletion();
// For zsh, as _orbelin-cli in a folder of $fpath (/usr/share/zsh/vendor-completions).
std::string ZshCompletion();
// For fish, in /usr/share/fish/vendor_completions.d/orbelin-cli.fish.
std::string FishCompletion();

}  // namespace orbelin::cli
