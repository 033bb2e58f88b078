#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/calculation.h"

namespace orbelin::web {

// What the page shows after a calculation. When it fails, the results are the last good ones,
// shown in the unit asked for, and are no longer current.
struct PageOutcome {
  std::array<std::string, 3> results;
  bool current = true;
  std::string
      refusedInput;     // the input whose text was refused ("reading1", ...); empty for a fault
  std::string message;  // worded as the window's error report words it
};

// The calculator behind the page: each calculation is the core's, on a window just started,
// and the stored values of the last one that succeeded are kept.
class PageCalculator {
 public:
  PageOutcome Calculate(const core::CalculationInputs& inputs);

 private:
  std::optional<core::TCompensationState> lastGood_;
};

}  // namespace orbelin::web
