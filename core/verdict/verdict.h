#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/calculation/compensation_state.h"
#include "core/verdict/limits.h"

namespace orbelin::core {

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
