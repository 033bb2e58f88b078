// The verdict on a whole engine: both rotors' faces, then both spreads, then the difference
// between the rotors' averages (each rounded as a shown figure is) at the boundary of the
// published limit in its own unit; a rotor outside the trusted conditions, the tolerances and
// the tester on both rotors.

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/verdict/verdict.h"
#include "tests/core/support/table_rows.h"
#include "tests/core/verdict/rotor_state.h"

namespace orbelin::core {
namespace {

constexpr int k13B7478 = 2;
constexpr int k13BNT8992 = 6;
constexpr int k13BRen = 9;
constexpr int kPsi = 0;
constexpr int kKpa = 1;

// Readings (PSI) whose judged figures at 250 rpm and sea level are these in kPa:
//   front A 688,79 688,79 688,92: average 2066,50 / 3 = 688,833 shows as 688,83;
//   front B 688,79 688,86 688,86: average 2066,51 / 3 = 688,837 shows as 688,84;
//   rear A  788,76 788,76 788,97: average 788,83, exactly 100,00 above front A;
//   rear B  788,76 788,76 789,04: average 2366,56 / 3 = 788,853 shows as 788,85, 100,01 above
//   front B. In PSI the B averages are 99,91 and 114,41: 14,50 apart, the limit as PSI shows it.
constexpr std::array<const char*, 3> kFrontA{"99,9", "99,9", "99,92"};
constexpr std::array<const char*, 3> kFrontB{"99,9", "99,91", "99,91"};
constexpr std::array<const char*, 3> kRearA{"114,4", "114,4", "114,43"};
constexpr std::array<const char*, 3> kRearB{"114,4", "114,4", "114,44"};

struct Rotor {
  std::array<const char*, 3> readings;
  const char* rpm = "250";
};

struct EngineRow {
  const char* name;
  int engine;
  int unit;
  Rotor front;
  Rotor rear;
  std::optional<Limits> user;
  JudgeOptions options;
  Standing standing;
  const char* headline;
  const char* lastReason;  // written with the comma; "" for none
  const char* source;      // the start of it
};

const EngineRow kRows[] = {
    {"AveragesExactlyTheLimitApartPass",
     k13BRen,
     kKpa,
     {kFrontA},
     {kRearA},
     {},
     {},
     Standing::Pass,
     "pass",
     "rotors: front average 688,83, rear average 788,83 kPa, 100,00 apart, within the limit "
     "100,00 kPa",
     "maker's workshop manual"},
    {"OneHundredthOverTheLimitFails",
     k13BRen,
     kKpa,
     {kFrontB},
     {kRearB},
     {},
     {},
     Standing::Fail,
     "fail: rotors differ over the limit: overhaul",
     "rotors: front average 688,84, rear average 788,85 kPa, 100,01 apart, over the limit 100,00 "
     "kPa",
     "maker's workshop manual"},
    {"TheRearRotorMayBeTheLowerOne",
     k13BRen,
     kKpa,
     {kRearB},
     {kFrontB},
     {},
     {},
     Standing::Fail,
     "fail: rotors differ over the limit: overhaul",
     "rotors: front average 788,85, rear average 688,84 kPa, 100,01 apart, over the limit 100,00 "
     "kPa",
     "maker's workshop manual"},
    // Told in PSI the averages are the limit apart; the decision is the kPa figures'.
    {"ToldInPsiDecidedInKpa",
     k13BRen,
     kPsi,
     {kFrontB},
     {kRearB},
     {},
     {},
     Standing::Fail,
     "fail: rotors differ over the limit: overhaul",
     "rotors: front average 688,84, rear average 788,85 kPa, 100,01 apart, over the limit 100,00 "
     "kPa",
     "maker's workshop manual"},
    // 96 PSI is 661,90 kPa; 110 is 758,42 and 130 is 896,32.
    {"AFaceAtTheMinimumFailsBeforeTheRotors",
     k13BRen,
     kKpa,
     {{"96", "110", "110"}},
     {{"130", "130", "130"}},
     {},
     {},
     Standing::Fail,
     "fail: front face 1 at the minimum or less: overhaul",
     "rotors: front average 726,25, rear average 896,32 kPa, 170,07 apart, over the limit 100,00 "
     "kPa",
     "maker's workshop manual"},
    // The front's spread (865,29 - 689,48 kPa) is over its limit, but a face fails first,
    // whichever rotor it is on.
    {"ARearFaceFailsBeforeAFrontSpread",
     k13BRen,
     kKpa,
     {{"100", "100", "125,5"}},
     {{"95", "110", "110"}},
     {},
     {},
     Standing::Fail,
     "fail: rear face 1 at the minimum or less: overhaul",
     "rotors: front average 748,08, rear average 723,95 kPa, 24,13 apart, within the limit "
     "100,00 kPa",
     "maker's workshop manual"},
    {"ASpreadFailsBeforeTheRotors",
     k13BRen,
     kKpa,
     {{"100", "100", "125,5"}},
     {{"140", "140", "140"}},
     {},
     {},
     Standing::Fail,
     "fail: front spread over the limit: overhaul",
     "rotors: front average 748,08, rear average 965,27 kPa, 217,19 apart, over the limit 100,00 "
     "kPa",
     "maker's workshop manual"},
    {"NoRotorLimitPublishedNoRotorsCheck",
     k13BNT8992,
     kKpa,
     {{"100", "100", "100"}},
     {{"130", "130", "130"}},
     {},
     {},
     Standing::Pass,
     "pass",
     "rear spread 0,00 kPa, within the limit 147,00 kPa",
     "an owner's quote"},
    {"NothingPublished",
     k13B7478,
     kKpa,
     {{"100", "100", "100"}},
     {{"130", "130", "130"}},
     {},
     {},
     Standing::NoPublishedLimit,
     "no published limit",
     "",
     ""},
    // Your minimum leaves the published difference between rotors in place.
    {"YourMinimumKeepsThePublishedRotorsLimit",
     k13BRen,
     kKpa,
     {kFrontB},
     {kRearB},
     UserLimits("600", "", kKpa, ','),
     {},
     Standing::Fail,
     "fail: rotors differ over the limit: overhaul",
     "rotors: front average 688,84, rear average 788,85 kPa, 100,01 apart, over the limit 100,00 "
     "kPa",
     "minimum: your limit; the others: maker's workshop manual"},
    // Each rotor's speed is its own.
    {"ARearCrankedTooSlowlyIsNotJudged",
     k13BRen,
     kKpa,
     {kFrontA},
     {kRearA, "170"},
     {},
     {},
     Standing::NotJudged,
     "not judged: rear cranking speed 170 rpm: outside 180 to 320 rpm, where the speed "
     "correction is trusted; crank at about 250 rpm and test again",
     "",
     "maker's workshop manual"},
    // The first rotor's reason heads the verdict, the other's follows.
    {"BothRotorsOutsideTheTrustedConditions",
     k13BRen,
     kKpa,
     {{"100", "0", "100"}},
     {kRearA, "0"},
     {},
     {},
     Standing::NotJudged,
     "not judged: front face 2 reading 0 PSI: no pressure measured; check the gauge's hose and "
     "seal and test again",
     "rear cranking speed 0 rpm: crank at about 250 rpm and test again",
     "maker's workshop manual"},
    // 110 +- 2 PSI is 744,63 to 772,21 kPa, 124,4 +- 2 is 843,92 to 871,50: the averages
    // 71,71 to 126,87 kPa apart.
    {"RotorsWithinTheGaugesToleranceOfTheirLimitAskForARetest",
     k13BRen,
     kKpa,
     {{"110", "110", "110"}},
     {{"124,4", "124,4", "124,4"}},
     {},
     {{}, {2, std::nullopt}},
     Standing::Retest,
     "retest: the rotors' difference is within the gauge's tolerance of its limit",
     "rotors: front average 758,42, rear average 857,71 kPa, 99,29 apart, within the limit "
     "100,00 kPa; 71,71 to 126,87 kPa with the tolerances",
     "maker's workshop manual"},
    // Both rotors' readings are multiplied by the results' ratio factor 1,039: 100 PSI is 103,90
    // (716,37 kPa), 110 is 114,29 (788,00 kPa).
    {"TheTesterAppliesToBothRotors",
     k13BRen,
     kKpa,
     {{"100", "100", "100"}},
     {{"110", "110", "110"}},
     {},
     {{TesterKind::Results, 1}, {}},
     Standing::Pass,
     "pass",
     "rotors: front average 716,37, rear average 788,00 kPa, 71,63 apart, within the limit "
     "100,00 kPa",
     "maker's workshop manual"},
};

void PrintTo(const EngineRow& row, std::ostream* out) {
  *out << row.name;
}

class EngineVerdictTable : public ::testing::TestWithParam<std::tuple<EngineRow, char>> {};

TEST_P(EngineVerdictTable, StandingHeadlineTheLastReasonAndSource) {
  const auto& [row, separator] = GetParam();
  const Verdict verdict =
      JudgeEngine(test::RotorState(row.front.readings, row.front.rpm, "0", row.engine, separator),
                  test::RotorState(row.rear.readings, row.rear.rpm, "0", row.engine, separator),
                  row.engine, row.unit, separator, row.user, row.options);
  EXPECT_EQ(verdict.standing, row.standing);
  EXPECT_EQ(verdict.headline, test::WithDecimalSeparator(row.headline, separator));
  EXPECT_EQ(verdict.reasons.empty() ? "" : verdict.reasons.back(),
            test::WithDecimalSeparator(row.lastReason, separator));
  EXPECT_TRUE(verdict.source.starts_with(row.source)) << verdict.source;
}

INSTANTIATE_TEST_SUITE_P(Rows, EngineVerdictTable,
                         ::testing::Combine(::testing::ValuesIn(kRows),
                                            ::testing::Values(',', '.')),
                         test::RowAndSeparatorName());

// The conditions once, both rotors' faces under their own names, then both spreads, then the
// rotors.
TEST(EngineVerdict, NamesEachRotorInItsReasons) {
  const Verdict verdict =
      JudgeEngine(test::RotorState({"100", "100", "101"}, "250", "0", k13BRen, ','),
                  test::RotorState(kRearA, "250", "0", k13BRen, ','), k13BRen, kKpa, ',');
  const std::vector<std::string> expected{
      "judged at 250 rpm, sea level, for the maker's own tester (factor 1)",
      "no tolerances given: a figure close to a limit is not told apart",
      "front face 1: 689,48 kPa, 9,48 above the minimum 680,00 kPa",
      "front face 2: 689,48 kPa, 9,48 above the minimum 680,00 kPa",
      "front face 3: 696,37 kPa, 16,37 above the minimum 680,00 kPa",
      "rear face 1: 788,76 kPa, 108,76 above the minimum 680,00 kPa",
      "rear face 2: 788,76 kPa, 108,76 above the minimum 680,00 kPa",
      "rear face 3: 788,97 kPa, 108,97 above the minimum 680,00 kPa",
      "front spread 6,89 kPa, within the limit 150,00 kPa",
      "rear spread 0,21 kPa, within the limit 150,00 kPa",
      "rotors: front average 691,78, rear average 788,83 kPa, 97,05 apart, within the limit "
      "100,00 kPa"};
  EXPECT_EQ(verdict.reasons, expected);
  EXPECT_EQ(verdict.standing, Standing::Pass);
}

}  // namespace
}  // namespace orbelin::core
