#include "core/numeric/decimal_digits.h"

#include <gtest/gtest.h>

#include "tests/numeric/extended_values.h"

namespace orbelin::numeric {
namespace {

using test::Bits;

TEST(EighteenDigitsTest, ZeroHasNoDigits) {
  const DecimalDigits zero = EighteenDigits(0.0);
  EXPECT_EQ(zero.significand, 0u);
  EXPECT_EQ(zero.exponent, 0);
}

TEST(EighteenDigitsTest, TiesAtTheEighteenthDigitGoToEven) {
  // Both exact in the extended format, 19 significant digits ending in 5.
  EXPECT_EQ(EighteenDigits(Bits(0x4037, 0xB1A2BC2EC4FFFFA0)).significand, 999999999999999992u);
  EXPECT_EQ(EighteenDigits(Bits(0x4037, 0xB1A2BC2EC4FFFFE0)).significand, 999999999999999998u);
  const DecimalDigits carried = EighteenDigits(Bits(0x403A, 0xDE0B6B3A763FFFF8));
  EXPECT_EQ(carried.significand, 100000000000000000u);
  EXPECT_EQ(carried.exponent, 19);
}

}  // namespace
}  // namespace orbelin::numeric
