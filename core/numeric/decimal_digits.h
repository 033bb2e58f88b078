#pragma once

#include <cstdint>

#include "core/numeric/extended.h"
#include "core/numeric/powers.h"

namespace orbelin::numeric {

// A positive number rounded to 18 significant decimal digits: 0.d1d2...d18 x 10^exponent,
// with significand = d1d2...d18 in [10^17, 10^18). Zero has significand 0 and exponent 0.
struct DecimalDigits {
  std::uint64_t significand = 0;
  int exponent = 0;
};

inline constexpr int kSignificantDigits = 18;

// 10^0 to 10^18: the places of a significand and its bounds.
inline constexpr auto kPowersOfTen = PowersOf<std::uint64_t, kSignificantDigits + 1>(10);

// The exact decimal expansion of the magnitude of value rounded to 18 significant digits,
// ties to even.
DecimalDigits EighteenDigits(Extended value);

}  // namespace orbelin::numeric
