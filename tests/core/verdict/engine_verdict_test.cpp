// The verdict on a whole engine: both rotors' faces and spreads, and the difference between the
// rotors' averages at the boundary of the published limit, with the averages rounded as shown.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/verdict/verdict.h"
#include "tests/core/support/table_rows.h"

namespace orbelin::core {
namespace {

constexpr int k13BNT8992 = 6;
constexpr int k13BRen = 9;
constexpr int k13B7478 = 2;
constexpr int kPsi = 0;
constexpr int kKpa = 1;

// Stored PSI results whose kPa texts are 689,48 (100), 789,48 (114.5044), 789,49 (114.5058).
constexpr double kLow = 100;
constexpr double kAt = 114.5044;
constexpr double kOver = 114.5058;

struct EngineRow {
  const char* name;
  int engine;
  int unit;
  std::array<double, 3> front;
  std::array<double, 3> rear;
  Standing standing;
  const char* headline;
  const char* rotorsReason;  // the last reason, written with the comma; "" for none
};

const EngineRow kRows[] = {
    {"AveragesExactlyTheLimitApartPass",
     k13BRen,
     kKpa,
     {kLow, kLow, kLow},
     {kAt, kAt, kAt},
     Standing::Pass,
     "pass",
     "rotors: front average 689,48, rear average 789,48 kPa, 100,00 apart, within the limit "
     "100,00"},
    {"OneHundredthOverTheLimitFails",
     k13BRen,
     kKpa,
     {kLow, kLow, kLow},
     {kOver, kOver, kOver},
     Standing::Fail,
     "fail: rotors differ over the limit: overhaul",
     "rotors: front average 689,48, rear average 789,49 kPa, 100,01 apart, over the limit "
     "100,00"},
    // 2368,45 / 3 = 789,4833 shows as 789,48; 2368,46 / 3 = 789,4866 as 789,49.
    {"AnAverageAThirdAboveIsRoundedDown",
     k13BRen,
     kKpa,
     {kLow, kLow, kLow},
     {kAt, kAt, kOver},
     Standing::Pass,
     "pass",
     "rotors: front average 689,48, rear average 789,48 kPa, 100,00 apart, within the limit "
     "100,00"},
    {"AnAverageTwoThirdsAboveIsRoundedUp",
     k13BRen,
     kKpa,
     {kLow, kLow, kLow},
     {kAt, kOver, kOver},
     Standing::Fail,
     "fail: rotors differ over the limit: overhaul",
     "rotors: front average 689,48, rear average 789,49 kPa, 100,01 apart, over the limit "
     "100,00"},
    {"TheRearRotorMayBeTheLowerOne",
     k13BRen,
     kKpa,
     {kOver, kOver, kOver},
     {kLow, kLow, kLow},
     Standing::Fail,
     "fail: rotors differ over the limit: overhaul",
     "rotors: front average 789,49, rear average 689,48 kPa, 100,01 apart, over the limit "
     "100,00"},
    // Decided in kPa, told in PSI: 100 kPa shows as 14,50 PSI.
    {"ToldInPsi",
     k13BRen,
     kPsi,
     {kLow, kLow, kLow},
     {kOver, kOver, kOver},
     Standing::Fail,
     "fail: rotors differ over the limit: overhaul",
     "rotors: front average 100,00, rear average 114,51 PSI, 14,51 apart, over the limit 14,50"},
    {"AFaceAtTheMinimumFailsBeforeTheRotors",
     k13BRen,
     kKpa,
     {96, 110, 110},
     {130, 130, 130},
     Standing::Fail,
     "fail: at the minimum or less: overhaul",
     "rotors: front average 726,25, rear average 896,32 kPa, 170,07 apart, over the limit "
     "100,00"},
    {"ASpreadFailsBeforeTheRotors",
     k13BRen,
     kKpa,
     {100, 100, 125},
     {140, 140, 140},
     Standing::Fail,
     "fail: spread over the limit: overhaul",
     "rotors: front average 746,93, rear average 965,27 kPa, 218,34 apart, over the limit "
     "100,00"},
    {"NoRotorLimitPublishedNoRotorsCheck",
     k13BNT8992,
     kKpa,
     {kLow, kLow, kLow},
     {130, 130, 130},
     Standing::Pass,
     "pass",
     ""},
    {"NothingPublished",
     k13B7478,
     kKpa,
     {kLow, kLow, kLow},
     {130, 130, 130},
     Standing::NoPublishedLimit,
     "no published limit",
     ""},
};

TCompensationState StateOf(const std::array<double, 3>& results) {
  TCompensationState state;
  state.Result1 = results[0];
  state.Result2 = results[1];
  state.Result3 = results[2];
  return state;
}

class EngineVerdictTable : public ::testing::TestWithParam<std::tuple<EngineRow, char>> {};

TEST_P(EngineVerdictTable, StandingHeadlineAndTheRotorsReason) {
  const auto& [row, separator] = GetParam();
  const Verdict verdict =
      JudgeEngine(StateOf(row.front), StateOf(row.rear), row.engine, row.unit, separator);
  EXPECT_EQ(verdict.standing, row.standing);
  EXPECT_EQ(verdict.headline, row.headline);
  const std::string rotors = test::WithDecimalSeparator(row.rotorsReason, separator);
  const bool judged = !verdict.reasons.empty() && verdict.reasons.back().starts_with("rotors:");
  EXPECT_EQ(judged ? verdict.reasons.back() : "", rotors);
}

INSTANTIATE_TEST_SUITE_P(Rows, EngineVerdictTable,
                         ::testing::Combine(::testing::ValuesIn(kRows),
                                            ::testing::Values(',', '.')),
                         test::RowAndSeparatorName());

// Each rotor's checks under its own name, the front's before the rear's, then the rotors.
TEST(EngineVerdict, NamesEachRotorInItsReasons) {
  const Verdict verdict =
      JudgeEngine(StateOf({kLow, kLow, 101}), StateOf({kAt, kAt, kAt}), k13BRen, kKpa, ',');
  const std::vector<std::string> expected{
      "front face 1: 689,48 kPa, 9,48 above the minimum 680,00",
      "front face 2: 689,48 kPa, 9,48 above the minimum 680,00",
      "front face 3: 696,37 kPa, 16,37 above the minimum 680,00",
      "front spread 6,89 kPa, within the limit 150,00",
      "rear face 1: 789,48 kPa, 109,48 above the minimum 680,00",
      "rear face 2: 789,48 kPa, 109,48 above the minimum 680,00",
      "rear face 3: 789,48 kPa, 109,48 above the minimum 680,00",
      "rear spread 0,00 kPa, within the limit 150,00",
      "rotors: front average 691,78, rear average 789,48 kPa, 97,70 apart, within the limit "
      "100,00"};
  EXPECT_EQ(verdict.reasons, expected);
}

// A result too large for two decimals on either rotor leaves the engine not judged, and says
// which face; the user's limits hold no difference between rotors.
TEST(EngineVerdict, NotJudgedAndUserLimits) {
  const Verdict tooLarge =
      JudgeEngine(StateOf({kLow, kLow, kLow}), StateOf({kLow, 1e300, kLow}), k13BRen, kKpa, ',');
  EXPECT_EQ(tooLarge.standing, Standing::NotJudged);
  EXPECT_EQ(tooLarge.reasons,
            std::vector<std::string>{"rear face 2: 6,89476E300 kPa cannot be judged"});
  // Named as shown, in the results' unit, not in the limits' own.
  const Verdict inPsi =
      JudgeEngine(StateOf({1e30, kLow, kLow}), StateOf({kLow, kLow, kLow}), k13BRen, kPsi, ',');
  EXPECT_EQ(inPsi.reasons, std::vector<std::string>{"front face 1: 1E30 PSI cannot be judged"});

  const Verdict user = JudgeEngine(StateOf({kLow, kLow, kLow}), StateOf({200, 200, 200}), k13BRen,
                                   kKpa, ',', UserLimits("600", "", kKpa, ','));
  EXPECT_EQ(user.standing, Standing::Pass);
  EXPECT_EQ(user.source, kUserLimitsSource);
  EXPECT_FALSE(user.reasons.back().starts_with("rotors:"));
}

}  // namespace
}  // namespace orbelin::core
