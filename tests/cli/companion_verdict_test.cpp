// The verdict and the working from the command line. Every case judged through the arguments
// and through a batch gives the core's standing, headline, reasons and source, and the figures
// worked out by hand: at 250 rpm at sea level with the maker's tester the judged figure is the
// reading itself, shown in the limit's unit (98,62 PSI is 679,96 kPa, 98,63 PSI 680,03 kPa).
// The cases hold a face and a spread a hundredth-step either side of a published limit, the
// user's limits alone and in place of one published figure, engines with nothing published,
// readings and cranking speeds outside the trusted conditions, each tester and tolerance bands
// on both sides of a limit. Then the user's limits in a batch's cells, the exit codes of
// --fail-on-verdict, the options refused and what a failed calculation leaves out.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "cli/concat.h"
#include "cli/formats/csv.h"
#include "cli/formats/json.h"
#include "core/calculation/calculation.h"
#include "core/report/working.h"
#include "core/verdict/verdict.h"
#include "tests/cli/companion_run.h"

namespace orbelin::cli {
namespace {

using test::RunCompanion;

// Holds each row of kVerdictCases against three sources: the answer worked out by hand, the core
// called directly through ThroughTheCore, and what the companion prints. VerdictCases spells a row
// as options with Arguments, while VerdictBatch writes the same rows as CSV cells, grouped by
// TakenWith::Key because tester and tolerances reach a batch as options. The tests after that fix
// exact texts for limits in cells, JSON lines, the working, failed calculations and refused
// options. Figures stay text with a decimal comma until Figure turns one into a double for the
// core.
constexpr int kNone = 0;  // no engine picked
// Engine numbers count from 1, as --engine takes them. The core's index is one less, so 10 becomes
// 9 and kNone becomes -1.
constexpr int k12A7682 = 1;
constexpr int k12A8385 = 2;    // a quote that does not say minimum: nothing judged
constexpr int k13BNT8992 = 7;  // 147 kPa between the faces, no minimum
constexpr int k13BRen04 = 10;  // 680 kPa minimum, 150 kPa between the faces
// The numbers that --list-units prints. They too are one more than the core's index.
constexpr int kPsi = 1;
constexpr int kKpa = 2;
constexpr int kBar = 3;

// Compared character for character, as the verdict's source and again inside the parentheses that
// end a verdict line. It must stay above the tables, whose rows copy it during initialization from
// top to bottom.
const std::string kRenSource =
    "maker's workshop manual, compression inspection, 2004 and 2011 copies: minimum 680 kPa, "
    "most 150 kPa between chambers and 100 kPa between rotors, at 250 rpm";
// Names no minimum, in line with the rows for this engine: 60 PSI passes there because the spread
// alone is judged.
const std::string kNT8992Source =
    "an owner's quote of the 1989 workshop manual and a 1991 repair table agree: most 147 kPa "
    "between chambers, at 250 rpm (their minimums disagree and are not judged)";
// The whole source when no published limit takes part. Where one does, the source starts with the
// limit the user replaced, such as "minimum: your limit; the others: ", and the published source
// follows.
const std::string kYourLimits = "your limits";
// The reason expected both when no tester is given and when "maker" is given. Rows with another
// tester spell out their own line with its factor.
const std::string kMaker = "judged at 250 rpm, sea level, for the maker's own tester (factor 1)";
// Stands where "tolerances: ..." stands once a gauge or speed tolerance is given, so a row expects
// one or the other.
const std::string kNoTolerances =
    "no tolerances given: a figure close to a limit is not told apart";

// How the readings were taken, as the options take them; empty for not given.
struct TakenWith {
  // Takes "maker", "results" or a factor such as "1,2"; JudgeOptionsOf tells these apart.
  std::string tester;
  std::string gauge;  // ± PSI
  std::string speed;  // ± rpm

