#pragma once

#include <bit>
#include <compare>
#include <cstdint>
#include <optional>

#include "core/numeric/uint128.h"

namespace orbelin::numeric {

// std::bit_cast, or the compiler built-in it is made of where the standard library lacks it
// (emscripten's libc++).
template <typename To, typename From>
constexpr To BitCast(const From& from) {
#ifdef __cpp_lib_bit_cast
  return std::bit_cast<To>(from);
#else
  return __builtin_bit_cast(To, from);
#endif
}

// A number in the 80-bit extended binary format: a sign, a 15-bit biased exponent and a 64-bit
// significand with an explicit integer bit, with that format's range (about 3.65E-4951 to
// 1.19E4932) and its gradual underflow. Every operation on them is defined bit for bit here,
// never by the compiler's or the processor's own long double, so the digits are the same
// everywhere.
//
// The type holds finite numbers only: a result beyond the range is reported by the operation
// that would produce it, so no infinity or NaN can ever be kept.
class Extended {
 public:
  static constexpr int kExponentBias = 16383;
  static constexpr int kLargestBiasedExponent = 32766;
  static constexpr std::uint16_t kSignBit = 0x8000;
  static constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

  constexpr Extended() = default;
  // Every double is exactly an extended value.
  constexpr Extended(double value);  // NOLINT(google-explicit-constructor): exact widening

  // The x87 layout: sign in bit 15 of the first field, biased exponent below it. A biased
  // exponent of 0 is a subnormal (or zero) whose integer bit is clear.
  static constexpr Extended FromBits(std::uint16_t signAndExponent, std::uint64_t significand) {
    Extended value;
    value.signAndExponent_ = signAndExponent;
    value.significand_ = significand;
    return value;
  }

  constexpr std::uint16_t SignAndExponent() const { return signAndExponent_; }
  constexpr std::uint64_t Significand() const { return significand_; }
  constexpr int BiasedExponent() const { return signAndExponent_ & ~kSignBit; }
  constexpr bool IsNegative() const { return (signAndExponent_ & kSignBit) != 0; }
  constexpr bool IsZero() const { return significand_ == 0; }

  constexpr Extended Negated() const {
    return FromBits(static_cast<std::uint16_t>(signAndExponent_ ^ kSignBit), significand_);
  }
  constexpr Extended operator-() const { return Negated(); }
  constexpr Extended Magnitude() const {
    return FromBits(static_cast<std::uint16_t>(signAndExponent_ & ~kSignBit), significand_);
  }

  // Numeric comparison: +0 equals -0.
  friend constexpr bool operator==(Extended a, Extended b) { return a.Compare(b) == 0; }
  friend constexpr std::strong_ordering operator<=>(Extended a, Extended b) {
    return a.Compare(b) <=> 0;
  }

 private:
  constexpr int Compare(Extended other) const;

  std::uint16_t signAndExponent_ = 0;
  std::uint64_t significand_ = 0;
};

// A nonzero magnitude as significand x 2^exponent with the significand's top bit set.
struct UnpackedMagnitude {
  std::uint64_t significand;
  int exponent;
};

// Exponent of the lowest significand bit of subnormals and of the smallest normal binade.
inline constexpr int kLowestBitExponent = 1 - Extended::kExponentBias - 63;

constexpr UnpackedMagnitude Unpack(Extended nonzero) {
  const int biased = nonzero.BiasedExponent();
  const std::uint64_t significand = nonzero.Significand();
  const int normalize = std::countl_zero(significand);
  const int lowestBitExponent =
      biased == 0 ? kLowestBitExponent : biased - Extended::kExponentBias - 63;
  return {significand << normalize, lowestBitExponent - normalize};
}

// (magnitude + a fraction of its last bit if `inexact`) x 2^exponent, rounded to the nearest
// extended value, ties to even, with the sign given; empty beyond the extended range.
std::optional<Extended> RoundToExtended(bool negative, UInt128 magnitude, int exponent,
                                        bool inexact);

// The correctly rounded results (nearest, ties to even); empty when the result lies beyond the
// extended range. Tiny results become subnormal or zero.
std::optional<Extended> Sum(Extended augend, Extended addend);
std::optional<Extended> Difference(Extended minuend, Extended subtrahend);
std::optional<Extended> Product(Extended multiplicand, Extended multiplier);
// The divisor must not be zero.
std::optional<Extended> Quotient(Extended numerator, Extended nonzeroDenominator);
// e^exponent.
std::optional<Extended> Exponential(Extended exponent);

// The nearest double, ties to even, subnormal or zero below the double range; empty beyond it.
std::optional<double> NearestDouble(Extended value);

// Whether two results are the same to the bit (+0 and -0 differ, which operator== does not
// tell), or both empty.
constexpr bool Identical(const std::optional<Extended>& a, const std::optional<Extended>& b) {
  if (!a || !b) return !a && !b;
  return a->SignAndExponent() == b->SignAndExponent() && a->Significand() == b->Significand();
}

// ---- Definitions of the constexpr members

constexpr Extended::Extended(double value) {
  constexpr int kDoubleBias = 1023;
  constexpr int kDoubleFractionBits = 52;
  const auto bits = BitCast<std::uint64_t>(value);
  const bool negative = (bits >> 63) != 0;
  const int biased = static_cast<int>((bits >> kDoubleFractionBits) & 0x7FF);
  std::uint64_t fraction = bits & ((std::uint64_t{1} << kDoubleFractionBits) - 1);
  const std::uint16_t sign = negative ? kSignBit : 0;
  if (biased == 0 && fraction == 0) {
    signAndExponent_ = sign;
    return;
  }
  int exponent = biased - kDoubleBias;  // of the leading bit
  if (biased == 0) {
    const int normalize = std::countl_zero(fraction) - (63 - kDoubleFractionBits);
    fraction <<= normalize;
    exponent = 1 - kDoubleBias - normalize;
  } else {
    fraction |= std::uint64_t{1} << kDoubleFractionBits;
  }
  signAndExponent_ = static_cast<std::uint16_t>(sign | (exponent + kExponentBias));
  significand_ = fraction << (63 - kDoubleFractionBits);
}

constexpr int Extended::Compare(Extended other) const {
  if (IsZero() && other.IsZero()) return 0;
  if (IsNegative() != other.IsNegative()) return IsNegative() ? -1 : 1;
  const int byMagnitude =
      BiasedExponent() != other.BiasedExponent()
          ? (BiasedExponent() < other.BiasedExponent() ? -1 : 1)
          : (significand_ == other.significand_ ? 0 : (significand_ < other.significand_ ? -1 : 1));
  return IsNegative() ? -byMagnitude : byMagnitude;
}

}  // namespace orbelin::numeric
