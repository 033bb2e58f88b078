#include "core/numeric/decimal_digits.h"

#include <optional>

#include "core/numeric/approximate_decimal.h"
#include "core/numeric/big_integer.h"
#include "core/numeric/powers.h"

namespace orbelin::numeric {
namespace {

constexpr std::uint64_t kTenToThe17 = kPowersOfTen[kSignificantDigits - 1];
constexpr std::uint64_t kTenToThe18 = kPowersOfTen[kSignificantDigits];

// 5^27 is the largest power of five below 2^63, so a 64-bit significand times it stays
// below 2^127 and the scaling below is exact.
constexpr int kMaxExactScale = kLargestPowerOfFive;

// floor(log10(2^bit)) for the bits of the extended range, from log10(2) ~ 78913 / 2^18; it may
// be one too low, which the callers correct.
int DecimalExponentEstimate(int leadingBit) {
  return static_cast<int>((static_cast<long long>(leadingBit) * 78913) >> 18);
}

DecimalDigits CarryIntoNextDecade(std::uint64_t significand, int exponent) {
  if (significand == kTenToThe18) return {kTenToThe17, exponent + 1};
  return {significand, exponent};
}

// ---- Exact integer scaling, for magnitudes from about 1E-10 to 1E18

// floor(magnitude * 10^scale), and how the dropped fraction compares with one half.
struct ScaledMagnitude {
  std::uint64_t integer;
  int droppedVersusHalf;  // -1 below, 0 exactly half, +1 above
};

// magnitude * 10^scale == significand * 5^scale * 2^(exponent + scale), done in 128 bits.
// Only magnitudes from about 1E-10 to below 10^18 < 2^60 are scaled, by 10^0 to 10^27, to an
// integer part of 18 or 19 digits: the power of two is then between 2^-69 and 2^-4, and the
// integer part fits 64 bits.
ScaledMagnitude Scale(UnpackedMagnitude value, int scale) {
  const UInt128 product =
      MultiplyFull(value.significand, kPowersOfFive[static_cast<std::size_t>(scale)]);
  const int dropped = -(value.exponent + scale);
  const UInt128 integer = ShiftRight(product, dropped);
  const UInt128 remainder = Subtract(product, ShiftLeft(integer, dropped));
  const UInt128 half = ShiftLeft(UInt128{0, 1}, dropped - 1);
  const int versusHalf = remainder < half ? -1 : (remainder == half ? 0 : 1);
  return {integer.low, versusHalf};
}

std::optional<DecimalDigits> EighteenDigitsByScaling(UnpackedMagnitude value) {
  const int estimate = DecimalExponentEstimate(value.exponent + 63) + 1;
  for (const int exponent : {estimate, estimate + 1}) {
    const int scale = kSignificantDigits - exponent;
    if (scale < 0 || scale > kMaxExactScale) return std::nullopt;
    const ScaledMagnitude scaled = Scale(value, scale);
    if (scaled.integer >= kTenToThe18) continue;
    const bool up =
        scaled.droppedVersusHalf > 0 || (scaled.droppedVersusHalf == 0 && scaled.integer % 2 == 1);
    return CarryIntoNextDecade(scaled.integer + (up ? 1 : 0), exponent);
  }
  return std::nullopt;
}

// ---- Any magnitude of the extended range: an approximation, and an exact comparison with
// the half-way point when the approximation lies too close to it

// magnitude x 10^scale, split into its integer part and its fraction's top 64 bits.
struct ApproximateScaled {
  std::uint64_t integer;
  std::uint64_t fraction;
};

ApproximateScaled ScaleApproximately(UnpackedMagnitude value, int scale) {
  const ApproximateBinary product =
      Normalized(UInt128{value.significand, 0}, value.exponent - 64) * PowerOfTen(scale);
  // The product lies below 2^61, so its integer part ends inside the high word.
  const int fractionBits = -product.exponent;
  const UInt128 integer = ShiftRight(product.significand, fractionBits);
  const UInt128 fraction = ShiftLeft(
      Subtract(product.significand, ShiftLeft(integer, fractionBits)), 128 - fractionBits);
  return {integer.low, fraction.high};
}

// Whether value x 10^scale, whose integer part is `integer`, lies above integer + 1/2.
std::strong_ordering ExactlyVersusHalfway(UnpackedMagnitude value, int scale,
                                          std::uint64_t integer) {
  return CompareExactly({BigInteger(UInt128{0, value.significand}), value.exponent + 1, scale},
                        {BigInteger(UInt128{0, integer * 2 + 1}), 0, 0});
}

DecimalDigits EighteenDigitsByApproximation(UnpackedMagnitude value) {
  constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
  // The error of the approximation, below 2^61 x 2^-110, is far below 2^-40 of a unit.
  constexpr std::uint64_t kUndecidedBand = std::uint64_t{1} << 24;
  int exponent = DecimalExponentEstimate(value.exponent + 63) + 1;
  ApproximateScaled scaled = ScaleApproximately(value, kSignificantDigits - exponent);
  // Down first, then up, never back: at an exact power of ten the approximation may fall just
  // below it either way, and its fraction then rounds it up to the power all the same.
  while (scaled.integer < kTenToThe17) {
    scaled = ScaleApproximately(value, kSignificantDigits - --exponent);
  }
  while (scaled.integer >= kTenToThe18) {
    scaled = ScaleApproximately(value, kSignificantDigits - ++exponent);
  }
  const std::uint64_t distance =
      scaled.fraction > kHalf ? scaled.fraction - kHalf : kHalf - scaled.fraction;
  bool up = scaled.fraction > kHalf;
  if (distance <= kUndecidedBand) {
    const auto versusHalf =
        ExactlyVersusHalfway(value, kSignificantDigits - exponent, scaled.integer);
    up = versusHalf > 0 || (versusHalf == 0 && scaled.integer % 2 == 1);
  }
  return CarryIntoNextDecade(scaled.integer + (up ? 1 : 0), exponent);
}

}  // namespace

DecimalDigits EighteenDigits(Extended value) {
  if (value.IsZero()) return {};
  const UnpackedMagnitude magnitude = Unpack(value);
  if (const auto digits = EighteenDigitsByScaling(magnitude)) return *digits;
  return EighteenDigitsByApproximation(magnitude);
}

}  // namespace orbelin::numeric
