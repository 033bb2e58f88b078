#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace orbelin::numeric {

// base^0, base^1, ... base^(Count - 1), worked out at compile time.
template <typename Number, std::size_t Count>
constexpr std::array<Number, Count> PowersOf(Number base) {
  std::array<Number, Count> powers{};
  powers[0] = 1;
  for (std::size_t i = 1; i < Count; ++i) powers[i] = powers[i - 1] * base;
  return powers;
}

// 5^0 to 5^27: 5^27 is the largest power of five below 2^63, so each one times a 64-bit
// significand fits 127 bits, and each one times 2^n is exact in the extended format.
inline constexpr int kLargestPowerOfFive = 27;
inline constexpr auto kPowersOfFive = PowersOf<std::uint64_t, kLargestPowerOfFive + 1>(5);

}  // namespace orbelin::numeric
