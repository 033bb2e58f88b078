#include "core/numeric/extended.h"

#include <utility>

namespace orbelin::numeric {
namespace {

constexpr std::uint64_t kHalfOfLowWord = std::uint64_t{1} << 63;

Extended SignedZero(bool negative) {
  return Extended::FromBits(negative ? Extended::kSignBit : 0, 0);
}

// Whether the 64-bit significand rounds up, given the 64 bits below it and whether anything
// nonzero lies below those: nearest, ties to even.
bool RoundsUp(std::uint64_t significand, std::uint64_t below, bool inexact) {
  if (below != kHalfOfLowWord) return below > kHalfOfLowWord;
  return inexact || (significand & 1) != 0;
}

bool MagnitudeLess(UnpackedMagnitude a, UnpackedMagnitude b) {
  return a.exponent != b.exponent ? a.exponent < b.exponent : a.significand < b.significand;
}

}  // namespace

std::optional<Extended> RoundToExtended(bool negative, UInt128 magnitude, int exponent,
                                        bool inexact) {
  if (magnitude.IsZero()) return SignedZero(negative);
  const int normalize = CountLeadingZeros(magnitude);
  magnitude = ShiftLeft(magnitude, normalize);
  exponent -= normalize;
  // The top bit now weighs 2^(exponent + 127).
  int biased = exponent + 127 + Extended::kExponentBias;
  if (biased < 1) {  // gradual underflow: keep the bits the smallest exponent still holds
    magnitude = ShiftRightSticky(magnitude, 1 - biased, inexact);
    biased = 0;
  }
  std::uint64_t significand = magnitude.high;
  if (RoundsUp(significand, magnitude.low, inexact)) {
    ++significand;
    if (significand == 0) {
      significand = Extended::kIntegerBit;
      ++biased;
    } else if (biased == 0 && significand == Extended::kIntegerBit) {
      biased = 1;  // the largest subnormal rounded up to the smallest normal
    }
  }
  if (biased > Extended::kLargestBiasedExponent) return std::nullopt;
  if (significand == 0) return SignedZero(negative);
  const int sign = negative ? Extended::kSignBit : 0;
  return Extended::FromBits(static_cast<std::uint16_t>(sign | biased), significand);
}

std::optional<Extended> Sum(Extended augend, Extended addend) {
  if (addend.IsZero()) {
    if (augend.IsZero()) return SignedZero(augend.IsNegative() && addend.IsNegative());
    return augend;
  }
  if (augend.IsZero()) return addend;
  UnpackedMagnitude larger = Unpack(augend);
  UnpackedMagnitude smaller = Unpack(addend);
  bool negative = augend.IsNegative();
  if (MagnitudeLess(larger, smaller)) {
    std::swap(larger, smaller);
    negative = addend.IsNegative();
  }
  bool inexact = false;
  const UInt128 aligned = ShiftRightSticky(UInt128{smaller.significand, 0},
                                           larger.exponent - smaller.exponent, inexact);
  const UInt128 base{larger.significand, 0};
  int exponent = larger.exponent - 64;
  if (augend.IsNegative() == addend.IsNegative()) {
    bool carry = false;
    UInt128 total = AddWithCarry(base, aligned, carry);
    if (carry) {
      total = ShiftRightSticky(total, 1, inexact);
      total.high |= kHalfOfLowWord;
      ++exponent;
    }
    return RoundToExtended(negative, total, exponent, inexact);
  }
  // A dropped tail of the subtrahend borrows one from the kept bits and stays inexact.
  UInt128 difference = Subtract(base, aligned);
  if (inexact) difference = Subtract(difference, UInt128{0, 1});
  if (difference.IsZero() && !inexact) return SignedZero(false);
  return RoundToExtended(negative, difference, exponent, inexact);
}

std::optional<Extended> Difference(Extended minuend, Extended subtrahend) {
  return Sum(minuend, subtrahend.Negated());
}

std::optional<Extended> Product(Extended multiplicand, Extended multiplier) {
  const bool negative = multiplicand.IsNegative() != multiplier.IsNegative();
  if (multiplicand.IsZero() || multiplier.IsZero()) return SignedZero(negative);
  const UnpackedMagnitude a = Unpack(multiplicand);
  const UnpackedMagnitude b = Unpack(multiplier);
  return RoundToExtended(negative, MultiplyFull(a.significand, b.significand),
                         a.exponent + b.exponent, false);
}

namespace {

// (high x 2^64 + low) / divisor for high < divisor and a divisor with its top bit set, in
// 32-bit digits (Knuth's algorithm D, two quotient digits): the quotient fits 64 bits.
std::uint64_t DivideWide(std::uint64_t high, std::uint64_t low, std::uint64_t divisor,
                         std::uint64_t& remainder) {
  constexpr std::uint64_t kDigitBase = std::uint64_t{1} << 32;
  const std::uint64_t divisorHigh = divisor >> 32;
  const std::uint64_t divisorLow = divisor & (kDigitBase - 1);
  const std::uint64_t lowDigits[2] = {low >> 32, low & (kDigitBase - 1)};
  std::uint64_t partial = high;  // the running remainder, then the next digit brought down
  std::uint64_t quotient = 0;
  for (const std::uint64_t digit : lowDigits) {
    std::uint64_t estimate = partial / divisorHigh;
    std::uint64_t estimateRemainder = partial - estimate * divisorHigh;
    while (estimateRemainder < kDigitBase &&
           (estimate >= kDigitBase || estimate * divisorLow > (estimateRemainder << 32) + digit)) {
      --estimate;
      estimateRemainder += divisorHigh;
    }
    partial = (partial << 32) + digit - estimate * divisor;  // exact modulo 2^64
    quotient = (quotient << 32) | estimate;
  }
  remainder = partial;
  return quotient;
}

}  // namespace

std::optional<Extended> Quotient(Extended numerator, Extended nonzeroDenominator) {
  const bool negative = numerator.IsNegative() != nonzeroDenominator.IsNegative();
  if (numerator.IsZero()) return SignedZero(negative);
  const UnpackedMagnitude a = Unpack(numerator);
  const UnpackedMagnitude b = Unpack(nonzeroDenominator);
  // The numerator's significand, doubled when below the divisor's, times 2^63: the quotient
  // then has its top bit set.
  const bool doubled = a.significand < b.significand;
  const std::uint64_t high = doubled ? a.significand : a.significand >> 1;
  const std::uint64_t low = doubled ? 0 : a.significand << 63;
  std::uint64_t remainder = 0;
  const std::uint64_t quotient = DivideWide(high, low, b.significand, remainder);
  // The remainder against half the divisor gives the rounding bit and whether more follows.
  const bool halfOrMore = remainder >= b.significand - remainder;
  const bool exactHalf = remainder == b.significand - remainder;
  const UInt128 magnitude{quotient, halfOrMore ? kHalfOfLowWord : 0};
  const bool inexact = remainder != 0 && !exactHalf;
  const int exponent = a.exponent - b.exponent - (doubled ? 1 : 0) - 127;
  return RoundToExtended(negative, magnitude, exponent, inexact);
}

std::optional<double> NearestDouble(Extended value) {
  constexpr int kDoubleBias = 1023;
  constexpr int kDoubleSignificandBits = 53;
  constexpr int kLowestDoubleBitExponent = 1 - kDoubleBias - (kDoubleSignificandBits - 1);
  constexpr std::uint64_t kDoubleIntegerBit = std::uint64_t{1} << (kDoubleSignificandBits - 1);
  const std::uint64_t sign = value.IsNegative() ? std::uint64_t{1} << 63 : 0;
  if (value.IsZero()) return BitCast<double>(sign);
  const UnpackedMagnitude magnitude = Unpack(value);
  // Bits to drop: down to 53 significant ones, or fewer where the result is subnormal.
  int dropped = 64 - kDoubleSignificandBits;
  if (magnitude.exponent + dropped < kLowestDoubleBitExponent) {
    dropped = kLowestDoubleBitExponent - magnitude.exponent;
  }
  bool inexact = false;
  // The kept bits land in the high word, the dropped ones at the top of the low word.
  const UInt128 split = ShiftRightSticky(UInt128{magnitude.significand, 0}, dropped, inexact);
  std::uint64_t kept = split.high;
  int exponent = magnitude.exponent + dropped;  // of the lowest kept bit
  if (RoundsUp(kept, split.low, inexact)) {
    ++kept;
    if (kept == kDoubleIntegerBit << 1) {
      kept >>= 1;
      ++exponent;
    }
  }
  if (kept == 0) return BitCast<double>(sign);
  if (kept < kDoubleIntegerBit) return BitCast<double>(sign | kept);  // subnormal
  const int biased = exponent + kDoubleBias + kDoubleSignificandBits - 1;
  if (biased >= 2047) return std::nullopt;
  const std::uint64_t fraction = kept & (kDoubleIntegerBit - 1);
  return BitCast<double>(sign | (static_cast<std::uint64_t>(biased) << 52) | fraction);
}

}  // namespace orbelin::numeric