  // True when at least one of the three is given. The JSON run adds --verdict only when this is
  // false and the row has no limits of the user's, since any of them implies the verdict.
  bool Given() const { return !tester.empty() || !gauge.empty() || !speed.empty(); }
  // std::tie returns references to the fields, not copies, so a key must not outlive its
  // TakenWith. The comparison is by text: two rows with the same three strings have equal keys and
  // land in one batch.
  auto Key() const { return std::tie(tester, gauge, speed); }
};

// Numbers as --engine and --unit take them; readings, limits, speeds and altitudes with the
// decimal comma, at 250 rpm when no speed is given.
struct VerdictCase {
  // Serves as the test's name and as the trace of a row inside a batch, so it must be unique and
  // made of letters and digits.
  const char* name;
  // Always in PSI, whatever the unit of the results. They stay as typed because messages repeat
  // them, as in "face 1 reading 1E20 PSI".
  std::array<std::string, 3> readings;
  int engine;
  // The unit of the results and also of the user's limits below: with kPa, a minimum of "620,53"
  // equals a reading of 90 PSI.
  int unit;
  std::string altitude;  // meters
  std::string rpm;       // empty: 250
  std::string minimum;   // the user's limits, empty for none
  std::string spread;
  TakenWith taken;
  // Decides the exit code under --fail-on-verdict and whether the reasons must be empty, besides
  // being compared with the core's.
  core::Standing standing;
  // Compared whole, with the core's headline and with the printed one.
  std::string headline;
  std::vector<std::string> reasons;  // some of the reasons, worked out by hand
  // Empty when there is nothing to judge by. The verdict line then has no parentheses and the JSON
  // gives null.
  std::string source;
};

// Makes a failing row show as its name. GoogleTest looks for this overload in the namespace of
// VerdictCase.
void PrintTo(const VerdictCase& row, std::ostream* out) {
  *out << row.name;
}

// In kPa, the published minimum's unit, a reading shows as reading x 6,89476 to two decimals:
// 98,62 679,96, 98,63 680,03, 100 689,48, 103 710,16, 105 723,95, 110 758,42, 121,75 839,44,
// 121,76 839,51. The speed law of the 13B Ren 04-on gives S(r) / S(250) = 8,481932 /
// (0,019955 r + 3,493182): 1,197154 at 180 rpm, 1,024093 at 240, 0,977014 at 260.
const VerdictCase kVerdictCases[] = {
    // The manual's own conditions: the judged figure is the reading.
    {"ReadingAtTheManualsConditionsIsJudgedAsItIs",
     {"98,5", "98,5", "98,5"},
     k13BRen04,
     kPsi,
     "0",
     "",
     "",
     "",
     {},
     core::Standing::Fail,
     "fail: face 1, face 2, face 3 at the minimum or less: overhaul",
     {kMaker, kNoTolerances, "face 1: 98,50 PSI = 679,13 kPa, 0,87 below the minimum 680,00 kPa"},
     kRenSource},
    {"FaceJustBelowThePublishedMinimumFails",
     {"98,62", "105", "103"},
     k13BRen04,
     kPsi,
     "0",
     "250",
     "",
     "",
     {},
     core::Standing::Fail,
     "fail: face 1 at the minimum or less: overhaul",
     {"face 1: 98,62 PSI = 679,96 kPa, 0,04 below the minimum 680,00 kPa",
      "face 2: 105,00 PSI = 723,95 kPa, 43,95 above the minimum 680,00 kPa",
      "spread 43,99 kPa, within the limit 150,00 kPa"},
     kRenSource},
    {"FaceJustAboveThePublishedMinimumPasses",
     {"105", "98,63", "103"},
     k13BRen04,
     kPsi,
     "0",
     "",
     "",
     "",
     {},
     core::Standing::Pass,
     "pass",
     {"face 2: 98,63 PSI = 680,03 kPa, 0,03 above the minimum 680,00 kPa"},
     kRenSource},
    // Both show 6,80 Bar: the minimum is judged in kPa, and the reasons say so.
    {"PublishedMinimumJudgedInItsUnitWhateverTheResultsUnit",
     {"98,62", "105", "103"},
     k13BRen04,
     kBar,
     "0",
     "",
     "",
     "",
     {},
     core::Standing::Fail,
     "fail: face 1 at the minimum or less: overhaul",
     {"face 1: 6,80 Bar = 679,96 kPa, 0,04 below the minimum 680,00 kPa"},
     kRenSource},
    {"SameBarFigureAHundredthStepAboveTheMinimumPasses",
     {"105", "98,63", "103"},
     k13BRen04,
     kBar,
     "0",
     "",
     "",
     "",
     {},
     core::Standing::Pass,
     "pass",
     {"face 2: 6,80 Bar = 680,03 kPa, 0,03 above the minimum 680,00 kPa"},
     kRenSource},
    {"ResultsInTheLimitsUnitShowTheFigureOnce",
     {"98,62", "105", "103"},
     k13BRen04,
     kKpa,
     "0",
     "",
     "",
     "",
     {},
     core::Standing::Fail,
     "fail: face 1 at the minimum or less: overhaul",
     {"face 1: 679,96 kPa, 0,04 below the minimum 680,00 kPa"},
     kRenSource},
    {"SpreadJustWithinThePublishedLimitPasses",
     {"100", "121,75", "110"},
     k13BRen04,
     kPsi,
     "0",
     "",
     "",
     "",
     {},
     core::Standing::Pass,
     "pass",
     {"spread 149,96 kPa, within the limit 150,00 kPa"},
     kRenSource},
    {"SpreadJustOverThePublishedLimitFails",
     {"100", "121,76", "110"},
     k13BRen04,
     kPsi,
     "0",
     "",
     "",
     "",
     {},
     core::Standing::Fail,
     "fail: spread over the limit: overhaul",
     {"spread 150,03 kPa, over the limit 150,00 kPa"},
     kRenSource},
    // docs/limits.md works this one out: 600 m, 230 rpm.
    {"FarFromTheManualsConditions",
     {"97", "101", "99"},
     k13BRen04,
     kPsi,
     "600",
     "230",
     "",
     "",
     {},
     core::Standing::Pass,
     "pass",
     {"face 1: 110,89 PSI = 764,56 kPa, 84,56 above the minimum 680,00 kPa",
      "spread 31,58 kPa, within the limit 150,00 kPa"},
     kRenSource},
    {"LowestTrustedSpeedIsJudged",
     {"100", "100", "100"},
     k13BRen04,
     kPsi,
     "0",
     "180",
     "",
     "",
     {},
     core::Standing::Pass,
     "pass",
     {"face 1: 119,72 PSI = 825,44 kPa, 145,44 above the minimum 680,00 kPa"},
     kRenSource},
    // Where the sources disagree on the minimum, only the spread is judged.
    {"NoMinimumJudgedWhereTheSourcesDisagree",
     {"60", "61", "60"},
     k13BNT8992,
     kPsi,
     "0",
     "",
     "",
     "",
     {},
     core::Standing::Pass,
     "pass",
     {kMaker, kNoTolerances, "spread 6,89 kPa, within the limit 147,00 kPa"},
     kNT8992Source},
    {"SpreadOverTheLimitTheSourcesAgreeOn",
     {"100", "121,33", "105"},
     k13BNT8992,
     kKpa,
     "0",
     "",
     "",
     "",
     {},
     core::Standing::Fail,
     "fail: spread over the limit: overhaul",
     {"spread 147,06 kPa, over the limit 147,00 kPa"},
     kNT8992Source},
    // The user's limits: each takes the place of its published counterpart only.
    {"UsersMinimumKeepsThePublishedSpread",
     {"98,62", "105", "103"},
     k13BRen04,
     kPsi,
     "0",
     "",
     "100",
     "",
     {},
     core::Standing::Fail,
     "fail: face 1 at or below your minimum",
     {"face 1: 98,62 PSI, 1,38 below your minimum 100,00 PSI",
      "spread 43,99 kPa, within the limit 150,00 kPa"},
     "minimum: your limit; the others: " + kRenSource},
    {"UsersSpreadAloneKeepsThePublishedMinimum",
     {"60", "60", "60"},
     k13BRen04,
     kPsi,
     "0",
     "",
     "",
     "10",
     {},
     core::Standing::Fail,
     "fail: face 1, face 2, face 3 at the minimum or less: overhaul",
     {"face 1: 60,00 PSI = 413,69 kPa, 266,31 below the minimum 680,00 kPa",
      "spread 0,00 PSI, within your limit 10,00 PSI"},
     "spread: your limit; the others: " + kRenSource},
    {"UsersSpreadAtItsLimitPasses",
     {"90", "95", "100"},
     k12A7682,
     kPsi,
     "0",
     "",
     "",
     "10",
     {},
     core::Standing::Pass,
     "pass",
     {kMaker, kNoTolerances, "spread 10,00 PSI, within your limit 10,00 PSI"},
     kYourLimits},
    {"UsersSpreadHundredthOverFails",
     {"90", "95", "100"},
     k12A7682,
     kPsi,
     "0",
     "",
     "",
     "9,99",
     {},
     core::Standing::Fail,
     "fail: spread over your limit",
     {"spread 10,00 PSI, over your limit 9,99 PSI"},
     kYourLimits},
    // 90 PSI is 620,53 kPa.
    {"UsersMinimumInKpaAtAFaceFails",
     {"90", "95", "100"},
     k12A7682,
     kKpa,
     "0",
     "",
     "620,53",
     "",
     {},
     core::Standing::Fail,
     "fail: face 1 at or below your minimum",
     {"face 1: 620,53 kPa, at your minimum 620,53 kPa"},
     kYourLimits},
    {"UsersMinimumInKpaHundredthBelowAFacePasses",
     {"90", "95", "100"},
     k12A7682,
     kKpa,
     "0",
     "",
     "620,52",
     "70",
     {},
     core::Standing::Pass,
     "pass",
     {"face 1: 620,53 kPa, 0,01 above your minimum 620,52 kPa",
      "spread 68,95 kPa, within your limit 70,00 kPa"},
     kYourLimits},
    {"UsersMinimumWhereTheQuoteDoesNotSayMinimum",
     {"84,99", "88", "90"},
     k12A8385,
     kPsi,
     "0",
     "",
     "85",
     "",
     {},
     core::Standing::Fail,
     "fail: face 1 at or below your minimum",
     {"face 1: 84,99 PSI, 0,01 below your minimum 85,00 PSI"},
     kYourLimits},
    // Nothing to judge by.
    {"QuoteThatDoesNotSayMinimumIsNoPublishedLimit",
     {"80,23", "84", "86"},
     k12A8385,
     kPsi,
     "",
     "",
     "",
     "",
     {},
     core::Standing::NoPublishedLimit,
     "no published limit",
     {},
     ""},
    {"EngineWithNothingPublished",
     {"90", "95", "100"},
     k12A7682,
     kPsi,
     "",
     "",
     "",
     "",
     {},
     core::Standing::NoPublishedLimit,
     "no published limit",
     {},
     ""},
    {"NoEnginePicked",
     {"90", "95", "100"},
     kNone,
     kKpa,
     "",
     "",
     "",
     "",
     {},
     core::Standing::NoPublishedLimit,
     "no published limit",
     {},
     ""},
    // Outside the trusted conditions nothing is judged, whatever the limits.
    {"CrankingSpeedZeroIsNotJudged",
     {"100", "100", "100"},
     k13BRen04,
     kPsi,
     "0",
     "0",
     "",
     "",
     {},
     core::Standing::NotJudged,
     "not judged: cranking speed 0 rpm: crank at about 250 rpm and test again",
     {},
     kRenSource},
    {"NegativeCrankingSpeedIsNotJudged",
     {"100", "100", "100"},
     k13BRen04,
     kPsi,
     "0",
     "-50",
     "",
     "",
     {},
     core::Standing::NotJudged,
     "not judged: cranking speed -50 rpm: crank at about 250 rpm and test again",
     {},
     kRenSource},
    {"SpeedOverTheTrustedRangeIsNotJudged",
     {"100", "100", "100"},
     k13BRen04,
     kPsi,
     "0",
     "320,01",
     "",
     "",
     {},
     core::Standing::NotJudged,
     "not judged: cranking speed 320,01 rpm: outside 180 to 320 rpm, where the speed correction "
     "is trusted; crank at about 250 rpm and test again",
     {},
     kRenSource},
    {"ReadingOfZeroIsNotJudged",
     {"0", "100", "100"},
     k12A7682,
     kPsi,
     "0",
     "",
     "50",
     "",
     {},
     core::Standing::NotJudged,
     "not judged: face 1 reading 0 PSI: no pressure measured; check the gauge's hose and seal "
     "and test again",
     {},
     kYourLimits},
    {"ReadingOverWhatARotaryGivesIsNotJudged",
     {"100", "200,01", "100"},
     k13BRen04,
     kPsi,
     "0",
     "",
     "",
     "",
     {},
     core::Standing::NotJudged,
     "not judged: face 2 reading 200,01 PSI: more than a rotary gives; check the gauge's unit and "
     "the figure typed",
     {},
     kRenSource},
    {"ReadingFarTooLargeIsNotJudged",
     {"1E20", "95", "100"},
     k13BRen04,
     kPsi,
     "",
     "",
     "",
     "",
     {},
     core::Standing::NotJudged,
     "not judged: face 1 reading 1E20 PSI: more than a rotary gives; check the gauge's unit and "
     "the figure typed",
     {},
     kRenSource},
    // The tester: its factor multiplies each reading, and the verdict names it.
    {"MakersTesterNamed",
     {"98,5", "98,5", "98,5"},
     k13BRen04,
     kPsi,
     "0",
     "",
     "",
     "",
     {"maker", "", ""},
     core::Standing::Fail,
     "fail: face 1, face 2, face 3 at the minimum or less: overhaul",
     {kMaker, "face 1: 98,50 PSI = 679,13 kPa, 0,87 below the minimum 680,00 kPa"},
     kRenSource},
    // 98,5 x 1,039 = 102,3415.
    {"TesterLikeTheResults",
     {"98,5", "98,5", "98,5"},
     k13BRen04,
     kPsi,
     "0",
     "",
     "",
     "",
     {"results", "", ""},
     core::Standing::Pass,
     "pass",
     {"judged at 250 rpm, sea level, for a tester like the results' (factor 1,039)",
      "face 1: 102,34 PSI = 705,61 kPa, 25,61 above the minimum 680,00 kPa"},
     kRenSource},
    {"TestersOwnFactor",
     {"98,5", "98,5", "98,5"},
     k13BRen04,
     kPsi,
     "0",
     "",
     "",
     "",
     {"1,2", "", ""},
     core::Standing::Pass,
     "pass",
     {"judged at 250 rpm, sea level, for your tester's factor 1,2",
      "face 1: 118,20 PSI = 814,96 kPa, 134,96 above the minimum 680,00 kPa"},
     kRenSource},
    {"HighestTesterFactor",
     {"98,5", "98,5", "98,5"},
     k13BRen04,
     kPsi,
     "0",
     "",
     "",
     "",
     {"1,5", "", ""},
     core::Standing::Pass,
     "pass",
     {"judged at 250 rpm, sea level, for your tester's factor 1,5",
      "face 1: 147,75 PSI = 1018,70 kPa, 338,70 above the minimum 680,00 kPa"},
     kRenSource},
    // Tolerances: 3 PSI takes 100 PSI from 97 (668,79 kPa) to 103 (710,16 kPa).
    {"GaugeBandHoldingTheMinimumAsksForARetest",
     {"100", "110", "103"},
     k13BRen04,
     kPsi,
     "0",
     "",
     "",
     "",
     {"", "3", ""},
     core::Standing::Retest,
     "retest: face 1 is within the gauge's tolerance of the minimum",
     {kMaker, "tolerances: gauge ±3 PSI",
      "face 1: 100,00 PSI = 689,48 kPa, 9,48 above the minimum 680,00 kPa; 668,79 to 710,16 kPa "
      "with the tolerances"},
     kRenSource},
    {"FaceBelowTheMinimumWithinItsBandAsksForARetest",
     {"98,62", "105", "103"},
     k13BRen04,
     kPsi,
     "0",
     "",
     "",
     "",
     {"", "3", ""},
     core::Standing::Retest,
     "retest: face 1 is within the gauge's tolerance of the minimum",
     {"face 1: 98,62 PSI = 679,96 kPa, 0,04 below the minimum 680,00 kPa; 659,28 to 700,65 kPa "
      "with the tolerances"},
     kRenSource},
    {"FaceWhoseWholeBandIsBelowTheMinimumFails",
     {"95", "110", "100"},
     k13BRen04,
     kPsi,
     "0",
     "",
     "",
     "",
     {"", "3", ""},
     core::Standing::Fail,
     "fail: face 1 at the minimum or less: overhaul",
     {"face 1: 95,00 PSI = 655,00 kPa, 25,00 below the minimum 680,00 kPa; 634,32 to 675,69 kPa "
      "with the tolerances"},
     kRenSource},
    {"BandsClearOfEveryLimitPass",
     {"110", "107", "112"},
     k13BRen04,
     kPsi,
     "0",
     "",
     "",
     "",
     {"", "3", ""},
     core::Standing::Pass,
     "pass",
     {"face 2: 107,00 PSI = 737,74 kPa, 57,74 above the minimum 680,00 kPa; 717,06 to 758,42 kPa "
      "with the tolerances"},
     kRenSource},
    // ±10 rpm: 99 PSI from 99 x 0,977014 = 96,72 PSI to 99 x 1,024093 = 101,39 PSI.
    {"SpeedBandHoldingTheMinimumAsksForARetest",
     {"99", "110", "105"},
     k13BRen04,
     kPsi,
     "0",
     "",
     "",
     "",
     {"", "", "10"},
     core::Standing::Retest,
     "retest: face 1 is within the speed's tolerance of the minimum",
     {"tolerances: cranking speed ±10 rpm",
      "face 1: 99,00 PSI = 682,58 kPa, 2,58 above the minimum 680,00 kPa; 666,86 to 699,06 kPa "
      "with the tolerances"},
     kRenSource},
    // 96,5 x 0,977014 = 94,28 PSI; 101,5 x 1,024093 = 103,95 PSI.
    {"BothBandsTogether",
     {"99", "110", "105"},
     k13BRen04,
     kKpa,
     "0",
     "",
     "",
     "",
     {"", "2,5", "10"},
     core::Standing::Retest,
     "retest: face 1 is within the tolerances of the minimum",
     {"tolerances: gauge ±2,5 PSI, cranking speed ±10 rpm",
      "face 1: 682,58 kPa, 2,58 above the minimum 680,00 kPa; 650,04 to 716,71 kPa with the "
      "tolerances"},
     kRenSource},
    // The spread's band: the highest face's highest end less the lowest face's lowest end,
    // 122,75 - 99 PSI = 846,33 - 682,58 kPa, and the other way round, 120,75 - 101 PSI.
    {"SpreadBandHoldingTheLimitAsksForARetest",
     {"100", "121,75", "110"},
     k13BRen04,
     kPsi,
     "0",
     "",
     "",
     "",
     {"", "1", ""},
     core::Standing::Retest,
     "retest: spread is within the gauge's tolerance of its limit",
     {"spread 149,96 kPa, within the limit 150,00 kPa; 136,17 to 163,75 kPa with the tolerances"},
     kRenSource},
    {"BandHoldingTheUsersMinimum",
     {"96", "100", "100"},
     k12A7682,
     kPsi,
     "0",
     "",
     "95",
     "",
     {"", "2", ""},
     core::Standing::Retest,
     "retest: face 1 is within the gauge's tolerance of your minimum",
     {"face 1: 96,00 PSI, 1,00 above your minimum 95,00 PSI; 94,00 to 98,00 PSI with the "
      "tolerances"},
     kYourLimits},
};

// Keeps the outcome beside the verdict because the tests also need its result texts, to build the
// line that comes before the verdict.
struct CoreAnswer {
  core::CalculationOutcome outcome;
  core::Verdict verdict;
};

// A figure with the decimal comma.
double Figure(const std::string& text) {
  // A copy, because the row's text must keep its comma for the command line.
  std::string point = text;
  for (char& c : point) {
    // std::stod follows the C locale, which has a decimal point unless a program changes it. It
    // would stop at the comma of "2,5" and return 2.
    if (c == ',') c = '.';
  }
  // Throws on text that does not start with a number, so callers leave out empty fields and the
  // names of testers.
  return std::stod(point);
}

// Translates the option texts into the core's own types without the companion's parser, so a
// parsing mistake there shows up as a difference between the two answers.
core::JudgeOptions JudgeOptionsOf(const TakenWith& taken) {
  core::JudgeOptions options;
  // "maker" and an empty tester match neither branch and keep the default, so both must give the
  // kMaker reason.
  if (taken.tester == "results") {
    options.tester.kind = core::TesterKind::Results;
  } else if (!taken.tester.empty() && taken.tester != "maker") {
    // Kind and factor are set together: "1,2" becomes the kind Factor with 1.2.
    options.tester = {core::TesterKind::Factor, Figure(taken.tester)};
  }
  // An empty tolerance leaves the field at its default, which is how the core comes to give the
  // reason in kNoTolerances. Passing the empty text on would make std::stod throw.
  if (!taken.gauge.empty()) options.tolerances.gaugePsi = Figure(taken.gauge);
  if (!taken.speed.empty()) options.tolerances.speedRpm = Figure(taken.speed);
  return options;
}

// Calculates first and then judges the state that the calculation left. Both the argument test and
// the batch test compare the companion with this answer.
CoreAnswer ThroughTheCore(const VerdictCase& test) {
  core::CalculationInputs inputs;
  inputs.readings = {test.readings[0], test.readings[1], test.readings[2]};
  // An empty altitude or speed leaves the default of CalculationInputs in place, to match an
  // option left off the command line or a blank cell.
  if (!test.altitude.empty()) inputs.altitude = test.altitude;
  if (!test.rpm.empty()) inputs.rpm = test.rpm;
  // From the command line's numbering to the core's: 7 becomes 6, and kNone becomes -1 for no
  // engine.
  inputs.engine = test.engine - 1;
  inputs.pressureUnit = test.unit - 1;
  // The same separator as RunCompanion's default. With another one the texts would differ from the
  // companion's even where the figures agree.
  inputs.separator = ',';
  CoreAnswer answer;
  answer.outcome = core::Calculate(inputs);
  // Stays without a value when the row gives neither limit, leaving the published limits as the
  // ones to judge by.
  std::optional<core::Limits> user;
  // One limit is enough. The other then goes in as an empty text, as in the row with "100" for the
  // minimum and nothing for the spread.
  if (!test.minimum.empty() || !test.spread.empty()) {
    // The unit goes along because a limit is a figure in the results' unit, while a published
    // minimum is judged in its own.
    user = core::UserLimits(test.minimum, test.spread, inputs.pressureUnit, ',');
  }
  // Judges from the outcome's state, not from the rounded result texts. In Bar, 98,62 and 98,63
  // PSI both show as 6,80, yet the first must fail the 680 kPa minimum and the second pass it.
  answer.verdict = core::Judge(answer.outcome.state, inputs.engine, inputs.pressureUnit, ',', user,
                               JudgeOptionsOf(test.taken));
  return answer;
}

// Gives the one-line form of the reasons used on a verdict line and in a batch's reasons cell. No
// reasons give an empty text.
std::string JoinedReasons(const core::Verdict& verdict) {
  std::string joined;
  for (const std::string& reason : verdict.reasons) {
    // The separator goes in front of a reason once there is text before it, so the line neither
    // starts nor ends with "; ".
    joined += Concat({joined.empty() ? "" : "; ", reason});
  }
  return joined;
}

// Spells a row the way a user would, partly as --name=value and partly as an option followed by
// its value, so the table exercises both forms. An empty field leaves its option out, because the
// command line refuses an empty value.
std::vector<std::string> Arguments(const VerdictCase& test) {
  std::vector<std::string> arguments = {"--unit", std::to_string(test.unit)};
  // Engine 0 is an unknown engine to the command line, so no engine means no option.
  if (test.engine != kNone) arguments.push_back(Concat({"--engine=", std::to_string(test.engine)}));
  if (!test.altitude.empty()) arguments.insert(arguments.end(), {"-a", test.altitude});
  // A negative speed stays attached to its option: the row with "-50" gives --rpm=-50.
  if (!test.rpm.empty()) arguments.push_back(Concat({"--rpm=", test.rpm}));
  if (!test.minimum.empty()) arguments.push_back(Concat({"--min=", test.minimum}));
  // Inserted as two arguments, so the value is read from the next argument.
  if (!test.spread.empty()) arguments.insert(arguments.end(), {"--max-spread", test.spread});
  if (!test.taken.tester.empty()) arguments.push_back(Concat({"--tester=", test.taken.tester}));
  if (!test.taken.gauge.empty())
    arguments.insert(arguments.end(), {"--gauge-tolerance", test.taken.gauge});
  if (!test.taken.speed.empty())
    arguments.push_back(Concat({"--speed-tolerance=", test.taken.speed}));
  // No reading in the table starts with a minus, so no -- is needed before them. The callers add
  // further options after the readings, which the parser accepts.
  arguments.insert(arguments.end(), test.readings.begin(), test.readings.end());
  return arguments;
}

// A retest, a verdict not judged and an engine without a published limit count here just as a fail
// does.
bool ExitsThreeOnIt(core::Standing standing) {
  return standing != core::Standing::Pass;
}

class VerdictCases : public ::testing::TestWithParam<VerdictCase> {};

// The core's verdict is the one worked out by hand, and the companion prints it.
TEST_P(VerdictCases, FromArgumentsAsWorkedOut) {
  const VerdictCase& test = GetParam();
  // The variable has the name of the namespace, yet core:: still works below it: a name before ::
  // is looked up among namespaces and types, not variables.
  const CoreAnswer core = ThroughTheCore(test);
  // Stops the test here, since a failed calculation has no results or verdict to compare. Every
  // row of this table must therefore calculate, even those that are not judged.
  ASSERT_FALSE(core.outcome.Failed());
  EXPECT_EQ(core.verdict.standing, test.standing);
  EXPECT_EQ(core.verdict.headline, test.headline);
  EXPECT_EQ(core.verdict.headline.rfind(core::StandingName(test.standing), 0), 0u)
      << "the headline starts with the standing";
  // Asks that each listed reason is present as a whole text. Its place among the others is not
  // checked here, but the companion's line below must have the core's order.
  for (const std::string& reason : test.reasons) {
    EXPECT_NE(std::find(core.verdict.reasons.begin(), core.verdict.reasons.end(), reason),
              core.verdict.reasons.end())
        << reason << "\nin: " << JoinedReasons(core.verdict);
  }
  // Such rows list no reasons, so the loop above would pass them whatever the core gave. This
  // check asks for an empty list.
  if (test.standing == core::Standing::NotJudged ||
      test.standing == core::Standing::NoPublishedLimit) {
    EXPECT_EQ(core.verdict.reasons, std::vector<std::string>{});
  }
  EXPECT_EQ(core.verdict.source, test.source);

  const auto& results = core.outcome.results;
  // Results come on a line of their own and stay there when nothing could be judged: the row with
  // a speed of 0 rpm still has three figures.
  const std::string resultLine = Concat({results[0], " ", results[1], " ", results[2], "\n"});
  // Builds the line as headline, "; " with the reasons, then the source in parentheses. A part
  // that is empty takes its punctuation with it, so an engine with nothing published gives just
  // "no published limit".
  std::string verdictLine = core.verdict.headline;
  if (!core.verdict.reasons.empty()) verdictLine += Concat({"; ", JoinedReasons(core.verdict)});
  if (!core.verdict.source.empty()) verdictLine += Concat({" (", core.verdict.source, ")"});

  // --fail-on-verdict exits 3 on anything but a pass.
  std::vector<std::string> arguments = Arguments(test);
  // Has to be the last argument, because the second run replaces the last one with --json.
  arguments.push_back("--fail-on-verdict");
  const auto run = RunCompanion(arguments);
  // Results are printed in full in either case; the option changes the exit code and, for a single
  // calculation, writes nothing to standard error.
  EXPECT_EQ(run.exitCode, ExitsThreeOnIt(test.standing) ? 3 : 0);
  EXPECT_EQ(run.out, Concat({resultLine, verdictLine, "\n"}));
  EXPECT_EQ(run.err, "");

  // Each of the user's limits, the tester and the tolerances implies the verdict.
  arguments.back() = "--json";
  // Added only where nothing else asks for a verdict. The other rows run without it and so prove
  // that a limit, a tester or a tolerance is enough.
  if (test.minimum.empty() && test.spread.empty() && !test.taken.Given()) {
    arguments.push_back("--verdict");
  }
  // Assembled by hand in the order the companion must keep: the results, verdict, reasons and
  // source. The comparison is of text, so another order of keys would fail.
  std::string json = "{";
  for (std::size_t face = 0; face < 3; ++face) {
    // The index counts from 0 and the keys from 1, so face 0 gives "result1". A comma goes before
    // the second and third.
    json += Concat({face > 0 ? "," : "", "\"result", std::to_string(face + 1), "\":"});
    AppendJsonString(json, results[face]);
  }
  json += ",\"verdict\":";
  AppendJsonString(json, test.headline);
  json += ",\"reasons\":";
  // Here the reasons stay separate as an array, unlike the verdict line, which joins them.
  AppendJsonStrings(json, core.verdict.reasons);
  json += ",\"source\":";
  // A missing source is null rather than an empty string, so a reader of the JSON can tell it from
  // text.
  if (test.source.empty()) {
    json += "null";
  } else {
    AppendJsonString(json, test.source);
  }
  const auto jsonRun = RunCompanion(arguments);
  // Without --fail-on-verdict even a failed verdict exits 0, because --json has taken that
  // option's place.
  EXPECT_EQ(jsonRun.exitCode, 0);
  EXPECT_EQ(jsonRun.out, json + "}\n");
}

// The same array is read again by the batch test, so a row added to it is run through the
// arguments and through a batch.
INSTANTIATE_TEST_SUITE_P(Cases, VerdictCases, ::testing::ValuesIn(kVerdictCases),
                         [](const auto& param) { return std::string(param.param.name); });

// Returns the next record and reports a missing one as a failure.
CsvRecord NextRecord(CsvReader& reader) {
  CsvRecord record;
  // EXPECT rather than ASSERT, because ASSERT returns without a value and so cannot stand in a
  // function that returns a record. After a failed read the caller still gets a record, which is
  // why the batch test checks its size before using an index.
  EXPECT_TRUE(reader.Next(record));
  return record;
}

// Gives the options that hold for a whole batch. They correspond to the last three that Arguments
// adds for a single calculation, and an empty field again adds nothing.
std::vector<std::string> TakenWithOptions(const TakenWith& taken) {
  std::vector<std::string> options;
  if (!taken.tester.empty()) options.push_back(Concat({"--tester=", taken.tester}));
  if (!taken.gauge.empty()) options.push_back(Concat({"--gauge-tolerance=", taken.gauge}));
  if (!taken.speed.empty()) options.push_back(Concat({"--speed-tolerance=", taken.speed}));
  return options;
}

// The cases as rows of batches, one batch for each way the readings were taken (the options
// give it to every row), with the user's limits, speeds and altitudes in the rows' cells, and a
// row that cannot be calculated: the verdict and reasons columns hold what the core gives, the
// failed row none, and --fail-on-verdict counts every row that is not a pass.
TEST(VerdictBatch, RowsAreJudgedAsTheCoreJudges) {
  // The keys are tuples of references into kVerdictCases, which lives as long as the program, so
  // they stay valid here. The TakenWith inside decltype is not evaluated and creates no object.
  std::map<decltype(TakenWith{}.Key()), std::vector<const VerdictCase*>> batches;
  // Pointers, not copies, in the order of the table, so the rows of a batch can later be matched
  // one by one with the records written.
  for (const VerdictCase& test : kVerdictCases) batches[test.taken.Key()].push_back(&test);
  // Guards the grouping itself: if different testers or tolerances fell under one key, rows would
  // run with the wrong options. The table gives ten groups.
  ASSERT_GT(batches.size(), 3u);
  for (const auto& [key, cases] : batches) {
    // Any row of the group would do, as they agree in these three texts. There is a first one,
    // since a group comes into being when a row is added to it.
    const TakenWith& taken = cases.front()->taken;
    // Names the batch in a failure message, because one test runs them all.
    SCOPED_TRACE(Concat(
        {"tester '", taken.tester, "', gauge '", taken.gauge, "', speed '", taken.speed, "'"}));
    // The semicolon separates the cells because the figures contain commas.
    std::string csv =
        "reading1;reading2;reading3;engine;pressure_unit;altitude;rpm;min;max_spread\r\n";
    std::size_t notPassed = 0;
    std::size_t firstNotPassed = 0;  // its row, the header's being 1
    for (std::size_t row = 0; row < cases.size(); ++row) {
      const VerdictCase& test = *cases[row];
      // Nine cells in the order of the header. Empty fields become blank cells, which must act
      // like options left out: a blank engine is no engine, and a blank speed is the default one.
      csv += Concat({test.readings[0], ";", test.readings[1], ";", test.readings[2], ";",
                     test.engine == kNone ? "" : std::to_string(test.engine), ";",
                     std::to_string(test.unit), ";", test.altitude, ";", test.rpm, ";",
                     test.minimum, ";", test.spread, "\r\n"});
      // Rows that pass add to neither the count nor the first row reported.
      if (!ExitsThreeOnIt(test.standing)) continue;
      // The increment follows the comparison, so the row number is set once, at the first such
      // row. Index 0 gives row 2, the line below the header.
      if (notPassed++ == 0) firstNotPassed = row + 2;
    }
    // Nine cells like the other rows, with a second reading that is no number. Its engine and unit
    // are valid, so the reading is the one thing to report.
    const std::string failing = "5;x;7;2;1;;;;\r\n";
    // Runs each batch twice, to show the exit code and messages with and without a row that could
    // not be calculated.
    for (const bool withFailedRow : {false, true}) {
      SCOPED_TRACE(withFailedRow ? "with a failed row" : "every row calculated");
      std::vector<std::string> arguments = {"--batch", "--fail-on-verdict"};
      const std::vector<std::string> options = TakenWithOptions(taken);
      arguments.insert(arguments.end(), options.begin(), options.end());
      // The user's separator is the point here, while the cells and options such as --tester=1,2
      // have a comma. The results must still equal the core's comma figures, so the batch's
      // separator has to win over the user's.
      const auto run = RunCompanion(arguments, withFailedRow ? csv + failing : csv, '.');
      // Counts the data rows without the header, as the messages do.
      const std::size_t rows = cases.size() + (withFailedRow ? 1 : 0);
      // A row without results outranks the verdicts that are not a pass; both are counted.
      EXPECT_EQ(run.exitCode, withFailedRow ? 1 : notPassed > 0 ? 3 : 0);
      // Empty when all of them pass, as in the batch for the factor 1,2. The failed row adds to
      // the total but not to the number that failed their verdict, since it has none.
      const std::string verdicts =
          notPassed == 0
              ? ""
              : Concat({"orbelin-cli: ", std::to_string(notPassed), " of ", std::to_string(rows),
                        " rows failed their verdict (the first is row ",
                        std::to_string(firstNotPassed), "); see the verdict column\n"});
      // The line on failed rows comes first, the one on verdicts second. The failing row is
      // appended last, so its number is the count of rows plus one for the header: one case and
      // the failing row make 2 rows, and it is row 3.
      EXPECT_EQ(run.err, withFailedRow
                             ? Concat({"orbelin-cli: 1 of ", std::to_string(rows),
                                       " rows failed (the first is row ", std::to_string(rows + 1),
                                       "); see the error column\n", verdicts})
                             : verdicts);
      // Reads the output back as CSV so that cells are compared as plain text. The reasons contain
      // semicolons and commas and would need quotes in the raw output.
      std::istringstream written(run.out);
      CsvReader reader(written, std::nullopt);
      // The nine columns of the input come back first, then three results, the error, the verdict
      // and the reasons, which makes fifteen.
      EXPECT_EQ(
          NextRecord(reader).fields,
          (std::vector<std::string>{"reading1", "reading2", "reading3", "engine", "pressure_unit",
                                    "altitude", "rpm", "min", "max_spread", "result1", "result2",
                                    "result3", "error", "verdict", "reasons"}));
      // Relies on rows being written in the order they were read, with no row left out when it is
      // not judged.
      for (const VerdictCase* test : cases) {
        SCOPED_TRACE(test->name);
        const CoreAnswer core = ThroughTheCore(*test);
        const CsvRecord row = NextRecord(reader);
        // ASSERT, because the indexes below reach 14 and a shorter record would be read past its
        // end. It ends the whole test, not just this row.
        ASSERT_EQ(row.fields.size(), 15u);
        // Index 9 is the first column after the nine of the input, result1; 12 is the error, 13
        // the verdict and 14 the reasons.
        EXPECT_EQ(row.fields[9], core.outcome.results[0]);
        EXPECT_EQ(row.fields[12], "");
        EXPECT_EQ(row.fields[13], test->headline);
        EXPECT_EQ(row.fields[14], JoinedReasons(core.verdict));
      }
      if (withFailedRow) {
        // The row keeps its own cells and gets an error, while results, verdict and reasons are
        // blank. The record still has fifteen fields, so columns stay aligned below it.
        EXPECT_EQ(NextRecord(reader).fields,
                  (std::vector<std::string>{"5", "x", "7", "2", "1", "", "", "", "", "", "", "",
                                            "'x' is not a valid floating point value.", "", ""}));
      }
      // The output must end here; an extra record would otherwise go unnoticed.
      CsvRecord end;
      EXPECT_FALSE(reader.Next(end));
    }
  }
}

// The options give every row its limits; a row's own cell takes the place of the option's, a
// blank one does not. A cell that is no figure above zero fails its row alone; an option that
// is none stops the batch before anything is written. At sea level and 250 rpm the faces are
// judged at 90, 95 and 100 PSI.
TEST(VerdictBatch, UsersLimitsFromCellsAndOptions) {
  // The headings "Max Spread" and "MIN" must be taken for max_spread and min despite case and
  // space. The first row has blank limits, the second and third override one each, and the last
  // three hold a figure with three decimals, a zero and a negative one. The cell with a single
  // space counts as blank.
  const std::string input =
      "reading1,reading2,reading3,Max Spread,MIN\n"
      "90,95,100,,\n"
      "90,95,100,11,\n"
      "90,95,100, ,90.01\n"
      "90,95,100,10.591,\n"
      "90,95,100,0,\n"
      "90,95,100,,-5\n";
  // Holds no decimal figure, so the texts for the comma can serve here although this batch uses
  // the point.
  const std::string judged = kMaker + "; " + kNoTolerances + "; ";
  // The option's 9.99 has a point although the user's separator is the comma, because the file's
  // rows use the point. The spread of 10 is over 9.99 but within the 11 of the second row's cell.
  const auto run = RunCompanion({"-b", "-e1", "-a0", "--max-spread=9.99"}, input);
  EXPECT_EQ(run.exitCode, 1);
  // The results are not the judged figures: 90 x 1.042 x 0.986119 x 0.987805 gives 91.35, but face
  // 1 is judged at 90.00 and so falls below 90.01. In that row the spread is over its limit too,
  // yet the headline names the face and leaves the spread to the reasons. A refused cell is
  // reported under the column's standard name, max_spread, not as the header spells it. Reasons
  // contain commas, hence the quotes.
  EXPECT_EQ(run.out,
            "reading1,reading2,reading3,Max Spread,MIN,result1,result2,result3,error,verdict,"
            "reasons\n"
            "90,95,100,,,91.35,96.43,101.5,,fail: spread over your limit,\"" +
                judged +
                "spread 10.00 PSI, over your limit 9.99 PSI\"\n"
                "90,95,100,11,,91.35,96.43,101.5,,pass,\"" +
                judged +
                "spread 10.00 PSI, within your limit 11.00 PSI\"\n"
                "90,95,100, ,90.01,91.35,96.43,101.5,,fail: face 1 at or below your minimum,\"" +
                judged +
                "face 1: 90.00 PSI, 0.01 below your minimum 90.01 PSI; face 2: 95.00 PSI, 4.99 "
                "above your minimum 90.01 PSI; face 3: 100.00 PSI, 9.99 above your minimum 90.01 "
                "PSI; spread 10.00 PSI, over your limit 9.99 PSI\"\n"
                "90,95,100,10.591,,,,,max_spread: '10.591' is not a valid floating point value "
                "(a figure above zero with at most two decimals after '.'),,\n"
                "90,95,100,0,,,,,max_spread: '0' is not a limit above zero (a figure above zero "
                "with at most two decimals after '.'),,\n"
                "90,95,100,,-5,,,,min: '-5' is not a limit above zero (a figure above zero with "
                "at most two decimals after '.'),,\n");
  // The failed rows are 5, 6 and 7, with the header as row 1. Rows with a failed verdict do not
  // count as failed, and without --fail-on-verdict there is no line about them.
  EXPECT_EQ(run.err,
            "orbelin-cli: 3 of 6 rows failed (the first is row 5); see the error column\n");

  // The first option is a good figure with the user's comma, and is refused because the file's
  // rows have a point. The temporary vector lives until the loop ends, so the references into it
  // stay valid.
  for (const auto& [option, refusal] : std::vector<std::pair<std::string, std::string>>{
           {"--min=95,36", "--min: '95,36' is not a valid floating point value"},
           {"--min=-5", "--min: '-5' is not a limit above zero"},
           {"--max-spread=0.00", "--max-spread: '0.00' is not a limit above zero"}}) {
    const auto refused = RunCompanion({"-b", option}, input);
    EXPECT_EQ(refused.exitCode, 2);
    // Not even the header is written, so a refused option leaves no partial file behind.
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err, "orbelin-cli: " + refusal +
                               " (a figure above zero with at most two decimals after '.')\n" +
                               test::kUsageHint);
  }
}

TEST(VerdictBatch, JsonLinesGiveTheReasonsAsAnArrayAndNullWithoutResults) {
  // The first reading of the second row is empty, which fails that row but not the batch. With
  // semicolons between the cells, the comma in 98,63 is its decimal separator.
  const auto run = RunCompanion({"--batch", "--json", "--verdict", "-e", "13B Ren 04-on", "-a0"},
                                "reading1;reading2;reading3\n98,63;105;103\n;84;86\n");
  // From the second row, which has no results; the verdict of the first is a pass.
  EXPECT_EQ(run.exitCode, 1);
  // One object a line, with the input's cells first as strings. A calculated row has a null error,
  // and a failed row has null results, verdict and reasons, so both lines have the same keys. The
  // spread is (105 - 98,63) x 6,89476 = 43,92 kPa.
  EXPECT_EQ(run.out,
            "{\"reading1\":\"98,63\",\"reading2\":\"105\",\"reading3\":\"103\",\"result1\":"
            "\"101,27\",\"result2\":\"107,81\",\"result3\":\"105,76\",\"error\":null,\"verdict\":"
            "\"pass\",\"reasons\":[\"judged at 250 rpm, sea level, for the maker's own tester "
            "(factor 1)\",\"no tolerances given: a figure close to a limit is not told apart\","
            "\"face 1: 98,63 PSI = 680,03 kPa, 0,03 above the minimum 680,00 kPa\",\"face 2: "
            "105,00 PSI = 723,95 kPa, 43,95 above the minimum 680,00 kPa\",\"face 3: 103,00 PSI "
            "= 710,16 kPa, 30,16 above the minimum 680,00 kPa\",\"spread 43,92 kPa, within the "
            "limit 150,00 kPa\"]}\n"
            "{\"reading1\":\"\",\"reading2\":\"84\",\"reading3\":\"86\",\"result1\":null,"
            "\"result2\":null,\"result3\":null,\"error\":\"'' is not a valid floating point "
            "value.\",\"verdict\":null,\"reasons\":null}\n");
}

// Without the verdict, its columns are the user's like any other: the batch comes back as it
// did before the verdict was there, and a header may name them twice.
TEST(VerdictBatch, WithoutTheVerdictItsColumnsAreKeptAsTheyAre) {
  // The second "min" holds an x, which would be refused if that column were read as a limit.
  const std::string input =
      "reading1,reading2,reading3,min,verdict,reasons,min\n"
      "80.23,84,86,90,old,old,x\n";
  const auto run = RunCompanion({"--batch", "-e2"}, input);
  EXPECT_EQ(run.exitCode, 0);
  // The new columns go after the user's. The old verdict and reasons pass through as they came,
  // and the 90 under min has no effect.
  EXPECT_EQ(run.out,
            "reading1,reading2,reading3,min,verdict,reasons,min,result1,result2,result3,error\n"
            "80.23,84,86,90,old,old,x,85,88.99,91.11,\n");
  // Now min has a meaning, and with two such columns there is no telling which limit counts, so
  // the header is refused.
  const auto judged = RunCompanion({"--batch", "-e2", "--verdict"}, input);
  EXPECT_EQ(judged.exitCode, 2);
  EXPECT_EQ(judged.err,
            "orbelin-cli: the header names the column 'min' twice\n"
            "Try 'orbelin-cli --help' for more information.\n");
  // Columns named verdict and reasons in the input are filled in place instead of being added a
  // second time.
  const auto again =
      RunCompanion({"--batch", "-e2", "--verdict"},
                   "reading1,reading2,reading3,verdict,reasons\n80.23,84,86,old,old\n");
  // Both old cells are replaced. The new reasons cell is blank because there was no limit to judge
  // by, so the earlier text does not survive beside a new verdict.
  EXPECT_EQ(again.out,
            "reading1,reading2,reading3,verdict,reasons,result1,result2,result3,error\n"
            "80.23,84,86,no published limit,,85,88.99,91.11,\n");
}

// The 12A 83-85 has no published limit: a verdict that is not a pass, which gives exit code 3
// only when asked to.
TEST(VerdictBatch, VerdictsNotPassedGiveNoExitCodeUnlessAskedTo) {
  const std::string input = "reading1,reading2,reading3\n80.23,84,86\n";
  // The verdict column is written in this run too; without --fail-on-verdict it changes neither
  // the exit code nor standard error.
  const auto run = RunCompanion({"--batch", "-e2", "--verdict"}, input);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "");
  const auto asked = RunCompanion({"--batch", "-e2", "--fail-on-verdict"}, input);
  EXPECT_EQ(asked.exitCode, 3);
  // Row 2 is the first data row, as the header counts as row 1, while "1 of 1" leaves the header
  // out.
  EXPECT_EQ(asked.err,
            "orbelin-cli: 1 of 1 rows failed their verdict (the first is row 2); see the verdict "
            "column\n");
  // The user's minimum gives this engine something to be judged by, so the same row turns into a
  // pass and the exit code into 0.
  const auto passing = RunCompanion({"--batch", "-e2", "--fail-on-verdict", "--min=80"}, input);
  EXPECT_EQ(passing.exitCode, 0);
  EXPECT_EQ(passing.err, "");
}

