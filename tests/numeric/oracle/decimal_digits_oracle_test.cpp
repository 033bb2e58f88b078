// The 18 significant digits against MPFR: exact for any extended value, at the powers of ten
// and next to the ties at the eighteenth digit.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "core/numeric/decimal_digits.h"
#include "tests/numeric/extended_values.h"
#include "tests/numeric/oracle/extended_oracle.h"
#include "tests/numeric/oracle/random_extended.h"

namespace orbelin::numeric {
namespace {

using test::Bits;

void ExpectEighteenDigitsOfTheOracle(Extended value) {
  if (value.IsZero()) return;
  const oracle::Decimal18 expected = oracle::EighteenDigits(value);
  const DecimalDigits digits = EighteenDigits(value);
  ASSERT_EQ(digits.significand, expected.digits) << ::testing::PrintToString(value);
  ASSERT_EQ(digits.exponent, expected.exponent + 1) << ::testing::PrintToString(value);
}

TEST(EighteenDigitsOracle, PowersOfTenAndTheirNeighboursKeepTheirExponent) {
  for (int exponent = -4950; exponent <= 4932; ++exponent) {
    const Extended power = *oracle::Parse("1e" + std::to_string(exponent));
    ExpectEighteenDigitsOfTheOracle(power);
    if (power.BiasedExponent() > 1) {
      ExpectEighteenDigitsOfTheOracle(Bits(power.SignAndExponent(), power.Significand() - 1));
      ExpectEighteenDigitsOfTheOracle(Bits(power.SignAndExponent(), power.Significand() + 1));
    }
  }
}

// Random bit patterns over the whole range, subnormals included, and values next to the ties
// at the eighteenth digit (nineteen-digit decimals ending in 5).
TEST(EighteenDigitsOracle, MatchesOverTheExtendedRange) {
  oracle::RandomExtended random(1215);
  for (int i = 0; i < 100000; ++i) ExpectEighteenDigitsOfTheOracle(random.Any());
  std::mt19937_64 digits(99);
  for (int i = 0; i < 30000; ++i) {
    const std::string tie = std::to_string(100000000000000000u + digits() % 900000000000000000u) +
                            "5e" + std::to_string(static_cast<long>(digits() % 9800) - 4900);
    const std::optional<Extended> near = oracle::Parse(tie);
    if (!near || near->BiasedExponent() < 2) continue;
    for (const int units : {-1, 0, 1}) {
      ExpectEighteenDigitsOfTheOracle(
          Bits(near->SignAndExponent(), near->Significand() + static_cast<std::uint64_t>(units)));
    }
  }
}

}  // namespace
}  // namespace orbelin::numeric
