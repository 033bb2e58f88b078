#include "core/numeric/decimal_parsing.h"

#include <algorithm>
#include <array>
#include <compare>
#include <cstdint>
#include <string>

#include "core/numeric/approximate_decimal.h"
#include "core/numeric/big_integer.h"
#include "core/numeric/powers.h"

namespace orbelin::numeric {
namespace {

// ---- Short texts: one correctly rounded operation

// Every integer up to 19 digits and every power of ten up to 10^27 (5^27 < 2^63) is exact in
// the extended format, so one multiplication or division of the two is correctly rounded.
constexpr int kMaxExactDigits = 19;
constexpr int kMaxExactPowerOfTen = kLargestPowerOfFive;

Extended ExactInteger(std::uint64_t integer, int powerOfTwo) {
  return *RoundToExtended(false, UInt128{0, integer}, powerOfTwo, false);
}

Extended ExactPowerOfTen(int exponent) {
  static const std::array<Extended, kMaxExactPowerOfTen + 1> powers = [] {
    std::array<Extended, kMaxExactPowerOfTen + 1> all;
    for (std::size_t n = 0; n < all.size(); ++n) {
      all[n] = ExactInteger(kPowersOfFive[n], static_cast<int>(n));
    }
    return all;
  }();
  return powers[static_cast<std::size_t>(exponent)];
}

std::optional<Extended> MagnitudeFromExactParts(std::string_view integerDigits,
                                                std::string_view fractionDigits, int exponent) {
  std::uint64_t significand = 0;
  int significantDigits = 0;
  for (const std::string_view digits : {integerDigits, fractionDigits}) {
    for (const char digit : digits) {
      if (significand == 0 && digit == '0') continue;
      if (++significantDigits > kMaxExactDigits) return std::nullopt;
      significand = significand * 10 + static_cast<std::uint64_t>(digit - '0');
    }
  }
  if (significand == 0) return Extended();
  const long long scale = exponent - static_cast<long long>(fractionDigits.size());
  if (scale > kMaxExactPowerOfTen || scale < -kMaxExactPowerOfTen) return std::nullopt;
  const Extended exact = ExactInteger(significand, 0);
  const int power = static_cast<int>(scale);
  return power >= 0 ? Product(exact, ExactPowerOfTen(power))
                    : Quotient(exact, ExactPowerOfTen(-power));
}

// ---- Any text: an approximation, decided exactly when it lies near a rounding boundary

// The most significand digits a rounding can depend on: the half-way points between extended
// values have at most about 11,500 significant digits, so digits beyond this many only count
// as "something nonzero follows".
constexpr std::size_t kDigitsKept = 20000;
// Past these decimal exponents a number is beyond the extended range (about 1.19E4932), or
// below half its smallest subnormal (about 3.65E-4951).
constexpr long long kLargestDecade = 4933;
constexpr long long kSmallestDecade = -4951;
constexpr std::size_t kApproximatedDigits = 38;  // below 2^128

// digits x 10^scale, with no leading or trailing zero in digits.
struct DecimalNumber {
  std::string digits;
  long long scale;
};

DecimalNumber Significant(std::string_view integerDigits, std::string_view fractionDigits,
                          int exponent) {
  DecimalNumber number{std::string(integerDigits) + std::string(fractionDigits),
                       exponent - static_cast<long long>(fractionDigits.size())};
  number.digits.erase(0, std::min(number.digits.find_first_not_of('0'), number.digits.size()));
  const std::size_t last = number.digits.find_last_not_of('0');
  number.scale += static_cast<long long>(number.digits.size() - (last + 1));
  number.digits.erase(last + 1);
  if (number.digits.size() > kDigitsKept + 1) {
    number.scale += static_cast<long long>(number.digits.size() - (kDigitsKept + 1));
    number.digits.resize(kDigitsKept);
    number.digits.push_back('1');
  }
  return number;
}

UInt128 LeadingDigits(std::string_view digits) {
  UInt128 value;
  for (const char digit : digits.substr(0, kApproximatedDigits)) {
    const UInt128 low = MultiplyFull(value.low, 10);
    bool carry = false;
    value = AddWithCarry(UInt128{value.high * 10 + low.high, low.low},
                         UInt128{0, static_cast<std::uint64_t>(digit - '0')}, carry);
  }
  return value;
}

// The approximation moved by its error bound, down or up.
std::optional<Extended> RoundedBound(const ApproximateBinary& approximation, bool up) {
  const UInt128 error = ShiftRight(approximation.significand, kApproximationErrorBits);
  if (!up)
    return RoundToExtended(false, Subtract(approximation.significand, error),
                           approximation.exponent, false);
  bool carry = false;
  UInt128 bound = AddWithCarry(approximation.significand, error, carry);
  if (!carry) return RoundToExtended(false, bound, approximation.exponent, false);
  bound = ShiftRight(bound, 1);
  bound.high |= std::uint64_t{1} << 63;
  return RoundToExtended(false, bound, approximation.exponent + 1, false);
}

// Picks between two neighbouring extended values (the upper one empty when beyond the range)
// by comparing the exact decimal with the point half-way between them.
std::optional<Extended> NearerOfNeighbours(const DecimalNumber& number, Extended lower,
                                           const std::optional<Extended>& upper) {
  const std::uint64_t significand = lower.Significand();
  const int biased = lower.BiasedExponent();
  const int lowestBit = biased == 0 ? kLowestBitExponent : biased - Extended::kExponentBias - 63;
  const UInt128 halfwayOdd{significand >> 63, (significand << 1) | 1};
  const std::strong_ordering versusHalfway = CompareExactly(
      {BigInteger::FromDecimalDigits(number.digits), 0, static_cast<int>(number.scale)},
      {BigInteger(halfwayOdd), lowestBit - 1, 0});
  if (versusHalfway < 0) return lower;
  if (versusHalfway > 0) return upper;
  return significand % 2 == 0 ? std::optional(lower) : upper;
}

std::optional<Extended> MagnitudeFromAnyParts(std::string_view integerDigits,
                                              std::string_view fractionDigits, int exponent) {
  const DecimalNumber number = Significant(integerDigits, fractionDigits, exponent);
  if (number.digits.empty()) return Extended();
  const long long decade = static_cast<long long>(number.digits.size()) + number.scale;
  if (decade > kLargestDecade) return std::nullopt;
  if (decade < kSmallestDecade) return Extended();
  const std::size_t approximated = std::min(number.digits.size(), kApproximatedDigits);
  const long long unapproximated = static_cast<long long>(number.digits.size() - approximated);
  const ApproximateBinary approximation =
      Normalized(LeadingDigits(number.digits), 0) *
      PowerOfTen(static_cast<int>(number.scale + unapproximated));
  const std::optional<Extended> lower = RoundedBound(approximation, false);
  const std::optional<Extended> upper = RoundedBound(approximation, true);
  if (Identical(lower, upper)) return lower;
  return NearerOfNeighbours(number, *lower, upper);
}

}  // namespace

std::optional<Extended> NearestExtended(std::string_view integerDigits,
                                        std::string_view fractionDigits, int exponent) {
  if (const auto exact = MagnitudeFromExactParts(integerDigits, fractionDigits, exponent)) {
    return exact;
  }
  return MagnitudeFromAnyParts(integerDigits, fractionDigits, exponent);
}

}  // namespace orbelin::numeric
