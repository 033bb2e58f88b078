#pragma once

#include <array>
#include <cstddef>

namespace orbelin::numeric {

// base^0, base^1, ... base^(Count - 1), worked out at compile time.
template <typename Number, std::size_t Count>
constexpr std::array<Number, Count> PowersOf(Number base) {
  std::array<Number, Count> powers{};
  powers[0] = 1;
  for (std::size_t i = 1; i < Count; ++i) powers[i] = powers[i - 1] * base;
  return powers;
}

}  // namespace orbelin::numeric
