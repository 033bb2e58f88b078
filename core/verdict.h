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
  std::optional<Hundredths> rotorSpread;    // most difference between two rotors' averages
  std::string source;
};

inline constexpr std::string_view kUserLimitsSource = "your limits";
inline constexpr std::string_view kNoPublishedLimit = "no published limit";

// The engine maker's limits for an engine row, from the published table; none where nothing
// was published that can be cited (or for no engine picked).
std::optional<Limits> PublishedLimitsOf(int engineRow);

// The user's own limits, typed in the results' unit with the user's separator; an empty text
// gives no figure. They hold no difference between rotors. Throws ConversionFailure for a text that
// is not a figure with at most two decimals.
Limits UserLimits(std::string_view minimum, std::string_view chamberSpread, int unit,
                  char separator);

// A limit typed in one unit's row, as the same limit typed in another's when the results' unit
// changes: "115" PSI is "792,90" kPa, rounded to hundredths as a result is shown there. None for
// a text that UserLimits would refuse, an empty one, or a figure too large to convert.
std::optional<std::string> LimitInUnit(std::string_view text, int fromUnit, int toUnit,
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
  std::string minimumShown;          // the minimum in the chosen unit as a result shows it
};

// Judges one rotor's corrected results against the limits: each result taken as the window
// shows it in the limits' unit; a face at the minimum or below fails, a spread equal to its
// limit passes. The reasons give the figures in the chosen unit (PSI when none is chosen).
// User limits, when given, take the place of the published ones.
Verdict Judge(const TCompensationState& state, int engineRow, int chosenUnit, char separator,
              const std::optional<Limits>& userLimits = std::nullopt);

// Judges both rotors of one engine as Judge judges each ("front face 1: ...", "rear spread
// ..."), then the difference between the rotors where a limit for it is published: each
// rotor's average is its three shown figures' mean, rounded to hundredths as a shown figure is,
// and the difference of the two averages passes when it equals its limit. A face at the
// minimum fails the engine before a spread, and a spread before the rotors' difference.
Verdict JudgeEngine(const TCompensationState& front, const TCompensationState& rear, int engineRow,
                    int chosenUnit, char separator,
                    const std::optional<Limits>& userLimits = std::nullopt);

}  // namespace orbelin::core
