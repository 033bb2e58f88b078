#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/calculation/compensation_state.h"
#include "core/verdict/judged_figures.h"
#include "core/verdict/limits.h"

namespace orbelin::core {

enum class Standing { Pass, Fail, Retest, NotJudged, NoPublishedLimit };

// The standing's name as the front ends hand it on: "pass", "fail", "retest", "not judged",
// "no published limit".
std::string_view StandingName(Standing standing);

struct Verdict {
  Standing standing = Standing::NoPublishedLimit;
  // "pass", "fail: face 2 at the minimum or less: overhaul", "retest: ...", "not judged: ...",
  // "no published limit"
  std::string headline;
  // The conditions judged at (speed, altitude, tester, tolerances), then every check with its
  // figures and margin in the limit's unit; for a test not judged, any reason after the one
  // the headline gives.
  std::vector<std::string> reasons;
  std::string source;        // where the limits come from
  std::string minimumShown;  // the minimum in the chosen unit as a result shows it
  // Each judged rotor's faces against the minimum, front first: Pass, Fail or Retest; empty
  // when no minimum was judged.
  std::vector<std::array<Standing, 3>> faces;
};

// How the readings were taken: the tester and the tolerances the user allows.
struct JudgeOptions {
  Tester tester;
  Tolerances tolerances;
};

// Judges one rotor against the limits (the published ones, with the user's figures in place of
// their counterparts): each reading brought to the manual's conditions (judged_figures.h) and
// shown with two decimals in the limit's unit; a face at the minimum or below fails, a spread
// equal to its limit passes. With tolerances, a check whose limit lies between the ends of its
// band asks for a retest. A reading or cranking speed outside the trusted conditions is not
// judged.
Verdict Judge(const TCompensationState& state, int engineRow, int chosenUnit, char separator,
              const std::optional<Limits>& userLimits = std::nullopt,
              const JudgeOptions& options = {});

// Judges both rotors of one engine as Judge judges each ("front face 1: ...", "rear spread
// ..."), then the difference between the rotors where a limit for it is published: each
// rotor's average is its three judged figures' mean, rounded to hundredths as a shown figure is,
// and the difference of the two averages passes when it equals its limit. A face at the
// minimum fails the engine before a spread, and a spread before the rotors' difference.
Verdict JudgeEngine(const TCompensationState& front, const TCompensationState& rear, int engineRow,
                    int chosenUnit, char separator,
                    const std::optional<Limits>& userLimits = std::nullopt,
                    const JudgeOptions& options = {});

}  // namespace orbelin::core
