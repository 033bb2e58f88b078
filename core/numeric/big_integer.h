#pragma once

#include <compare>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/numeric/uint128.h"

namespace orbelin::numeric {

// A non-negative integer of any size, with just what exact decimal-binary comparisons need:
// the conversions decide a value that lies too close to a rounding boundary by comparing
// a x 2^i x 10^j with b x 2^k x 10^l exactly.
class BigInteger {
 public:
  explicit BigInteger(UInt128 value);
  static BigInteger FromDecimalDigits(std::string_view digits);

  void MultiplyByPowerOfTwo(int exponent);
  void MultiplyByPowerOfTen(int exponent);

  friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b);
  friend bool operator==(const BigInteger& a, const BigInteger& b) = default;

 private:
  BigInteger() = default;
  void MultiplySmall(std::uint32_t factor, std::uint32_t addend = 0);
  void Trim();

  std::vector<std::uint32_t> limbs_;  // least significant first, no leading zero limbs
};

// One side of an exact comparison: integer x 2^powerOfTwo x 10^powerOfTen.
struct ScaledInteger {
  BigInteger integer;
  int powerOfTwo = 0;
  int powerOfTen = 0;
};

std::strong_ordering CompareExactly(ScaledInteger a, ScaledInteger b);

}  // namespace orbelin::numeric
