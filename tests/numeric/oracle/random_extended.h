#pragma once

// Random extended operands for the oracle tests: everywhere in the range, and concentrated where
// rounding goes wrong first (subnormals, the edges of the range, the numbers the calculator
// sees).

#include <cstdint>
#include <random>

#include "core/numeric/extended.h"

namespace orbelin::oracle {

using numeric::Extended;

class RandomExtended {
 public:
  explicit RandomExtended(std::uint64_t seed) : random_(seed) {}

  std::uint64_t Bits() { return random_(); }
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  // A value with a random significand, sign and biased exponent between low and high; a biased
  // exponent of 0 gives a subnormal.
  Extended WithExponent(int low, int high) {
    const int biased = Between(low, high);
    std::uint64_t significand = Significand();
    if (biased == 0) significand >>= Between(1, 63);
    const int sign = (random_() & 1) != 0 ? Extended::kSignBit : 0;
    return Extended::FromBits(static_cast<std::uint16_t>(sign | biased), significand);
  }

  // One of the kinds of operand, in turn.
  Extended Any() {
    switch (Between(0, 5)) {
      case 0:
        return WithExponent(0, Extended::kLargestBiasedExponent);
      case 1:
        return WithExponent(0, 0);
      case 2:
        return WithExponent(1, 130);
      case 3:
        return WithExponent(Extended::kLargestBiasedExponent - 130,
                            Extended::kLargestBiasedExponent);
      default:
        return WithExponent(Extended::kExponentBias - 70, Extended::kExponentBias + 70);
    }
  }

 private:
  // Random bits, often with long runs of ones or zeros at the bottom, where ties and
  // cancellations hide.
  std::uint64_t Significand() {
    std::uint64_t bits = random_() | Extended::kIntegerBit;
    switch (Between(0, 3)) {
      case 0:
        return bits & ~((std::uint64_t{1} << Between(1, 62)) - 1);
      case 1:
        return bits | ((std::uint64_t{1} << Between(1, 62)) - 1);
      default:
        return bits;
    }
  }

  std::mt19937_64 random_;
};

}  // namespace orbelin::oracle
