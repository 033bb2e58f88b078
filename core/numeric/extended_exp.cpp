// e^x correctly rounded in the extended format. e^x = 2^k x e^r with r = x - k ln 2 in
// [0, ln 2); e^r comes from a short Taylor series of r / 2^12, squared twelve times, all in
// fixed point well beyond the 64 bits kept. If the result lies too close to a rounding
// boundary for the error bound of that precision to decide it, the whole evaluation runs again
// at a higher precision (Ziv's strategy).

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/numeric/extended.h"
#include "core/numeric/fixed_point.h"

namespace orbelin::numeric {
namespace {

// ln 2 truncated to 512 fraction bits.
constexpr std::array<std::uint64_t, 8> kLn2Fraction{
    0xb17217f7d1cf79abu, 0xc9e3b39803f2f6afu, 0x40f343267298b62du, 0x8a0d175b8baafa2bu,
    0xe7b876206debac98u, 0x559552fb4afa1b10u, 0xed2eae35c1382144u, 0x27573b291169b825u};

constexpr double kInverseLn2 = 1.4426950408889634;
constexpr int kSquarings = 12;
// Below 2^-65 in magnitude, e^x rounds to 1; from 2^14 up it overflows or rounds to 0.
constexpr int kSmallestDecidingBit = -65;
constexpr int kLargestBit = 14;

template <std::size_t Words>
constexpr Fixed<Words> Ln2() {
  Fixed<Words> value;
  for (std::size_t i = 1; i < Words; ++i) value.word[i] = kLn2Fraction[i - 1];
  return value;
}

// |x| exactly, for 2^-65 <= |x| < 2^14: its bits fit one integer and two fraction words.
template <std::size_t Words>
Fixed<Words> FixedOf(UnpackedMagnitude x) {
  Fixed<Words> value;
  const int lowest = x.exponent + Fixed<Words>::kFractionBits;  // bit position from the bottom
  for (int bit = 0; bit < 64; ++bit) {
    if (((x.significand >> bit) & 1) == 0) continue;
    const int position = lowest + bit;
    value.word[Words - 1 - static_cast<std::size_t>(position / 64)] |= std::uint64_t{1}
                                                                       << (position % 64);
  }
  return value;
}

// x = k ln 2 + r with r in [0, ln 2).
template <std::size_t Words>
struct Reduced {
  int k;
  Fixed<Words> r;
};

template <std::size_t Words>
Reduced<Words> Reduce(Extended x) {
  const Fixed<Words> ln2 = Ln2<Words>();
  const Fixed<Words> magnitude = FixedOf<Words>(Unpack(x));
  // A first guess from doubles, then exact corrections in fixed point.
  const double guess = *NearestDouble(x.Magnitude()) * kInverseLn2;
  auto k = static_cast<std::uint64_t>(guess);
  while (k > 0 && magnitude < MultiplySmall(ln2, k)) --k;
  while (!(magnitude < MultiplySmall(ln2, k + 1))) ++k;
  const Fixed<Words> r = magnitude - MultiplySmall(ln2, k);
  const int whole = static_cast<int>(k);
  if (!x.IsNegative()) return {whole, r};
  if (r.IsZero()) return {-whole, r};
  return {-whole - 1, ln2 - r};
}

// e^r for r in [0, ln 2), within about 2^20 units of the last fraction bit.
template <std::size_t Words>
Fixed<Words> ExpOfReduced(const Fixed<Words>& r) {
  const Fixed<Words> t = ShiftRight(r, kSquarings);
  const Fixed<Words> one = Fixed<Words>::Integer(1);
  Fixed<Words> sum = one + t;
  Fixed<Words> term = t;
  for (std::uint32_t n = 2; !term.IsZero(); ++n) {
    term = DivideSmall(term * t, n);
    sum = sum + term;
  }
  for (int i = 0; i < kSquarings; ++i) sum = sum * sum;
  return sum;
}

// y x 2^k rounded to the extended format.
template <std::size_t Words>
std::optional<Extended> Round(const Fixed<Words>& y, int k) {
  bool inexact = false;
  for (std::size_t i = 2; i < Words; ++i) inexact = inexact || y.word[i] != 0;
  return RoundToExtended(false, UInt128{y.word[0], y.word[1]}, k - 64, inexact);
}

// The rounded e^x at one precision, and whether its error bound allows no other rounding.
struct Evaluation {
  std::optional<Extended> nearest;  // empty: beyond the extended range
  bool decided;
};

template <std::size_t Words>
Evaluation ExpAtPrecision(Extended x) {
  const Reduced<Words> reduced = Reduce<Words>(x);
  const Fixed<Words> y = ExpOfReduced(reduced.r);
  const Fixed<Words> errorBound = Fixed<Words>::PowerOfHalf(Fixed<Words>::kFractionBits - 24);
  const bool decided =
      Identical(Round(y - errorBound, reduced.k), Round(y + errorBound, reduced.k));
  return {Round(y, reduced.k), decided};
}

}  // namespace

std::optional<Extended> Exponential(Extended exponent) {
  const Extended one(1.0);
  if (exponent.IsZero()) return one;
  const int leadingBit = Unpack(exponent).exponent + 63;
  if (leadingBit < kSmallestDecidingBit) return one;
  if (leadingBit >= kLargestBit) {
    if (exponent.IsNegative()) return Extended();
    return std::nullopt;
  }
  if (const Evaluation first = ExpAtPrecision<3>(exponent); first.decided) return first.nearest;
  if (const Evaluation second = ExpAtPrecision<5>(exponent); second.decided) {
    return second.nearest;
  }
  // 512 bits leave no extended argument undecided.
  return ExpAtPrecision<9>(exponent).nearest;
}

}  // namespace orbelin::numeric
