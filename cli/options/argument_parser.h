#pragma once

#include <span>
#include <string>

#include "cli/options/invocation.h"

namespace orbelin::cli {

// Reads GNU-style arguments (without the program name): long options, also as an unambiguous
// prefix, with "--name=value" or "--name value"; short options, also grouped ("-fj") or with
// an attached value ("-e7"; an optional value only so: "-bFILE"); options before and after
// operands; "--" ends the options; a lone "-" is an operand. Throws UsageError.
Invocation ParseArguments(std::span<const std::string> arguments);

}  // namespace orbelin::cli
