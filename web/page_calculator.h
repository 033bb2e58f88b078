#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/calculation.h"
#include "core/verdict.h"

namespace orbelin::web {

// The user's own limits as typed in the limits form, in the results' unit with the page's
// separator; an empty text gives no figure.
struct UserLimitTexts {
  std::string_view minimum;
  std::string_view chamberSpread;
};

// What the page shows after a calculation. When it fails, the results are the last good ones,
// shown in the unit asked for, and are no longer current.
struct PageOutcome {
  std::array<std::string, 3> results;
  bool current = true;
  std::string
      refusedInput;     // the input whose text was refused ("reading1", ...); empty for a fault
  std::string message;  // worded as the window's error report words it
  // Why a limit of the form cannot be read, under the field it came from; empty when it can.
  std::string minimumMessage;
  std::string chamberSpreadMessage;
  // A current calculation's verdict and working; none after a failure.
  std::optional<core::Verdict> verdict;
  std::vector<std::string> working;
};

// The calculator behind the page: each calculation is the core's, on a window just started,
// and the stored values of the last one that succeeded are kept.
class PageCalculator {
 public:
  // The user's limits take the place of the published ones once both texts can be read; a
  // text that cannot is explained under its field and the verdict is the one without them.
  PageOutcome Calculate(const core::CalculationInputs& inputs, const UserLimitTexts& limits = {});

 private:
  std::optional<core::TCompensationState> lastGood_;
};

}  // namespace orbelin::web
