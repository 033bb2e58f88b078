#pragma once

#include <functional>
#include <string>

namespace orbelin::cli::vectors {

// The command-line companion's answers to a fixed set of argument lines and batch files, run
// in-process, one printed line each (line breaks in its output written as \n and \r).
void PrintCompanionVectors(const std::function<void(const std::string&)>& line);

}  // namespace orbelin::cli::vectors