// The working of one calculation is the core's, a line each, after the results and the verdict.
TEST(Explain, PrintsTheCoresWorkingAfterTheResultsAndTheVerdict) {
  // Describes the same calculation as the arguments further down. The two must be changed
  // together, or the comparison is between different calculations.
  core::CalculationInputs inputs;
  inputs.readings = {"98,63", "105", "103"};
  inputs.engine = k13BRen04 - 1;
  inputs.pressureUnit = kBar - 1;
  inputs.rpm = "280";
  inputs.altitude = "0";
  inputs.separator = ',';
  const core::CalculationOutcome outcome = core::Calculate(inputs);
  std::string working;
  std::string workingJson;
  const std::vector<std::string> lines = core::WorkingLines(inputs, outcome);
  // Makes sure there is a working to compare: with no lines, the output would match even if
  // --explain printed nothing.
  ASSERT_EQ(lines.size(), 6u);
  // The same lines are kept in two forms, one a line for the plain output and an array for the
  // JSON.
  for (const std::string& line : lines) working += Concat({line, "\n"});
  AppendJsonStrings(workingJson, lines);
  const std::string results =
      Concat({outcome.results[0], " ", outcome.results[1], " ", outcome.results[2], "\n"});

  const std::vector<std::string> test = {"98,63", "105", "103", "-e10", "-a0", "-uBar", "-r280"};
  std::vector<std::string> arguments = {"--explain"};
  arguments.insert(arguments.end(), test.begin(), test.end());
  const auto run = RunCompanion(arguments);
  EXPECT_EQ(run.exitCode, 0);
  // Asking for the working does not ask for a verdict, so the working follows the results
  // directly.
  EXPECT_EQ(run.out, results + working);
  // Last in the list, because the JSON run below puts -j in its place.
  arguments.push_back("--verdict");
  const auto judged = RunCompanion(arguments);
  const core::Verdict verdict = core::Judge(outcome.state, inputs.engine, inputs.pressureUnit, ',');
  // By the speed law above, the factor at 280 rpm is 8,481932 / 9,080582 = 0,934074. That makes
  // 98,63 PSI about 92,13 PSI or 635 kPa, under the 680 kPa minimum.
  EXPECT_EQ(verdict.standing, core::Standing::Fail);  // 98,63 PSI at 280 rpm is less at 250
  // The verdict line stands between the results and the working, wherever its option stood among
  // the arguments.
  EXPECT_EQ(judged.out, Concat({results, verdict.headline, "; ", JoinedReasons(verdict), " (",
                                verdict.source, ")\n", working}));
  // Takes the verdict away again, so the JSON must hold the results and the working and no verdict
  // keys.
  arguments.back() = "-j";
  const auto json = RunCompanion(arguments);
  std::string expected = "{";
  for (std::size_t face = 0; face < 3; ++face) {
    expected += Concat({face > 0 ? "," : "", "\"result", std::to_string(face + 1), "\":"});
    AppendJsonString(expected, outcome.results[face]);
  }
  EXPECT_EQ(json.out, Concat({expected, ",\"working\":", workingJson, "}\n"}));
}

