#include "decimal_digits.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "c_locale.h"

namespace calc {
namespace {

__extension__ typedef unsigned __int128 UInt128;

constexpr std::uint64_t kTenToThe17 = kPowersOfTen[kSignificantDigits - 1];
constexpr std::uint64_t kTenToThe18 = kPowersOfTen[kSignificantDigits];
constexpr double kLog10Of2 = 0.30102999566398119521;

// 5^27 is the largest power of five below 2^63, so a 64-bit mantissa times it stays
// below 2^127 and the scaling below is exact.
constexpr int kMaxExactScale = 27;
constexpr auto kPowersOfFive = PowersOf<std::uint64_t, kMaxExactScale + 1>(5);

// magnitude == mantissa * 2^binaryExponent exactly, with the mantissa's top bit set.
struct BinaryFloat {
  std::uint64_t mantissa;
  int binaryExponent;
};

BinaryFloat Decompose(long double magnitude) {
  int exponent = 0;
  const long double fraction = std::frexp(magnitude, &exponent);
  return {static_cast<std::uint64_t>(std::ldexp(fraction, 64)), exponent - 64};
}

// floor(magnitude * 10^scale), and how the dropped fraction compares with one half.
struct ScaledMagnitude {
  std::uint64_t integer;
  int droppedVersusHalf;  // -1 below, 0 exactly half, +1 above
};

// magnitude * 10^scale == mantissa * 5^scale * 2^(binaryExponent + scale), done in 128
// bits. Only magnitudes from about 1E-10 to below 10^18 < 2^60 are scaled, by 10^0 to 10^27,
// to an integer part of 18 or 19 digits: the power of two is then always between 2^-69 and
// 2^-4, and the integer part fits 64 bits.
ScaledMagnitude Scale(BinaryFloat value, int scale) {
  const UInt128 product = static_cast<UInt128>(value.mantissa) * kPowersOfFive[scale];
  const int dropped = -(value.binaryExponent + scale);
  const UInt128 integer = product >> dropped;
  const UInt128 remainder = product - (integer << dropped);
  const UInt128 half = static_cast<UInt128>(1) << (dropped - 1);
  const int versusHalf = remainder < half ? -1 : (remainder == half ? 0 : 1);
  return {static_cast<std::uint64_t>(integer), versusHalf};
}

DecimalDigits RoundToEven(ScaledMagnitude scaled, int exponent) {
  std::uint64_t significand = scaled.integer;
  if (scaled.droppedVersusHalf > 0 || (scaled.droppedVersusHalf == 0 && significand % 2 == 1)) {
    ++significand;
  }
  if (significand == kTenToThe18) return {kTenToThe17, exponent + 1};
  return {significand, exponent};
}

// Exact integer scaling for magnitudes from about 1E-10 to 1E18, the numbers the
// calculator writes; empty outside that range.
std::optional<DecimalDigits> EighteenDigitsByScaling(long double magnitude) {
  const BinaryFloat value = Decompose(magnitude);
  // magnitude lies in [2^(b-1), 2^b) with b = binaryExponent + 64, so its decimal
  // exponent is this estimate or the next one.
  const int estimate = static_cast<int>(std::floor((value.binaryExponent + 63) * kLog10Of2)) + 1;
  for (const int exponent : {estimate, estimate + 1}) {
    const int scale = kSignificantDigits - exponent;
    if (scale < 0 || scale > kMaxExactScale) return std::nullopt;
    const ScaledMagnitude scaled = Scale(value, scale);
    if (scaled.integer < kTenToThe18) return RoundToEven(scaled, exponent);
  }
  return std::nullopt;
}

// The C library's exact conversion, for the whole extended range.
DecimalDigits EighteenDigitsByPrintf(long double magnitude) {
  // "d.ddddddddddddddddde+x": the first digit, the point, 17 digits, 'e', the exponent.
  char text[48];
  {
    const ScopedClassicLocale classic;
    std::snprintf(text, sizeof text, "%.17Le", magnitude);
  }
  std::uint64_t significand = static_cast<std::uint64_t>(text[0] - '0');
  for (int i = 2; i <= kSignificantDigits; ++i) {
    significand = significand * 10 + static_cast<std::uint64_t>(text[i] - '0');
  }
  return {significand, std::atoi(text + kSignificantDigits + 2) + 1};
}

}  // namespace

DecimalDigits EighteenDigits(long double magnitude) {
  if (magnitude == 0) return {};
  if (const auto digits = EighteenDigitsByScaling(magnitude)) return *digits;
  return EighteenDigitsByPrintf(magnitude);
}

}  // namespace calc
