// The calculation's factors against the same steps done by MPFR, each rounded to the extended
// format and stored as a double where the calculation stores: every whole meter from 0 to
// 10,000 and every cranking speed from 0 to 10,000 rpm under both laws, and the constants of the
// laws against the decimals they stand for.

#include <gtest/gtest.h>

#include <string>

#include "core/calculation/altitude_conversion.h"
#include "core/calculation/calculation.h"
#include "core/tables/empirical_laws.h"
#include "core/text/number_text.h"
#include "tests/numeric/extended_values.h"
#include "tests/numeric/oracle/extended_oracle.h"

namespace orbelin::core {
namespace {

using test::SameBits;

Extended Decimal(const char* classicText) {
  return *oracle::Parse(classicText);
}

double StoredByOracle(const std::optional<Extended>& value) {
  return *oracle::Store(*value);
}

TEST(LawConstants, EachIsTheParseOfItsDecimal) {
  const struct {
    Extended constant;
    const char* text;
  } constants[] = {
      {laws::kFeetPerMeter, "3.2808399"},       {laws::kAltitudeRatePerFoot, "-4.35184E-5"},
      {laws::kAltitudeScale, "5.983051463"},    {laws::kAltitudeReference, "5.9"},
      {laws::kSpeedLawA.Slope, "0.017455"},     {laws::kSpeedLawA.Intercept, "1.609091"},
      {laws::kSpeedLawA.Reference, "5.9"},      {laws::kSpeedLawB.Slope, "0.019955"},
      {laws::kSpeedLawB.Intercept, "3.493182"}, {laws::kSpeedLawB.Reference, "8.5"},
      {kDisplayFeetPerMeter, "3.28084"},
  };
  for (const auto& [constant, text] : constants) {
    EXPECT_TRUE(SameBits(constant, ParseNumber(text, '.'))) << text;
    EXPECT_TRUE(SameBits(constant, Decimal(text))) << text;
  }
}

// The stored values of a calculation of 5, 5 and 5 PSI at the given altitude and speed.
TCompensationState StoredAt(const std::string& meters, const std::string& rpm, int engine = -1) {
  CalculationInputs inputs;
  inputs.readings = {"5", "5", "5"};
  inputs.altitude = meters;
  inputs.rpm = rpm;
  inputs.engine = engine;
  const CalculationOutcome outcome = Calculate(inputs);
  EXPECT_FALSE(outcome.Failed()) << outcome.failure->message;
  return outcome.state;
}

TEST(CalculationOracle, AltitudeFactorForEveryWholeMeter) {
  const Extended feetPerMeter = Decimal("3.2808399");
  const Extended rate = Decimal("-4.35184E-5");
  const Extended scale = Decimal("5.983051463");
  const Extended reference = Decimal("5.9");
  for (int meters = 0; meters <= 10000; ++meters) {
    const TCompensationState stored = StoredAt(std::to_string(meters), "250");
    const double feet = StoredByOracle(oracle::Product(feetPerMeter, Extended(meters)));
    double factor = StoredByOracle(oracle::Exponential(*oracle::Product(rate, feet)));
    factor = StoredByOracle(oracle::Quotient(*oracle::Product(scale, factor), reference));
    factor = StoredByOracle(oracle::Quotient(1.0, factor));
    ASSERT_EQ(stored.Altitude, feet) << meters << " m";
    ASSERT_EQ(stored.AltitudeFactor, factor) << meters << " m";
  }
}

TEST(CalculationOracle, SpeedFactorForEveryCrankingSpeedUnderBothLaws) {
  const struct {
    int engineRow;
    const char* slope;
    const char* intercept;
    const char* reference;
  } laws[] = {{0, "0.017455", "1.609091", "5.9"}, {9, "0.019955", "3.493182", "8.5"}};
  for (const auto& law : laws) {
    for (int rpm = 0; rpm <= 10000; ++rpm) {
      const TCompensationState stored = StoredAt("300", std::to_string(rpm), law.engineRow);
      const auto linear =
          oracle::Sum(*oracle::Product(Decimal(law.slope), Extended(rpm)), Decimal(law.intercept));
      double factor = StoredByOracle(oracle::Quotient(*linear, Decimal(law.reference)));
      factor = StoredByOracle(oracle::Quotient(1.0, factor));
      ASSERT_EQ(stored.SpeedFactor, factor) << rpm << " rpm, row " << law.engineRow;
    }
  }
}

}  // namespace
}  // namespace orbelin::core
