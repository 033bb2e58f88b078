#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/compensation_state.h"
#include "core/hundredths.h"

namespace orbelin::core {

// Limits to judge a rotor by, in one pressure unit.
struct Limits {
  int unit = 0;                             // pressure-unit row of the figures
  std::optional<Hundredths> minimum;        // a face at this or below fails
  std::optional<Hundredths> chamberSpread;  // most difference between the faces
  std::string source;
};

inline constexpr std::string_view kUserLimitsSource = "your limits";

// The engine maker's limits for an engine row, from the published table; none where nothing
// was published that can be cited (or for no engine picked).
std::optional<Limits> PublishedLimitsOf(int engineRow);

// The user's own limits, typed in the results' unit with the user's separator; an empty text
// gives no figure. Throws ConversionFailure for a text that is not a figure with at most two
// decimals.
Limits UserLimits(std::string_view minimum, std::string_view chamberSpread, int unit,
                  char separator);

enum class Standing { Pass, Fail, NotJudged, NoPublishedLimit };

// The standing's name as the front ends hand it on: "pass", "fail", "not judged",
// "no published limit".
std::string_view StandingName(Standing standing);

struct Verdict {
  Standing standing = Standing::NoPublishedLimit;
  std::string headline;              // "pass", "fail: ...", "no published limit"
  std::vector<std::string> reasons;  // every check with its margin, in the chosen unit
  std::string source;                // where the limits come from
};

// Judges one rotor's corrected results against the limits: each result taken as the window
// shows it in the limits' unit; a face at the minimum or below fails, a spread equal to its
// limit passes. The reasons give the figures in the chosen unit (PSI when none is chosen).
// User limits, when given, take the place of the published ones.
Verdict Judge(const TCompensationState& state, int engineRow, int chosenUnit, char separator,
              const std::optional<Limits>& userLimits = std::nullopt);

}  // namespace orbelin::core
