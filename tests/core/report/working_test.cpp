// The working shown with a result: factors as texts that multiply back to the shown result
// within its rounding, and the lines a user reads.

#include "core/report/working.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "core/calculation/calculation.h"
#include "core/text/number_text.h"
#include "tests/vectors/calculation_cases.h"

namespace orbelin::core {
namespace {

TEST(FactorText, SixDecimalsAtMostWithoutTrailingZeros) {
  const struct {
    double factor;
    const char* text;
  } rows[] = {
      {1.042, "1,042"},   {1.0, "1"},       {0.98613438, "0,986134"},    {0.9861345, "0,986135"},
      {2.5000004, "2,5"}, {0.0000004, "0"}, {12.345678912, "12,345679"},
  };
  for (const auto& row : rows) EXPECT_EQ(FactorText(row.factor, ','), row.text) << row.factor;
  EXPECT_EQ(FactorText(1.042, '.'), "1.042");
}

double ShownFactor(double factor) {
  return static_cast<double>(*numeric::NearestDouble(ParseNumber(FactorText(factor, '.'), '.')));
}

// Reading x the three shown factors lands within half a hundredth of the shown result, and a
// little more for what the factors' own six decimals leave out.
TEST(WorkingLines, ShownFactorsMultiplyBackToTheShownResult) {
  test::Random random(20261217);
  int calculated = 0;
  for (int number = 0; number < 2000; ++number) {
    const test::CalculationCase in = test::RealisticCase(random);
    const CalculationOutcome outcome = Calculate(in.Inputs());
    if (outcome.Failed()) continue;
    ++calculated;
    const TCompensationState& s = outcome.state;
    const double factors =
        ShownFactor(s.RatioFactor) * ShownFactor(s.AltitudeFactor) * ShownFactor(s.SpeedFactor);
    const std::array readings{s.Face1, s.Face2, s.Face3};
    const std::array results{s.Result1, s.Result2, s.Result3};
    for (std::size_t face = 0; face < 3; ++face) {
      const double tolerance = 0.005 + readings[face] * 2e-6 + 1e-9;
      EXPECT_NEAR(readings[face] * factors, results[face], tolerance)
          << "case " << number << " face " << face + 1;
    }
  }
  EXPECT_GT(calculated, 1500);
}

TEST(WorkingLines, NameTheFactorsTheirConditionsAndEachFace) {
  CalculationInputs inputs;
  inputs.readings = {"118", "121", "119"};
  inputs.engine = 6;  // 13B N/T 89-92
  inputs.pressureUnit = 1;
  const CalculationOutcome outcome = Calculate(inputs);
  const std::vector<std::string> lines = WorkingLines(inputs, outcome);
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], "compression ratio factor x1,038 (13B N/T 89-92, ratio 9,7)");
  EXPECT_EQ(lines[1].substr(0, 19), "altitude factor x1,");
  EXPECT_NE(lines[1].find("(984 ft; 1 at about 98 m (321 ft))"), std::string::npos) << lines[1];
  EXPECT_NE(lines[2].find("(250 rpm; 1 at about 246 rpm)"), std::string::npos) << lines[2];
  EXPECT_EQ(lines[3].substr(0, 24), "face 1: 118 PSI x 1,038 ");
  EXPECT_NE(lines[3].find(", shown as " + outcome.results[0] + " kPa"), std::string::npos)
      << lines[3];
}

// Every figure of the working, the ratio's too, in the separator the user reads numbers with,
// though the window's ratio field always shows the comma.
TEST(WorkingLines, WriteTheRatioWithTheUsersSeparator) {
  CalculationInputs inputs;
  inputs.readings = {"118", "121", "119"};
  inputs.engine = 9;  // 13B Ren 04-on
  inputs.separator = '.';
  const std::vector<std::string> lines = WorkingLines(inputs, Calculate(inputs));
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "compression ratio factor x1.039 (13B Ren 04-on, ratio 10.0)");
}

TEST(WorkingLines, ASiteAtSeaLevelIsAtZeroFeet) {
  CalculationInputs inputs;
  inputs.readings = {"100", "100", "100"};
  inputs.altitude = "0";
  const std::vector<std::string> lines = WorkingLines(inputs, Calculate(inputs));
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_NE(lines[1].find("(0 ft; "), std::string::npos) << lines[1];
}

TEST(WorkingLines, NoneForAFailedCalculation) {
  CalculationInputs inputs;
  inputs.readings = {"x", "1", "1"};
  EXPECT_TRUE(WorkingLines(inputs, Calculate(inputs)).empty());
}

}  // namespace
}  // namespace orbelin::core
