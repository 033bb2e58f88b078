#pragma once

#include <optional>
#include <string>
#include <vector>

namespace orbelin::cli {

// In rising precedence: of several asked, the last one listed is done.
enum class Mode { Calculate, Batch, ListUnits, ListEngines, Version, Help };

// A command line taken apart: what to do, the operands and the option texts as given.
struct Invocation {
  Mode mode = Mode::Calculate;
  std::vector<std::string> operands;  // the three readings, or the batch file
  std::optional<std::string> engine;
  std::optional<std::string> rpm;
  std::optional<std::string> altitude;
  std::optional<std::string> pressureUnit;
  bool feet = false;
  bool json = false;
  std::optional<char> separator;  // decimal separator
  std::optional<char> delimiter;  // batch field delimiter
};

}  // namespace orbelin::cli