// A calculation that fails has no verdict and no working: the window's message alone, exit 1,
// even when a verdict would be asked to fail.
TEST(VerdictCommandLine, FailedCalculationGivesItsMessageAlone) {
  // Each set asks for something extra in another way: a verdict by name, by exit code, by a limit,
  // or by tester and tolerances. Their values are valid, so the failure comes from the calculation
  // and not from the options.
  for (const auto& options : std::vector<std::vector<std::string>>{
           {"--verdict"},
           {"--fail-on-verdict", "--explain"},
           {"--min=90", "-j", "--explain"},
           {"--tester=1,2", "--gauge-tolerance=3", "--speed-tolerance=10", "--fail-on-verdict"}}) {
    // 1E400 is beyond the largest double, about 1.8E308, so the second reading overflows.
    std::vector<std::string> arguments = {"-e10", "80,23", "1E400", "86"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    const auto run = RunCompanion(arguments);
    // 1 and not 3, even with --fail-on-verdict: without results there is no verdict that could
    // fail.
    EXPECT_EQ(run.exitCode, 1);
    // With -j too, nothing is written, not even an opening brace.
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "Floating point overflow.\n");
  }
}

// The unnamed namespace keeps this type apart from the CommandCase in command_line_test.cpp, which
// has the same name within orbelin::cli. In a named namespace the two would clash when linked into
// one program.
struct CommandCase {
  const char* name;
  std::vector<std::string> arguments;
  // In this table 0, 2 or 3; exit code 1 is left to the test of failed calculations above.
  int exitCode;
  std::string out;
  std::string err;
};

