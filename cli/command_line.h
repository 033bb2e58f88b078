#pragma once

#include <span>
#include <string>

#include "cli/console.h"

namespace orbelin::cli {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitCalculationFailed = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitVerdictFailed = 3;

// Runs the companion on its arguments (without the program name) and gives its exit code:
// 0 when every calculation gave results, 1 when one failed, 2 for a command line or batch
// file that cannot be run as asked, and, with --fail-on-verdict, 3 when every calculation gave
// results and a verdict failed. Of several, 2 comes before 1 and 1 before 3.
int RunCommandLine(std::span<const std::string> arguments, Console& console);

}  // namespace orbelin::cli
