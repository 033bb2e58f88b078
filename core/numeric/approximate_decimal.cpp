#include "core/numeric/approximate_decimal.h"

namespace orbelin::numeric {
namespace {

constexpr ApproximateBinary kTen{{0xA000000000000000u, 0}, -124};
// 1/10 rounded to 128 bits: 0.CCCC...CCCD x 2^-3 in binary.
constexpr ApproximateBinary kTenth{{0xCCCCCCCCCCCCCCCCu, 0xCCCCCCCCCCCCCCCDu}, -131};
constexpr ApproximateBinary kOne{{0x8000000000000000u, 0}, -127};

}  // namespace

ApproximateBinary Normalized(UInt128 nonzero, int exponent) {
  const int shift = CountLeadingZeros(nonzero);
  return {ShiftLeft(nonzero, shift), exponent - shift};
}

// The top 128 bits of the 256-bit product; the dropped bits cost at most two units of the last
// kept bit.
ApproximateBinary operator*(const ApproximateBinary& a, const ApproximateBinary& b) {
  const UInt128 highHigh = MultiplyFull(a.significand.high, b.significand.high);
  const UInt128 highLow = MultiplyFull(a.significand.high, b.significand.low);
  const UInt128 lowHigh = MultiplyFull(a.significand.low, b.significand.high);
  const UInt128 lowLow = MultiplyFull(a.significand.low, b.significand.low);
  bool carry = false;
  UInt128 middle = AddWithCarry(highLow, lowHigh, carry);
  const std::uint64_t middleCarry = carry ? 1 : 0;
  middle = AddWithCarry(middle, UInt128{0, lowLow.high}, carry);
  const UInt128 upper =
      AddWithCarry(highHigh, UInt128{middleCarry + (carry ? 1 : 0), middle.high}, carry);
  return Normalized(upper, a.exponent + b.exponent + 128);
}

ApproximateBinary PowerOfTen(int exponent) {
  ApproximateBinary base = exponent < 0 ? kTenth : kTen;
  unsigned remaining = static_cast<unsigned>(exponent < 0 ? -exponent : exponent);
  ApproximateBinary result = kOne;
  while (remaining != 0) {
    if ((remaining & 1) != 0) result = result * base;
    remaining >>= 1;
    if (remaining != 0) base = base * base;
  }
  return result;
}

}  // namespace orbelin::numeric