void PrintTo(const CommandCase& row, std::ostream* out) {
  *out << row.name;
}

// Builds the complete standard error of a usage error, so a row gives just its message, without
// the program's name and without a line break.
std::string Refused(const std::string& message) {
  return "orbelin-cli: " + message + "\n" + test::kUsageHint;
}

// The user's separator is the comma unless a row gives -s, and the refusals show it: a factor goes
// up to 1,5, or to 1.5 after -s. When two values are empty, the first on the command line is the
// one reported. The prefix --verd is as short as it can be, since --ver already names the version.
// In that row the spread's band runs from 0,00 to 735,74 - 676,17 = 59,57 kPa: its lower end stops
// at zero. A refused option with 1E400 among the readings exits 2, not 1.
const CommandCase kCommandCases[] = {
    {"NoPublishedLimitIsTheHeadlineAlone",
     {"--verdict", "5", "6", "7"},
     0,
     "5,3 6,36 7,42\nno published limit\n",
     ""},
    {"NoPublishedLimitFailsOnVerdict",
     {"--fail-on-verdict", "-e2", "80,23", "84", "86"},
     3,
     "85 88,99 91,11\nno published limit\n",
     ""},
    // 100 x 1,039 x 0,986119 x 8,5 / 3,493182 = 249,31: the results are there, not the verdict.
    {"CrankingSpeedZeroFailsOnVerdict",
     {"-e10", "-a0", "--rpm", "0", "--fail-on-verdict", "100", "100", "100"},
     3,
     "249,31 249,31 249,31\nnot judged: cranking speed 0 rpm: crank at about 250 rpm and test "
     "again (" +
         kRenSource + ")\n",
     ""},
    // 5, 6 and 7 PSI at sea level are 5,08 6,09 7,11 with the 12A's 1,042, 0,986119, 0,987805.
    {"FailedVerdictWithoutFailOnVerdictExitsZero",
     {"-e2", "-a0", "--max-spread=0,5", "5", "6", "7"},
     0,
     "5,08 6,09 7,11\nfail: spread over your limit; " + kMaker + "; " + kNoTolerances +
         "; spread 2,00 PSI, over your limit 0,50 PSI (your limits)\n",
     ""},
    // 98,5 PSI x 1,039 is 102,34 PSI; 95,5 at 255 rpm (x 0,988374) 98,07 PSI, 676,17 kPa;
    // 101,5 at 245 rpm (x 1,011903) 106,71 PSI, 735,74 kPa.
    {"PrefixesOfTheLaterOptions",
     {"--verd", "--fa", "--te=results", "--g", "3", "--sp=5", "-e10", "-a0", "98,5", "98,5",
      "98,5"},
     3,
     "101,14 101,14 101,14\nretest: face 1, face 2, face 3 are within the tolerances of the "
     "minimum; judged at 250 rpm, sea level, for a tester like the results' (factor 1,039); "
     "tolerances: gauge ±3 PSI, cranking speed ±5 rpm; face 1: 102,34 PSI = 705,61 kPa, 25,61 "
     "above the minimum 680,00 kPa; 676,17 to 735,74 kPa with the tolerances; face 2: 102,34 PSI "
     "= 705,61 kPa, 25,61 above the minimum 680,00 kPa; 676,17 to 735,74 kPa with the "
     "tolerances; face 3: 102,34 PSI = 705,61 kPa, 25,61 above the minimum 680,00 kPa; 676,17 to "
     "735,74 kPa with the tolerances; spread 0,00 kPa, within the limit 150,00 kPa; 0,00 to 59,57 "
     "kPa with the tolerances (" +
         kRenSource + ")\n",
     ""},
    {"PrefixOfTwoLaterOptionsIsAmbiguous",
     {"--m", "5", "6", "7"},
     2,
     "",
     Refused("option '--m' is ambiguous; possibilities: '--min' '--max-spread'")},
    // An empty value on the command line is a script's unset variable, not "none".
    {"EmptyLimitsAreRefused",
     {"--min=", "--max-spread", "", "5", "6", "7"},
     2,
     "",
     Refused("option '--min' was given an empty value")},
    {"EmptyTesterIsRefused",
     {"--tester=", "5", "6", "7"},
     2,
     "",
     Refused("option '--tester' was given an empty value")},
    {"LimitWithTheOtherSeparator",
     {"--min=85.5", "5", "6", "7"},
     2,
     "",
     Refused("--min: '85.5' is not a valid floating point value (a figure above zero with at most "
             "two decimals after ',')")},
    {"LimitWithThreeDecimals",
     {"-s.", "--max-spread", "1.234", "5", "6", "7"},
     2,
     "",
     Refused("--max-spread: '1.234' is not a valid floating point value (a figure above zero "
             "with at most two decimals after '.')")},
    {"MinimumBelowZero",
     {"-e10", "--min=-5", "5", "6", "7"},
     2,
     "",
     Refused("--min: '-5' is not a limit above zero (a figure above zero with at most two "
             "decimals after ',')")},
    {"SpreadOfZero",
     {"-e10", "--max-spread=0", "5", "6", "7"},
     2,
     "",
     Refused("--max-spread: '0' is not a limit above zero (a figure above zero with at most two "
             "decimals after ',')")},
    {"TesterFactorOverTheHighest",
     {"-s.", "--tester", "1.6", "5", "6", "7"},
     2,
     "",
     Refused("--tester: '1.6' is not 'maker', 'results' or a factor from 1 to 1.5")},
    {"TesterFactorUnderOne",
     {"--tester=0,99", "5", "6", "7"},
     2,
     "",
     Refused("--tester: '0,99' is not 'maker', 'results' or a factor from 1 to 1,5")},
    {"TesterThatIsNoNameNorFactor",
     {"--tester=abc", "5", "6", "7"},
     2,
     "",
     Refused("--tester: 'abc' is not 'maker', 'results' or a factor from 1 to 1,5")},
    {"TesterFactorWithTheOtherSeparator",
     {"--tester=1.2", "5", "6", "7"},
     2,
     "",
     Refused("--tester: '1.2' is not 'maker', 'results' or a factor from 1 to 1,5")},
    {"GaugeToleranceBelowZero",
     {"--gauge-tolerance=-1", "5", "6", "7"},
     2,
     "",
     Refused("--gauge-tolerance: '-1' is not a tolerance from 0 to 30 PSI")},
    {"GaugeToleranceOverTheHighest",
     {"--gauge-tolerance", "30,01", "5", "6", "7"},
     2,
     "",
     Refused("--gauge-tolerance: '30,01' is not a tolerance from 0 to 30 PSI")},
    {"SpeedToleranceBelowZero",
     {"--speed-tolerance=-5", "5", "6", "7"},
     2,
     "",
     Refused("--speed-tolerance: '-5' is not a tolerance from 0 to 100 rpm")},
    {"SpeedToleranceOverTheHighest",
     {"--speed-tolerance=101", "5", "6", "7"},
     2,
     "",
     Refused("--speed-tolerance: '101' is not a tolerance from 0 to 100 rpm")},
    // The command line is refused before anything is calculated.
    {"RefusedLimitBeforeAFailedCalculation",
     {"--min", "x", "1E400", "6", "7"},
     2,
     "",
     Refused("--min: 'x' is not a valid floating point value (a figure above zero with at most "
             "two decimals after ',')")},
    {"RefusedTesterBeforeAFailedCalculation",
     {"--tester", "x", "1E400", "6", "7"},
     2,
     "",
     Refused("--tester: 'x' is not 'maker', 'results' or a factor from 1 to 1,5")},
    {"ExplainIsForOneCalculation",
     {"--batch", "--explain"},
     2,
     "",
     Refused("--explain applies to one calculation, not to --batch")},
    {"LimitsMissingTheirValue",
     {"5", "6", "7", "--max-spread"},
     2,
     "",
     Refused("option '--max-spread' needs a value")},
    {"ToleranceMissingItsValue",
     {"5", "6", "7", "--speed-tolerance"},
     2,
     "",
     Refused("option '--speed-tolerance' needs a value")},
    {"FailOnVerdictTakesNoValue",
     {"--fail-on-verdict=yes", "5", "6", "7"},
     2,
     "",
     Refused("option '--fail-on-verdict' takes no value")},
};

