// The verdict on one rotor's test: each reading brought to the manual's conditions (250 rpm, sea
// level, the maker's own tester) and judged in the limit's own unit; the standings with their
// headlines and reasons, the tolerance bands on both sides of a limit, the conditions outside
// which nothing is judged, the user's own limits alone and in place of published ones.

#include "core/verdict/verdict.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "core/text/failures.h"
#include "tests/core/support/table_rows.h"
#include "tests/core/verdict/rotor_state.h"

namespace orbelin::core {
namespace {

constexpr int kNoEngine = -1;
constexpr int k12A7682 = 0;
constexpr int k12A8385 = 1;
constexpr int k13BNT8992 = 6;
constexpr int k13BRen = 9;
constexpr int kPsi = 0;
constexpr int kKpa = 1;
constexpr int kBar = 2;
constexpr int kKgPerCm2 = 3;

JudgeOptions Gauge(double psi) {
  return {{}, {psi, std::nullopt}};
}
JudgeOptions Speed(double rpm) {
  return {{}, {std::nullopt, rpm}};
}
JudgeOptions GaugeAndSpeed(double psi, double rpm) {
  return {{}, {psi, rpm}};
}

constexpr const char* kManual = "maker's workshop manual";
constexpr const char* kOwnerAndTable = "an owner's quote";
constexpr const char* kYours = "your limits";

struct UserFigures {
  const char* minimum;
  const char* spread;
};

// At the manual's conditions: 0 m, the maker's tester; the speed is 250 rpm but where a row says
// otherwise.
struct VerdictRow {
  const char* name;
  std::array<const char*, 3> readings;  // PSI
  const char* rpm;
  int engine;
  int unit;
  std::optional<UserFigures> user;
  JudgeOptions options;
  Standing standing;
  const char* headline;
  // The reasons after the two lines of conditions judged at (for a test judged), else all.
  std::vector<std::string> checks;
  const char* source;        // the start of it
  const char* minimumShown;  // in the chosen unit
};

const VerdictRow kRows[] = {
    // The judged figure is the reading itself: 98,5 PSI is 679,13 kPa, under the 680 kPa
    // printed first in the manual (its 98.6 psi is that figure rounded).
    {"AtTheManualsConditionsTheReadingIsJudged",
     {"98,5", "100", "105"},
     "250",
     k13BRen,
     kKpa,
     {},
     {},
     Standing::Fail,
     "fail: face 1 at the minimum or less: overhaul",
     {"face 1: 679,13 kPa, 0,87 below the minimum 680,00 kPa",
      "face 2: 689,48 kPa, 9,48 above the minimum 680,00 kPa",
      "face 3: 723,95 kPa, 43,95 above the minimum 680,00 kPa",
      "spread 44,82 kPa, within the limit 150,00 kPa"},
     kManual,
     "680,00"},
    // 680 kPa is no reading with two decimals: 98,62 PSI is 679,96 kPa and 98,63 is 680,03.
    {"NearestReadingBelowTheMinimumFails",
     {"98,62", "100", "105"},
     "250",
     k13BRen,
     kKpa,
     {},
     {},
     Standing::Fail,
     "fail: face 1 at the minimum or less: overhaul",
     {"face 1: 679,96 kPa, 0,04 below the minimum 680,00 kPa",
      "face 2: 689,48 kPa, 9,48 above the minimum 680,00 kPa",
      "face 3: 723,95 kPa, 43,95 above the minimum 680,00 kPa",
      "spread 43,99 kPa, within the limit 150,00 kPa"},
     kManual,
     "680,00"},
    {"NearestReadingAboveTheMinimumPasses",
     {"100", "98,63", "105"},
     "250",
     k13BRen,
     kKpa,
     {},
     {},
     Standing::Pass,
     "pass",
     {"face 1: 689,48 kPa, 9,48 above the minimum 680,00 kPa",
      "face 2: 680,03 kPa, 0,03 above the minimum 680,00 kPa",
      "face 3: 723,95 kPa, 43,95 above the minimum 680,00 kPa",
      "spread 43,92 kPa, within the limit 150,00 kPa"},
     kManual,
     "680,00"},
    // Told in PSI, decided and measured in kPa: the minimum shows as 98,63 PSI, yet the margin
    // is not a hundredth of a PSI but 0,04 kPa.
    {"ToldInPsiDecidedInKpa",
     {"98,62", "100", "105"},
     "250",
     k13BRen,
     kPsi,
     {},
     {},
     Standing::Fail,
     "fail: face 1 at the minimum or less: overhaul",
     {"face 1: 98,62 PSI = 679,96 kPa, 0,04 below the minimum 680,00 kPa",
      "face 2: 100,00 PSI = 689,48 kPa, 9,48 above the minimum 680,00 kPa",
      "face 3: 105,00 PSI = 723,95 kPa, 43,95 above the minimum 680,00 kPa",
      "spread 43,99 kPa, within the limit 150,00 kPa"},
     kManual,
     "98,63"},
    // In bar both faces show 6,80: the kPa figures tell them apart.
    {"ToldInBarTheSameShownFigureFailsAndPasses",
     {"98,62", "98,63", "100"},
     "250",
     k13BRen,
     kBar,
     {},
     {},
     Standing::Fail,
     "fail: face 1 at the minimum or less: overhaul",
     {"face 1: 6,80 Bar = 679,96 kPa, 0,04 below the minimum 680,00 kPa",
      "face 2: 6,80 Bar = 680,03 kPa, 0,03 above the minimum 680,00 kPa",
      "face 3: 6,89 Bar = 689,48 kPa, 9,48 above the minimum 680,00 kPa",
      "spread 9,52 kPa, within the limit 150,00 kPa"},
     kManual,
     "6,80"},
    // 839,51 - 689,48 kPa.
    {"SpreadOverItsLimitFails",
     {"100", "100", "121,76"},
     "250",
     k13BRen,
     kKpa,
     {},
     {},
     Standing::Fail,
     "fail: spread over the limit: overhaul",
     {"face 1: 689,48 kPa, 9,48 above the minimum 680,00 kPa",
      "face 2: 689,48 kPa, 9,48 above the minimum 680,00 kPa",
      "face 3: 839,51 kPa, 159,51 above the minimum 680,00 kPa",
      "spread 150,03 kPa, over the limit 150,00 kPa"},
     kManual,
     "680,00"},
    // 767,80 - 620,80 kPa: a spread equal to its limit passes. The nearest spread over it is
    // 147,07 kPa (767,87 - 620,80): no two readings with two decimals are 147,01 kPa apart.
    {"SpreadEqualToItsLimitPasses",
     {"90,04", "111,36", "100"},
     "250",
     k13BNT8992,
     kKpa,
     {},
     {},
     Standing::Pass,
     "pass",
     {"spread 147,00 kPa, within the limit 147,00 kPa"},
     kOwnerAndTable,
     ""},
    {"SpreadNearestOverItsLimitFailsToldInPsi",
     {"90,04", "111,37", "100"},
     "250",
     k13BNT8992,
     kPsi,
     {},
     {},
     Standing::Fail,
     "fail: spread over the limit: overhaul",
     {"spread 147,07 kPa, over the limit 147,00 kPa"},
     kOwnerAndTable,
     ""},
    {"NoPublishedLimitForTheEngine",
     {"50", "120", "130"},
     "250",
     k12A8385,
     kPsi,
     {},
     {},
     Standing::NoPublishedLimit,
     "no published limit",
     {},
     "",
     ""},
    {"NoEnginePicked",
     {"50", "120", "130"},
     "250",
     kNoEngine,
     kPsi,
     {},
     {},
     Standing::NoPublishedLimit,
     "no published limit",
     {},
     "",
     ""},

    // Outside the conditions the laws and the manual's correction are trusted in.
    {"NoCrankingSpeedIsNotJudged",
     {"100", "100", "100"},
     "0",
     k13BRen,
     kKpa,
     {},
     {},
     Standing::NotJudged,
     "not judged: cranking speed 0 rpm: crank at about 250 rpm and test again",
     {},
     kManual,
     "680,00"},
    {"ANegativeSpeedIsNotJudged",
     {"100", "100", "100"},
     "-50",
     k13BRen,
     kKpa,
     {},
     {},
     Standing::NotJudged,
     "not judged: cranking speed -50 rpm: crank at about 250 rpm and test again",
     {},
     kManual,
     "680,00"},
    {"TooSlowIsNotJudged",
     {"100", "100", "100"},
     "170",
     k13BRen,
     kKpa,
     {},
     {},
     Standing::NotJudged,
     "not judged: cranking speed 170 rpm: outside 180 to 320 rpm, where the speed correction is "
     "trusted; crank at about 250 rpm and test again",
     {},
     kManual,
     "680,00"},
    {"TooFastIsNotJudged",
     {"100", "100", "100"},
     "330",
     k13BRen,
     kKpa,
     {},
     {},
     Standing::NotJudged,
     "not judged: cranking speed 330 rpm: outside 180 to 320 rpm, where the speed correction is "
     "trusted; crank at about 250 rpm and test again",
     {},
     kManual,
     "680,00"},
    {"NoPressureIsNotJudged",
     {"100", "0", "100"},
     "250",
     k13BRen,
     kKpa,
     {},
     {},
     Standing::NotJudged,
     "not judged: face 2 reading 0 PSI: no pressure measured; check the gauge's hose and seal and "
     "test again",
     {},
     kManual,
     "680,00"},
    {"MoreThanARotaryGivesIsNotJudged",
     {"100", "100", "250"},
     "250",
     k13BRen,
     kKpa,
     {},
     {},
     Standing::NotJudged,
     "not judged: face 3 reading 250 PSI: more than a rotary gives; check the gauge's unit and "
     "the figure typed",
     {},
     kManual,
     "680,00"},
    {"YourLimitsAreNoReasonToJudgeANoPressureTest",
     {"0", "100", "100"},
     "250",
     k12A7682,
     kPsi,
     UserFigures{"90", ""},
     {},
     Standing::NotJudged,
     "not judged: face 1 reading 0 PSI: no pressure measured; check the gauge's hose and seal and "
     "test again",
     {},
     kYours,
     "90,00"},

    // The tolerances: a band around each judged figure, a retest when a limit lies inside it.
    // 99 +- 2 PSI is 668,79 to 696,37 kPa around the 680 kPa minimum.
    {"GaugeToleranceAroundTheMinimumAsksForARetest",
     {"99", "110", "110"},
     "250",
     k13BRen,
     kKpa,
     {},
     Gauge(2),
     Standing::Retest,
     "retest: face 1 is within the gauge's tolerance of the minimum",
     {"face 1: 682,58 kPa, 2,58 above the minimum 680,00 kPa; 668,79 to 696,37 kPa with the "
      "tolerances",
      "face 2: 758,42 kPa, 78,42 above the minimum 680,00 kPa; 744,63 to 772,21 kPa with the "
      "tolerances",
      "face 3: 758,42 kPa, 78,42 above the minimum 680,00 kPa; 744,63 to 772,21 kPa with the "
      "tolerances",
      "spread 75,84 kPa, within the limit 150,00 kPa; 48,26 to 103,42 kPa with the tolerances"},
     kManual,
     "680,00"},
    // 99 PSI at 270 rpm is 94,55 PSI at 250 (651,90 kPa), at 230 rpm 103,89 (716,30 kPa); the
    // spread's band starts at 0, the faces' bands overlapping.
    {"SpeedToleranceAroundTheMinimumAsksForARetest",
     {"99", "107", "107"},
     "250",
     k13BRen,
     kKpa,
     {},
     Speed(20),
     Standing::Retest,
     "retest: face 1 is within the speed's tolerance of the minimum",
     {"face 1: 682,58 kPa, 2,58 above the minimum 680,00 kPa; 651,90 to 716,30 kPa with the "
      "tolerances",
      "face 2: 737,74 kPa, 57,74 above the minimum 680,00 kPa; 704,58 to 774,14 kPa with the "
      "tolerances",
      "face 3: 737,74 kPa, 57,74 above the minimum 680,00 kPa; 704,58 to 774,14 kPa with the "
      "tolerances",
      "spread 55,16 kPa, within the limit 150,00 kPa; 0,00 to 122,24 kPa with the tolerances"},
     kManual,
     "680,00"},
    // 97 PSI at 270 rpm, 101 at 230: 92,64 and 105,99 PSI at 250.
    {"BothTolerancesAroundTheMinimumAskForARetest",
     {"99", "107", "107"},
     "250",
     k13BRen,
     kKpa,
     {},
     GaugeAndSpeed(2, 20),
     Standing::Retest,
     "retest: face 1 is within the tolerances of the minimum",
     {"face 1: 682,58 kPa, 2,58 above the minimum 680,00 kPa; 638,73 to 730,78 kPa with the "
      "tolerances",
      "face 2: 737,74 kPa, 57,74 above the minimum 680,00 kPa; 691,41 to 788,62 kPa with the "
      "tolerances",
      "face 3: 737,74 kPa, 57,74 above the minimum 680,00 kPa; 691,41 to 788,62 kPa with the "
      "tolerances",
      "spread 55,16 kPa, within the limit 150,00 kPa; 0,00 to 149,89 kPa with the tolerances"},
     kManual,
     "680,00"},
    {"BelowTheMinimumEvenAtTheTopOfItsBandFails",
     {"95", "110", "110"},
     "250",
     k13BRen,
     kKpa,
     {},
     Gauge(3),
     Standing::Fail,
     "fail: face 1 at the minimum or less: overhaul",
     {"face 1: 655,00 kPa, 25,00 below the minimum 680,00 kPa; 634,32 to 675,69 kPa with the "
      "tolerances",
      "face 2: 758,42 kPa, 78,42 above the minimum 680,00 kPa; 737,74 to 779,11 kPa with the "
      "tolerances",
      "face 3: 758,42 kPa, 78,42 above the minimum 680,00 kPa; 737,74 to 779,11 kPa with the "
      "tolerances",
      "spread 103,42 kPa, within the limit 150,00 kPa; 62,05 to 144,79 kPa with the tolerances"},
     kManual,
     "680,00"},
    {"AboveTheMinimumEvenAtTheBottomOfItsBandPasses",
     {"102", "110", "110"},
     "250",
     k13BRen,
     kKpa,
     {},
     Gauge(3),
     Standing::Pass,
     "pass",
     {"face 1: 703,27 kPa, 23,27 above the minimum 680,00 kPa; 682,58 to 723,95 kPa with the "
      "tolerances",
      "face 2: 758,42 kPa, 78,42 above the minimum 680,00 kPa; 737,74 to 779,11 kPa with the "
      "tolerances",
      "face 3: 758,42 kPa, 78,42 above the minimum 680,00 kPa; 737,74 to 779,11 kPa with the "
      "tolerances",
      "spread 55,15 kPa, within the limit 150,00 kPa; 13,79 to 96,53 kPa with the tolerances"},
     kManual,
     "680,00"},
    // The ends of a band at a minimum of 100 PSI, +- 2 PSI: a top at the minimum fails, a bottom
    // at it asks for a retest, a bottom a hundredth above passes.
    {"TheTopOfABandAtYourMinimumFails",
     {"98", "102", "102,01"},
     "250",
     k12A7682,
     kPsi,
     UserFigures{"100", ""},
     Gauge(2),
     Standing::Fail,
     "fail: face 1 at or below your minimum",
     {"face 1: 98,00 PSI, 2,00 below your minimum 100,00 PSI; 96,00 to 100,00 PSI with the "
      "tolerances",
      "face 2: 102,00 PSI, 2,00 above your minimum 100,00 PSI; 100,00 to 104,00 PSI with the "
      "tolerances",
      "face 3: 102,01 PSI, 2,01 above your minimum 100,00 PSI; 100,01 to 104,01 PSI with the "
      "tolerances"},
     kYours,
     "100,00"},
    {"ABandReachingYourMinimumFromEitherSideAsksForARetest",
     {"98,01", "102", "102,01"},
     "250",
     k12A7682,
     kPsi,
     UserFigures{"100", ""},
     Gauge(2),
     Standing::Retest,
     "retest: face 1, face 2 are within the gauge's tolerance of your minimum",
     {"face 1: 98,01 PSI, 1,99 below your minimum 100,00 PSI; 96,01 to 100,01 PSI with the "
      "tolerances",
      "face 2: 102,00 PSI, 2,00 above your minimum 100,00 PSI; 100,00 to 104,00 PSI with the "
      "tolerances",
      "face 3: 102,01 PSI, 2,01 above your minimum 100,00 PSI; 100,01 to 104,01 PSI with the "
      "tolerances"},
     kYours,
     "100,00"},
    // A spread's band: from the most the faces can be apart to the least (0 when their bands
    // overlap), against a spread of 10 PSI.
    {"ASpreadBandAcrossItsLimitAsksForARetest",
     {"100", "100", "110"},
     "250",
     k12A7682,
     kPsi,
     UserFigures{"", "10"},
     Gauge(2),
     Standing::Retest,
     "retest: spread is within the gauge's tolerance of its limit",
     {"spread 10,00 PSI, within your limit 10,00 PSI; 6,00 to 14,00 PSI with the tolerances"},
     kYours,
     ""},
    {"ASpreadOverItsLimitEvenAtTheBottomOfItsBandFails",
     {"100", "100", "114,01"},
     "250",
     k12A7682,
     kPsi,
     UserFigures{"", "10"},
     Gauge(2),
     Standing::Fail,
     "fail: spread over your limit",
     {"spread 14,01 PSI, over your limit 10,00 PSI; 10,01 to 18,01 PSI with the tolerances"},
     kYours,
     ""},
    {"ASpreadWithinItsLimitEvenAtTheTopOfItsBandPasses",
     {"100", "100", "106"},
     "250",
     k12A7682,
     kPsi,
     UserFigures{"", "10"},
     Gauge(2),
     Standing::Pass,
     "pass",
     {"spread 6,00 PSI, within your limit 10,00 PSI; 2,00 to 10,00 PSI with the tolerances"},
     kYours,
     ""},

    // The user's limits alone, then in place of their published counterparts only.
    {"YourLimitsAloneSpreadEqualToItPasses",
     {"100", "105", "110"},
     "250",
     k12A7682,
     kPsi,
     UserFigures{"90", "10"},
     {},
     Standing::Pass,
     "pass",
     {"face 1: 100,00 PSI, 10,00 above your minimum 90,00 PSI",
      "face 2: 105,00 PSI, 15,00 above your minimum 90,00 PSI",
      "face 3: 110,00 PSI, 20,00 above your minimum 90,00 PSI",
      "spread 10,00 PSI, within your limit 10,00 PSI"},
     kYours,
     "90,00"},
    {"YourSpreadOneHundredthOverFails",
     {"100,5", "105", "110,51"},
     "250",
     k12A7682,
     kPsi,
     UserFigures{"100", "10"},
     {},
     Standing::Fail,
     "fail: spread over your limit",
     {"face 1: 100,50 PSI, 0,50 above your minimum 100,00 PSI",
      "face 2: 105,00 PSI, 5,00 above your minimum 100,00 PSI",
      "face 3: 110,51 PSI, 10,51 above your minimum 100,00 PSI",
      "spread 10,01 PSI, over your limit 10,00 PSI"},
     kYours,
     "100,00"},
    {"AFaceAtYourMinimumFails",
     {"95", "90", "100"},
     "250",
     k12A7682,
     kPsi,
     UserFigures{"90", ""},
     {},
     Standing::Fail,
     "fail: face 2 at or below your minimum",
     {"face 1: 95,00 PSI, 5,00 above your minimum 90,00 PSI",
      "face 2: 90,00 PSI, at your minimum 90,00 PSI",
      "face 3: 100,00 PSI, 10,00 above your minimum 90,00 PSI"},
     kYours,
     "90,00"},
    // Typed in the results' unit (kPa); the published spread stays, in its own words.
    {"YourMinimumKeepsThePublishedSpread",
     {"100", "100", "121,76"},
     "250",
     k13BRen,
     kKpa,
     UserFigures{"700", ""},
     {},
     Standing::Fail,
     "fail: face 1, face 2 at or below your minimum",
     {"face 1: 689,48 kPa, 10,52 below your minimum 700,00 kPa",
      "face 2: 689,48 kPa, 10,52 below your minimum 700,00 kPa",
      "face 3: 839,51 kPa, 139,51 above your minimum 700,00 kPa",
      "spread 150,03 kPa, over the limit 150,00 kPa"},
     "minimum: your limit; the others: maker's workshop manual",
     "700,00"},
    // A spread of your own does not drop the published minimum: 60 PSI is 413,69 kPa.
    {"YourSpreadKeepsThePublishedMinimum",
     {"60", "60", "60"},
     "250",
     k13BRen,
     kPsi,
     UserFigures{"", "10"},
     {},
     Standing::Fail,
     "fail: face 1, face 2, face 3 at the minimum or less: overhaul",
     {"face 1: 60,00 PSI = 413,69 kPa, 266,31 below the minimum 680,00 kPa",
      "face 2: 60,00 PSI = 413,69 kPa, 266,31 below the minimum 680,00 kPa",
      "face 3: 60,00 PSI = 413,69 kPa, 266,31 below the minimum 680,00 kPa",
      "spread 0,00 PSI, within your limit 10,00 PSI"},
     "spread: your limit; the others: maker's workshop manual",
     "98,63"},
    {"YourMinimumBesideAPublishedSpread",
     {"90,04", "111,36", "100"},
     "250",
     k13BNT8992,
     kKpa,
     UserFigures{"600", ""},
     {},
     Standing::Pass,
     "pass",
     {"face 1: 620,80 kPa, 20,80 above your minimum 600,00 kPa",
      "face 2: 767,80 kPa, 167,80 above your minimum 600,00 kPa",
      "face 3: 689,48 kPa, 89,48 above your minimum 600,00 kPa",
      "spread 147,00 kPa, within the limit 147,00 kPa"},
     "minimum: your limit; the others: an owner's quote",
     "600,00"},
    // Nothing published is left once your spread takes the place of the only published figure.
    {"YourSpreadInPlaceOfTheOnlyPublishedFigure",
     {"90,04", "111,36", "100"},
     "250",
     k13BNT8992,
     kKpa,
     UserFigures{"", "140"},
     {},
     Standing::Fail,
     "fail: spread over your limit",
     {"spread 147,00 kPa, over your limit 140,00 kPa"},
     kYours,
     ""},
};

void PrintTo(const VerdictRow& row, std::ostream* out) {
  *out << row.name;
}

class VerdictTable : public ::testing::TestWithParam<std::tuple<VerdictRow, char>> {};

TEST_P(VerdictTable, StandingHeadlineReasonsAndSource) {
  const auto& [row, separator] = GetParam();
  const TCompensationState state =
      test::RotorState(row.readings, row.rpm, "0", row.engine, separator);
  std::optional<Limits> user;
  if (row.user) {
    user = UserLimits(test::WithSeparator(row.user->minimum, separator),
                      test::WithSeparator(row.user->spread, separator), row.unit, separator);
  }
  const Verdict verdict = Judge(state, row.engine, row.unit, separator, user, row.options);
  EXPECT_EQ(verdict.standing, row.standing);
  EXPECT_EQ(verdict.headline, test::WithDecimalSeparator(row.headline, separator));
  std::vector<std::string> checks;
  for (const std::string& reason : row.checks) {
    checks.push_back(test::WithDecimalSeparator(reason, separator));
  }
  const bool judged = row.standing == Standing::Pass || row.standing == Standing::Fail ||
                      row.standing == Standing::Retest;
  const std::ptrdiff_t conditions = judged ? 2 : 0;
  ASSERT_GE(std::ssize(verdict.reasons), conditions);
  EXPECT_EQ(std::vector<std::string>(verdict.reasons.begin() + conditions, verdict.reasons.end()),
            checks);
  EXPECT_TRUE(verdict.source.starts_with(row.source)) << verdict.source;
  EXPECT_EQ(verdict.minimumShown, test::WithSeparator(row.minimumShown, separator));
}

INSTANTIATE_TEST_SUITE_P(Rows, VerdictTable,
                         ::testing::Combine(::testing::ValuesIn(kRows),
                                            ::testing::Values(',', '.')),
                         test::RowAndSeparatorName());

// The edges of the trusted conditions are judged, a step beyond them is not.
TEST(Verdict, TheTrustedConditionsIncludeTheirEdges) {
  const struct {
    std::array<const char*, 3> readings;
    const char* rpm;
    bool judged;
  } rows[] = {
      {{"0,01", "100", "200"}, "180", true},    {{"100", "100", "100"}, "320", true},
      {{"100", "200,01", "100"}, "250", false}, {{"100", "100", "100"}, "179,99", false},
      {{"100", "100", "100"}, "320,01", false}, {{"-1", "100", "100"}, "250", false},
  };
  for (const auto& row : rows) {
    const Verdict verdict =
        Judge(test::RotorState(row.readings, row.rpm, "0", k13BRen, ','), k13BRen, kKpa, ',');
    EXPECT_EQ(verdict.standing != Standing::NotJudged, row.judged)
        << row.rpm << " rpm, " << row.readings[1];
  }
}

// The two lines of conditions every judged test starts with: the tester, and the tolerances
// allowed or their absence.
TEST(Verdict, NamesTheTesterAndTheTolerances) {
  const struct {
    int engine;
    JudgeOptions options;
    const char* tester;
    const char* tolerances;
  } rows[] = {
      {k13BRen,
       {},
       "the maker's own tester (factor 1)",
       "no tolerances given: a figure close to a limit is not told apart"},
      {k13BRen,
       {{TesterKind::Results, 1}, {}},
       "a tester like the results' (factor 1,039)",
       "no tolerances given: a figure close to a limit is not told apart"},
      {k12A7682,
       {{TesterKind::Results, 1}, {}},
       "a tester like the results' (factor 1,042)",
       "no tolerances given: a figure close to a limit is not told apart"},
      {k13BRen,
       {{TesterKind::Factor, 1.2}, Gauge(2.5).tolerances},
       "your tester's factor 1,2",
       "tolerances: gauge ±2,5 PSI"},
      {k13BRen,
       {{TesterKind::Factor, 1.04}, Speed(10).tolerances},
       "your tester's factor 1,04",
       "tolerances: cranking speed ±10 rpm"},
      {k13BRen, GaugeAndSpeed(6, 12.5), "the maker's own tester (factor 1)",
       "tolerances: gauge ±6 PSI, cranking speed ±12,5 rpm"},
  };
  for (const char separator : {',', '.'}) {
    for (const auto& row : rows) {
      const Verdict verdict =
          Judge(test::RotorState({"100", "100", "100"}, "250", "0", row.engine, separator),
                row.engine, kPsi, separator, UserLimits("1", "", kPsi, ','), row.options);
      ASSERT_GE(verdict.reasons.size(), 2u);
      EXPECT_EQ(verdict.reasons[0], "judged at 250 rpm, sea level, for " +
                                        test::WithDecimalSeparator(row.tester, separator));
      EXPECT_EQ(verdict.reasons[1], test::WithDecimalSeparator(row.tolerances, separator));
    }
  }
}

// Far from the manual's conditions: the judged figure worked out here from the laws' decimal
// constants, reading x e^(4.35184E-5 x feet) x (slope x 250 + intercept) / (slope x rpm +
// intercept) x T (the altitude law's quotient to sea level and the speed law's to 250 rpm),
// to the nearest hundredth of a PSI, and the same at the ends of the tolerance band.
struct FarRow {
  const char* name;
  std::array<const char*, 3> readings;
  const char* rpm;
  const char* meters;
  int engine;
  Tester tester;
  double testerFactor;
  Tolerances tolerances;
};

const FarRow kFarRows[] = {
    {"AtTheManualsConditionsTheTesterAlone",
     {"98,5", "100", "110"},
     "250",
     "0",
     k13BRen,
     {TesterKind::Results, 1},
     1.039,
     {}},
    {"HighAndSlowMakersTester", {"95", "100", "110"}, "200", "1500", k13BRen, {}, 1, {}},
    {"HighAndSlowResultsTester",
     {"95", "100", "110"},
     "200",
     "1500",
     k13BRen,
     {TesterKind::Results, 1},
     1.039,
     {}},
    {"HighAndFastOwnFactorLawA",
     {"85", "91", "95"},
     "300",
     "1500",
     k13BNT8992,
     {TesterKind::Factor, 1.2},
     1.2,
     {}},
    {"BelowSeaLevelWithTolerances", {"98,5", "102", "121"}, "260", "-400", k13BRen, {}, 1, {3, 15}},
    {"TheSlowestTrustedSpeedWithTolerances",
     {"72,5", "89", "91,25"},
     "180",
     "2500",
     k12A7682,
     {TesterKind::Results, 1},
     1.042,
     {2.5, 10}},
    {"FastestTrustedSpeedHighestFactor",
     {"70", "99,99", "131"},
     "320",
     "300",
     k13BRen,
     {TesterKind::Factor, 1.5},
     1.5,
     {1, 5}},
};

void PrintTo(const FarRow& row, std::ostream* out) {
  *out << row.name;
}

double Decimal(const char* text) {
  return std::stod(test::WithSeparator(text, '.'));
}

// The judged figure in hundredths of a PSI, failing a row whose figure lies within a thousandth
// of a rounding tie (where the program's binary constants might round the other way).
double JudgedHundredths(double reading, double rpm, double meters, int engine,
                        double testerFactor) {
  const bool lawB = engine == k13BRen;
  const double slope = lawB ? 0.019955 : 0.017455;
  const double intercept = lawB ? 3.493182 : 1.609091;
  const double feet = meters * 3.2808399;
  const double judged = reading * std::exp(4.35184E-5 * feet) * (slope * 250 + intercept) /
                        (slope * rpm + intercept) * testerFactor;
  const double hundredths = judged * 100;
  EXPECT_GT(std::fabs(hundredths - std::floor(hundredths) - 0.5), 0.1)
      << "too close to a rounding tie: " << judged;
  return std::round(hundredths);
}

// Hundredths as a verdict writes them: "140,40".
std::string TwoDecimals(double hundredths, char separator) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", hundredths / 100);
  std::string written(text);
  for (char& character : written) {
    if (character == '.') character = separator;
  }
  return written;
}

// A figure in PSI with two decimals as a result shows it in kPa, in hundredths; failing one that
// is a rounding tie.
double KpaHundredths(double psiHundredths) {
  const double hundredths = psiHundredths * 6.89476;
  EXPECT_GT(std::fabs(hundredths - std::floor(hundredths) - 0.5), 1e-6)
      << "a rounding tie in kPa: " << psiHundredths;
  return std::round(hundredths);
}

class FarFromTheManualsConditions : public ::testing::TestWithParam<std::tuple<FarRow, char>> {};

TEST_P(FarFromTheManualsConditions, JudgedFiguresAndTheirBands) {
  const auto& [row, separator] = GetParam();
  const TCompensationState state =
      test::RotorState(row.readings, row.rpm, row.meters, row.engine, separator);
  const std::array<JudgedFace, 3> faces =
      JudgedFaces(state, row.engine, row.tester, row.tolerances);
  const double rpm = Decimal(row.rpm);
  const double meters = Decimal(row.meters);
  const double gauge = row.tolerances.gaugePsi.value_or(0);
  const double speed = row.tolerances.speedRpm.value_or(0);
  for (std::size_t face = 0; face < 3; ++face) {
    const double reading = Decimal(row.readings[face]);
    const std::array expected{
        JudgedHundredths(reading, rpm, meters, row.engine, row.testerFactor),
        JudgedHundredths(reading - gauge, rpm + speed, meters, row.engine, row.testerFactor),
        JudgedHundredths(reading + gauge, rpm - speed, meters, row.engine, row.testerFactor)};
    const std::array judged{faces[face].psi, faces[face].lowestPsi, faces[face].highestPsi};
    for (std::size_t end = 0; end < 3; ++end) {
      // Stored as its two-decimal text reads back.
      EXPECT_EQ(judged[end], std::stod(TwoDecimals(expected[end], '.')))
          << "face " << face + 1 << ", end " << end;
    }
    // Where a limit is published, the reason gives the figure and its band in its kPa.
    if (row.engine != k13BRen) continue;
    const Verdict verdict =
        Judge(state, row.engine, kKpa, separator, std::nullopt, {row.tester, row.tolerances});
    ASSERT_EQ(verdict.reasons.size(), 6u);
    const std::string& reason = verdict.reasons[2 + face];
    const std::string start = "face " + std::to_string(face + 1) + ": " +
                              TwoDecimals(KpaHundredths(expected[0]), separator) + " kPa, ";
    EXPECT_TRUE(reason.starts_with(start)) << reason << "\n" << start;
    const std::string ending =
        row.tolerances.Given()
            ? "; " + TwoDecimals(KpaHundredths(expected[1]), separator) + " to " +
                  TwoDecimals(KpaHundredths(expected[2]), separator) + " kPa with the tolerances"
            : test::WithSeparator("the minimum 680,00 kPa", separator);
    EXPECT_TRUE(reason.ends_with(ending)) << reason << "\n" << ending;
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, FarFromTheManualsConditions,
                         ::testing::Combine(::testing::ValuesIn(kFarRows),
                                            ::testing::Values(',', '.')),
                         test::RowAndSeparatorName());

TEST(UserLimits, ATextThatIsNoFigureAboveZeroIsRefusedNamingTheLimit) {
  const struct {
    const char* minimum;
    const char* spread;
    const char* message;
    UserLimit limit;
  } rows[] = {
      {"abc", "", "'abc' is not a valid floating point value", UserLimit::Minimum},
      {"", "abc", "'abc' is not a valid floating point value", UserLimit::ChamberSpread},
      {"98,601", "", "'98,601' is not a valid floating point value", UserLimit::Minimum},
      {"1E2", "", "'1E2' is not a valid floating point value", UserLimit::Minimum},
      {",5", "", "',5' is not a valid floating point value", UserLimit::Minimum},
      {"", "5,", "'5,' is not a valid floating point value", UserLimit::ChamberSpread},
      {"-5", "", "'-5' is not a limit above zero", UserLimit::Minimum},
      {"0", "", "'0' is not a limit above zero", UserLimit::Minimum},
      {"", "0,00", "'0,00' is not a limit above zero", UserLimit::ChamberSpread},
      {"", "-3", "'-3' is not a limit above zero", UserLimit::ChamberSpread},
      // The minimum's first.
      {"-5", "abc", "'-5' is not a limit above zero", UserLimit::Minimum},
      {"90", "-3", "'-3' is not a limit above zero", UserLimit::ChamberSpread},
  };
  for (const char separator : {',', '.'}) {
    for (const auto& row : rows) {
      const std::string minimum = test::WithSeparator(row.minimum, separator);
      const std::string spread = test::WithSeparator(row.spread, separator);
      try {
        UserLimits(minimum, spread, kPsi, separator);
        ADD_FAILURE() << minimum << " / " << spread;
      } catch (const RefusedLimit& refused) {
        EXPECT_EQ(refused.Message(), test::WithSeparator(row.message, separator));
        EXPECT_EQ(refused.Limit(), row.limit) << refused.Message();
      }
    }
  }
  // The smallest figure above zero is a limit.
  const Limits smallest = UserLimits("0,01", "0,01", kKpa, ',');
  ASSERT_TRUE(smallest.minimum && smallest.chamberSpread);
  EXPECT_EQ(smallest.minimum->figure, Hundredths{1});
  EXPECT_EQ(smallest.minimum->unit, kKpa);
  EXPECT_TRUE(smallest.minimum->user);
}

// A limit typed in one unit, in another when the results' unit changes: rounded as a result is
// shown there, as the published limits are in the verdict's words.
TEST(LimitInUnit, ConvertsAsAResultIsShown) {
  const struct {
    const char* text;
    int from;
    int to;
    std::optional<std::string> converted;
  } rows[] = {
      {"115", kPsi, kKpa, "792,90"},  // 792.8974
      {"115", kPsi, kBar, "7,93"},
      {"680", kKpa, kPsi, "98,63"},  // the 13B of 2004's published minimum, as its verdict says
      {"6,8", kBar, kKgPerCm2, "6,93"},
      {"98,6", kPsi, kPsi, "98,60"},
      {"-10", kPsi, kKpa, std::nullopt},  // no limit
      {"0", kPsi, kKpa, std::nullopt},
      {"", kPsi, kKpa, std::nullopt},
      {"9x", kPsi, kKpa, std::nullopt},
      {"98,601", kPsi, kKpa, std::nullopt},
      {"999999999999999", kPsi, kKpa, std::nullopt},  // no plain figure in kPa
  };
  for (const auto& row : rows) {
    EXPECT_EQ(LimitInUnit(row.text, row.from, row.to, ','), row.converted) << row.text;
  }
}

// Each face's own standing against the minimum, for a front end to mark the face: 99 PSI is
// within 2 PSI of 680 kPa, 90 PSI fails even at 92, 110 passes even at 108; with no minimum
// judged (an engine that has only a spread), none.
TEST(Verdict, GivesEachFacesStandingAgainstTheMinimum) {
  const TCompensationState state = test::RotorState({"99", "90", "110"}, "250", "0", k13BRen, ',');
  const Verdict verdict = Judge(state, k13BRen, kKpa, ',', std::nullopt, Gauge(2));
  using Faces = std::vector<std::array<Standing, 3>>;
  EXPECT_EQ(verdict.faces, (Faces{{Standing::Retest, Standing::Fail, Standing::Pass}}));
  EXPECT_EQ(Judge(state, k13BNT8992, kKpa, ',').faces, Faces{});
  const Verdict engine = JudgeEngine(state, state, k13BRen, kKpa, ',');
  EXPECT_EQ(engine.faces, (Faces{{Standing::Pass, Standing::Fail, Standing::Pass},
                                 {Standing::Pass, Standing::Fail, Standing::Pass}}));
}

}  // namespace
}  // namespace orbelin::core
