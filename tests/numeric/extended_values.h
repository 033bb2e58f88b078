#pragma once

// Extended values for the tests, written as their bits so that no compiler's long double takes
// part, and printed as bits and an approximate decimal in failure messages.

#include <cstdint>
#include <iomanip>
#include <ostream>

#include "core/numeric/extended.h"

namespace orbelin::numeric {

// Found by GoogleTest through the argument's namespace.
inline void PrintTo(Extended value, std::ostream* out) {
  const std::optional<double> nearest = NearestDouble(value);
  *out << "Extended(0x" << std::hex << std::uppercase << std::setfill('0') << std::setw(4)
       << value.SignAndExponent() << ", 0x" << std::setw(16) << value.Significand() << std::dec
       << std::nouppercase << std::setfill(' ') << ")";
  if (nearest) *out << " ~ " << std::setprecision(21) << *nearest;
}

}  // namespace orbelin::numeric

namespace orbelin::test {

using numeric::Extended;

constexpr Extended Bits(std::uint16_t signAndExponent, std::uint64_t significand) {
  return Extended::FromBits(signAndExponent, significand);
}

inline constexpr Extended kLargestExtended = Bits(0x7FFE, 0xFFFFFFFFFFFFFFFF);
inline constexpr Extended kSmallestNormalExtended = Bits(0x0001, 0x8000000000000000);
inline constexpr Extended kSmallestSubnormalExtended = Bits(0x0000, 0x0000000000000001);

// x + n units in the last place, n small, for a positive normal x within its binade.
constexpr Extended UnitsAbove(Extended x, int units) {
  return Bits(x.SignAndExponent(), x.Significand() + static_cast<std::uint64_t>(units));
}

// The same bits: +0 and -0 differ, which operator== does not tell.
inline bool SameBits(Extended a, Extended b) {
  return a.SignAndExponent() == b.SignAndExponent() && a.Significand() == b.Significand();
}

}  // namespace orbelin::test