// Shares its name with the plain test above. The instantiated suite is called
// Cases/VerdictCommandLine, so GoogleTest keeps the two apart.
class VerdictCommandLine : public ::testing::TestWithParam<CommandCase> {};

TEST_P(VerdictCommandLine, GivesItsOutputAndExitCode) {
  const CommandCase& row = GetParam();
  // Standard input is empty, and the one row with --batch is refused for --explain before the
  // missing header could be reported.
  const auto run = RunCompanion(row.arguments);
  EXPECT_EQ(run.exitCode, row.exitCode);
  EXPECT_EQ(run.out, row.out);
  // Exact in the rows that exit 3 as well: a single calculation whose verdict fails leaves
  // standard error empty.
  EXPECT_EQ(run.err, row.err);
}

INSTANTIATE_TEST_SUITE_P(Cases, VerdictCommandLine, ::testing::ValuesIn(kCommandCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(VerdictHelp, SaysWhatTheVerdictIsAndIsNotAndEveryExitCode) {
  const auto help = RunCompanion({"--help"});
  // Fragments rather than the whole help, so its wording and layout can change around them. The
  // last one states the order that the batch test checks: a row without results gives 1 even when
  // other rows would give 3.
  for (const char* text : {"--verdict", "--min=FIGURE", "--max-spread=FIGURE", "--tester=TESTER",
                           "--gauge-tolerance=PSI", "--speed-tolerance=RPM", "--fail-on-verdict",
                           "--explain", "min and max_spread", "is not a diagnosis", "retest",
                           "not judged", "\"no published limit\"", "3 with --fail-on-verdict",
                           "not a pass", "2 comes before 1, and 1 before 3"}) {
    // Prints the fragment that was not found, since the line number is the same for all of them.
    EXPECT_NE(help.out.find(text), std::string::npos) << text;
  }
}

}  // namespace
}  // namespace orbelin::cli
