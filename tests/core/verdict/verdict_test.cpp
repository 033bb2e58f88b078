// The verdict on one rotor's corrected results: the boundaries of the published limits in the
// unit they were published in, whatever unit the results are shown in, the user's own limits,
// and the engines with nothing published.

#include "core/verdict/verdict.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/calculation/calculation.h"
#include "core/text/failures.h"
#include "tests/core/support/table_rows.h"

namespace orbelin::core {
namespace {

constexpr int k12A7682 = 0;
constexpr int k12A8385 = 1;
constexpr int k13BNT8992 = 6;
constexpr int k13BRen = 9;
constexpr int kPsi = 0;
constexpr int kKpa = 1;
constexpr int kBar = 2;
constexpr int kKgPerCm2 = 3;

struct UserFigures {
  const char* minimum;
  const char* spread;
};

struct VerdictRow {
  const char* name;
  int engine;
  int unit;
  std::array<double, 3> results;  // stored, in PSI
  std::optional<UserFigures> user;
  Standing standing;
  const char* headline;
  std::vector<std::string> reasons;  // written with the comma
  const char* source = "";           // the start of it
};

const VerdictRow kRows[] = {
    {"PublishedInPsiFaceExactlyAtTheMinimumFails",
     k12A8385,
     kPsi,
     {85, 90, 95},
     {},
     Standing::Fail,
     "fail: at the minimum or less: overhaul",
     {"face 1: 85,00 PSI, at the minimum 85,00", "face 2: 90,00 PSI, 5,00 above the minimum 85,00",
      "face 3: 95,00 PSI, 10,00 above the minimum 85,00"},
     "1985 workshop manual"},
    {"PublishedInPsiOneHundredthAboveThePasses",
     k12A8385,
     kPsi,
     {85.01, 90, 95},
     {},
     Standing::Pass,
     "pass",
     {"face 1: 85,01 PSI, 0,01 above the minimum 85,00",
      "face 2: 90,00 PSI, 5,00 above the minimum 85,00",
      "face 3: 95,00 PSI, 10,00 above the minimum 85,00"}},
    {"PublishedInPsiOneHundredthBelowFails",
     k12A8385,
     kPsi,
     {90, 84.99, 95},
     {},
     Standing::Fail,
     "fail: at the minimum or less: overhaul",
     {"face 1: 90,00 PSI, 5,00 above the minimum 85,00",
      "face 2: 84,99 PSI, 0,01 below the minimum 85,00",
      "face 3: 95,00 PSI, 10,00 above the minimum 85,00"}},
    // 680 kPa cannot be shown: 98,62 PSI shows as 679,96 kPa and 98,63 as 680,03.
    {"PublishedInKpaNearestBelowTheMinimumFails",
     k13BRen,
     kKpa,
     {98.62, 100, 105},
     {},
     Standing::Fail,
     "fail: at the minimum or less: overhaul",
     {"face 1: 679,96 kPa, 0,04 below the minimum 680,00",
      "face 2: 689,48 kPa, 9,48 above the minimum 680,00",
      "face 3: 723,95 kPa, 43,95 above the minimum 680,00",
      "spread 43,99 kPa, within the limit 150,00"},
     "maker's workshop manual"},
    {"PublishedInKpaNearestAboveTheMinimumPasses",
     k13BRen,
     kKpa,
     {98.63, 100, 105},
     {},
     Standing::Pass,
     "pass",
     {"face 1: 680,03 kPa, 0,03 above the minimum 680,00",
      "face 2: 689,48 kPa, 9,48 above the minimum 680,00",
      "face 3: 723,95 kPa, 43,95 above the minimum 680,00",
      "spread 43,92 kPa, within the limit 150,00"}},
    // Judged in kPa, told in PSI: the minimum is 680 kPa as the results show PSI.
    {"PublishedInKpaToldInPsi",
     k13BRen,
     kPsi,
     {98.62, 100, 105},
     {},
     Standing::Fail,
     "fail: at the minimum or less: overhaul",
     {"face 1: 98,62 PSI, 0,01 below the minimum 98,63",
      "face 2: 100,00 PSI, 1,37 above the minimum 98,63",
      "face 3: 105,00 PSI, 6,37 above the minimum 98,63",
      "spread 6,38 PSI, within the limit 21,76"}},
    // 150 kPa between faces cannot be shown either: 149,96 and 150,03 are the nearest.
    {"SpreadNearestBelowItsLimitPasses",
     k13BRen,
     kKpa,
     {100, 100, 121.75},
     {},
     Standing::Pass,
     "pass",
     {"face 1: 689,48 kPa, 9,48 above the minimum 680,00",
      "face 2: 689,48 kPa, 9,48 above the minimum 680,00",
      "face 3: 839,44 kPa, 159,44 above the minimum 680,00",
      "spread 149,96 kPa, within the limit 150,00"}},
    {"SpreadNearestAboveItsLimitFails",
     k13BRen,
     kKpa,
     {100, 100, 121.76},
     {},
     Standing::Fail,
     "fail: spread over the limit: overhaul",
     {"face 1: 689,48 kPa, 9,48 above the minimum 680,00",
      "face 2: 689,48 kPa, 9,48 above the minimum 680,00",
      "face 3: 839,51 kPa, 159,51 above the minimum 680,00",
      "spread 150,03 kPa, over the limit 150,00"}},
    {"FaceAndSpreadBothFailingAreBothListed",
     k13BNT8992,
     kKpa,
     {80, 110, 110},
     {},
     Standing::Fail,
     "fail: at the minimum or less: overhaul",
     {"face 1: 551,58 kPa, 37,42 below the minimum 589,00",
      "face 2: 758,42 kPa, 169,42 above the minimum 589,00",
      "face 3: 758,42 kPa, 169,42 above the minimum 589,00",
      "spread 206,84 kPa, over the limit 147,00"},
     "1989 workshop manual"},
    {"NothingPublishedForTheEngine",
     k12A7682,
     kPsi,
     {50, 120, 130},
     {},
     Standing::NoPublishedLimit,
     "no published limit",
     {}},
    {"NoEnginePicked",
     -1,
     kPsi,
     {50, 120, 130},
     {},
     Standing::NoPublishedLimit,
     "no published limit",
     {}},
    {"UserSpreadExactlyAtItsLimitPasses",
     k12A7682,
     kPsi,
     {100, 105, 110},
     UserFigures{"90", "10"},
     Standing::Pass,
     "pass",
     {"face 1: 100,00 PSI, 10,00 above the minimum 90,00",
      "face 2: 105,00 PSI, 15,00 above the minimum 90,00",
      "face 3: 110,00 PSI, 20,00 above the minimum 90,00",
      "spread 10,00 PSI, within the limit 10,00"},
     "your limits"},
    {"UserSpreadOneHundredthOverFails",
     k12A7682,
     kPsi,
     {100.5, 105, 110.51},
     UserFigures{"100", "10"},
     Standing::Fail,
     "fail: spread over the limit: overhaul",
     {"face 1: 100,50 PSI, 0,50 above the minimum 100,00",
      "face 2: 105,00 PSI, 5,00 above the minimum 100,00",
      "face 3: 110,51 PSI, 10,51 above the minimum 100,00",
      "spread 10,01 PSI, over the limit 10,00"},
     "your limits"},
    {"UserLimitsTakeThePlaceOfPublishedOnes",
     k13BRen,
     kKpa,
     {100, 100, 100},
     UserFigures{"700", ""},
     Standing::Fail,
     "fail: at the minimum or less: overhaul",
     {"face 1: 689,48 kPa, 10,52 below the minimum 700,00",
      "face 2: 689,48 kPa, 10,52 below the minimum 700,00",
      "face 3: 689,48 kPa, 10,52 below the minimum 700,00"},
     "your limits"},
};

void PrintTo(const VerdictRow& row, std::ostream* out) {
  *out << row.name;
}

class VerdictTable : public ::testing::TestWithParam<std::tuple<VerdictRow, char>> {};

TEST_P(VerdictTable, StandingHeadlineReasonsAndSource) {
  const auto& [row, separator] = GetParam();
  TCompensationState state;
  state.Result1 = row.results[0];
  state.Result2 = row.results[1];
  state.Result3 = row.results[2];
  std::optional<Limits> user;
  if (row.user) {
    user = UserLimits(test::WithSeparator(row.user->minimum, separator),
                      test::WithSeparator(row.user->spread, separator), row.unit, separator);
  }
  const Verdict verdict = Judge(state, row.engine, row.unit, separator, user);
  EXPECT_EQ(verdict.standing, row.standing);
  EXPECT_EQ(verdict.headline, row.headline);
  std::vector<std::string> reasons;
  for (const std::string& reason : row.reasons) {
    reasons.push_back(test::WithDecimalSeparator(reason, separator));
  }
  EXPECT_EQ(verdict.reasons, reasons);
  EXPECT_EQ(verdict.source.substr(0, std::string(row.source).size()), row.source);
}

INSTANTIATE_TEST_SUITE_P(Rows, VerdictTable,
                         ::testing::Combine(::testing::ValuesIn(kRows),
                                            ::testing::Values(',', '.')),
                         test::RowAndSeparatorName());

TEST(UserLimits, ATextThatIsNoFigureWithTwoDecimalsIsRefusedByName) {
  for (const char* text : {"abc", "98,601", "1E2", ",5", "5,"}) {
    try {
      UserLimits(text, "", kPsi, ',');
      ADD_FAILURE() << text;
    } catch (const ConversionFailure& failure) {
      EXPECT_EQ(failure.Message(),
                std::string("'") + text + "' is not a valid floating point value");
    }
  }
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
      {"-10", kPsi, kKpa, "-68,95"},
      {"98,6", kPsi, kPsi, "98,60"},
      {"", kPsi, kKpa, std::nullopt},
      {"9x", kPsi, kKpa, std::nullopt},
      {"98,601", kPsi, kKpa, std::nullopt},
      {"999999999999999", kPsi, kKpa, std::nullopt},  // no plain figure in kPa
  };
  for (const auto& row : rows) {
    EXPECT_EQ(LimitInUnit(row.text, row.from, row.to, ','), row.converted) << row.text;
  }
}

// A calculation of real readings judged as the window shows it: the 13B of 2004 on readings a
// mechanic might type, at 250 rpm and 300 m.
TEST(Verdict, OfACalculationIsJudgedOnItsShownResults) {
  CalculationInputs inputs;
  inputs.readings = {"100", "96", "101"};
  inputs.engine = k13BRen;
  inputs.pressureUnit = kKpa;
  const CalculationOutcome outcome = Calculate(inputs);
  ASSERT_FALSE(outcome.Failed());
  const Verdict verdict = Judge(outcome.state, inputs.engine, inputs.pressureUnit, ',');
  ASSERT_EQ(verdict.reasons.size(), 4u);
  for (std::size_t face = 0; face < 3; ++face) {
    EXPECT_EQ(verdict.reasons[face].substr(0, 8 + outcome.results[face].size()),
              "face " + std::to_string(face + 1) + ": " + outcome.results[face])
        << verdict.reasons[face];
  }
}

}  // namespace
}  // namespace orbelin::core
