#include "core/decimal_digits.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <random>

#include "number_text_reference.h"

namespace calc {
namespace {

void ExpectSameAsTheCLibrary(long double magnitude) {
  const reference::Decimal18 expected = reference::ToDecimal18(magnitude);
  const DecimalDigits digits = EighteenDigits(magnitude);
  ASSERT_EQ(digits.significand, expected.digits) << static_cast<double>(magnitude);
  ASSERT_EQ(digits.exponent, expected.exponent + 1) << static_cast<double>(magnitude);
}

TEST(EighteenDigitsTest, ZeroHasNoDigits) {
  const DecimalDigits zero = EighteenDigits(0.0L);
  EXPECT_EQ(zero.significand, 0u);
  EXPECT_EQ(zero.exponent, 0);
}

TEST(EighteenDigitsTest, PowersOfTenAndTheirNeighboursKeepTheirExponent) {
  for (int exponent = -40; exponent <= 40; ++exponent) {
    const long double power = std::pow(10.0L, exponent);
    for (const long double value :
         {power, std::nextafter(power, 0.0L), std::nextafter(power, HUGE_VALL)}) {
      ExpectSameAsTheCLibrary(value);
    }
  }
}

TEST(EighteenDigitsTest, TiesAtTheEighteenthDigitGoToEven) {
  // Both exact in a long double, 19 significant digits ending in 5.
  EXPECT_EQ(EighteenDigits(99999999999999999.25L).significand, 999999999999999992u);
  EXPECT_EQ(EighteenDigits(99999999999999999.75L).significand, 999999999999999998u);
  const DecimalDigits carried = EighteenDigits(999999999999999999.5L);
  EXPECT_EQ(carried.significand, 100000000000000000u);
  EXPECT_EQ(carried.exponent, 19);
}

// Random bit patterns over the whole extended range, subnormals included, and densely
// over the range the calculator writes.
TEST(EighteenDigitsTest, MatchesTheCLibraryOverTheExtendedRange) {
  std::mt19937_64 random(1215);
  std::uniform_int_distribution<int> anyExponent(LDBL_MIN_EXP - 64, LDBL_MAX_EXP - 1);
  std::uniform_int_distribution<int> usualExponent(-40, 64);
  for (int i = 0; i < 300000; ++i) {
    const long double mantissa = static_cast<long double>(random() | (1ULL << 63));
    const int exponent = i % 4 == 0 ? anyExponent(random) : usualExponent(random);
    ExpectSameAsTheCLibrary(std::ldexp(mantissa, exponent - 63));
  }
  ExpectSameAsTheCLibrary(LDBL_MAX);
  ExpectSameAsTheCLibrary(LDBL_TRUE_MIN);
  ExpectSameAsTheCLibrary(LDBL_MIN);
}

}  // namespace
}  // namespace calc
