#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/calculation/compensation_state.h"
#include "core/text/hundredths.h"

namespace orbelin::core {

// The published limits are for the gauge reading of the maker's own tester, cranking at 250 rpm;
// the judged figure brings each reading there by the program's own laws, taken relative to
// their value at those conditions, and allows for the tester:
//
//   judged = reading x A(altitude) / A(sea level) x S(speed) / S(250 rpm) x T
//
// with A and S the altitude and speed factors of the picked engine (StoreAltitudeFactor,
// StoreSpeedFactor), each quotient stored, the product carried at extended precision, then
// shown in PSI with two decimals and read back, as a result is. At 250 rpm at sea level with
// the maker's tester the judged figure is the reading itself: 98,5 PSI is judged as 98,50 PSI,
// 679,13 kPa, below the 2004 13B's minimum of 680 kPa.

// What the readings were taken with.
enum class TesterKind {
  Maker,    // the maker's own tester, whose readings the manual's figures are: T = 1
  Results,  // a tester like the one the corrected results assume: T = the engine's ratio factor
  Factor,   // a factor of the user's own, from 1 to 1.5 (a tester maker's dead-volume factor)
};

struct Tester {
  TesterKind kind = TesterKind::Maker;
  double factor = 1;  // for TesterKind::Factor
};

inline constexpr double kLowestTesterFactor = 1;
inline constexpr double kHighestTesterFactor = 1.5;

// What the user allows for the gauge (its grade's tolerance, in PSI) and for the cranking speed
// (in rpm); none when not given.
struct Tolerances {
  std::optional<double> gaugePsi;
  std::optional<double> speedRpm;

  bool Given() const { return gaugePsi || speedRpm; }
};

inline constexpr double kHighestGaugeTolerancePsi = 30;
inline constexpr double kHighestSpeedToleranceRpm = 100;

// The conditions the laws and the manual's speed correction are trusted in: a reading above 0
// and at most 200 PSI (more than any rotary gives: a gauge in another unit, or a mistyped
// figure), a cranking speed from 180 to 320 rpm (the manual asks for 250; there the speed law
// changes a reading by at most about a quarter).
inline constexpr double kManualRpm = 250;
inline constexpr double kLowestTrustedRpm = 180;
inline constexpr double kHighestTrustedRpm = 320;
inline constexpr double kHighestTrustedReadingPsi = 200;

// The tester's factor T for a rotor's state.
double TesterFactor(const Tester& tester, const TCompensationState& state);

// The tester as a verdict names it: "the maker's own tester (factor 1)", "a tester like the
// results' (factor 1,039)", "your tester's factor 1,2".
std::string TesterText(const Tester& tester, const TCompensationState& state, char separator);

// Why a rotor's readings cannot be judged ("cranking speed 0 rpm: crank at about 250 rpm and
// test again"), named with the prefix ("front "); none when they can.
std::optional<std::string> UntrustedCondition(const TCompensationState& state,
                                              const std::string& prefix, char separator);

// One face's judged figure in PSI, stored as its two-decimal text reads, and the ends of the
// band the tolerances give it: the lowest with the reading less the gauge's tolerance at the
// speed plus the speed's, the highest the other way round. The figure rises with the reading
// and falls as the speed rises (every factor is positive, S falls with the speed, and each
// rounding step keeps the order), so these two ends bound every reading and speed in between.
struct JudgedFace {
  double psi = 0;
  double lowestPsi = 0;
  double highestPsi = 0;
};

std::array<JudgedFace, 3> JudgedFaces(const TCompensationState& state, int engineRow,
                                      const Tester& tester, const Tolerances& tolerances);

// A stored PSI figure as a result shows it in a unit's row, as hundredths. The figures judged
// are within the trusted conditions and always have a plain text; throws std::bad_optional_access
// for one that has none.
Hundredths ShownInUnit(double psi, int unit);

}  // namespace orbelin::core
