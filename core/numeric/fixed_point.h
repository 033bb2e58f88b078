#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>

#include "core/numeric/uint128.h"

namespace orbelin::numeric {

// A non-negative fixed-point number of `Words` 64-bit words: word 0 is the integer part, word i
// weighs 2^(-64 i). The exponential works in these, exact in additions and truncating in
// multiplications and divisions, at a precision it chooses by the number of words.
template <std::size_t Words>
struct Fixed {
  static constexpr int kFractionBits = 64 * static_cast<int>(Words - 1);
  std::array<std::uint64_t, Words> word{};

  static constexpr Fixed Integer(std::uint64_t integer) {
    Fixed value;
    value.word[0] = integer;
    return value;
  }

  // 2^-bit for a bit between 0 and kFractionBits.
  static constexpr Fixed PowerOfHalf(int bit) {
    Fixed value;
    const int index = (bit + 63) / 64;
    value.word[static_cast<std::size_t>(index)] = std::uint64_t{1} << (64 * index - bit);
    return value;
  }

  constexpr bool IsZero() const {
    for (const std::uint64_t each : word) {
      if (each != 0) return false;
    }
    return true;
  }

  // Word by word from the integer part, without std::array's <=> (missing in emscripten's
  // libc++).
  friend constexpr std::strong_ordering operator<=>(const Fixed& a, const Fixed& b) {
    for (std::size_t i = 0; i < Words; ++i) {
      if (a.word[i] != b.word[i]) return a.word[i] <=> b.word[i];
    }
    return std::strong_ordering::equal;
  }
  friend constexpr bool operator==(const Fixed&, const Fixed&) = default;
};

template <std::size_t Words>
constexpr Fixed<Words> operator+(Fixed<Words> a, const Fixed<Words>& b) {
  std::uint64_t carry = 0;
  for (std::size_t i = Words; i-- > 0;) {
    const std::uint64_t partial = a.word[i] + carry;
    const std::uint64_t sum = partial + b.word[i];
    carry = (partial < carry || sum < partial) ? 1 : 0;
    a.word[i] = sum;
  }
  return a;
}

// a - b for a >= b.
template <std::size_t Words>
constexpr Fixed<Words> operator-(Fixed<Words> a, const Fixed<Words>& b) {
  std::uint64_t borrow = 0;
  for (std::size_t i = Words; i-- > 0;) {
    const std::uint64_t subtrahend = b.word[i] + borrow;
    const std::uint64_t nextBorrow = (subtrahend < borrow || a.word[i] < subtrahend) ? 1 : 0;
    a.word[i] -= subtrahend;
    borrow = nextBorrow;
  }
  return a;
}

// a x b, truncated below the last word. The integer part of the product must fit one word.
template <std::size_t Words>
constexpr Fixed<Words> operator*(const Fixed<Words>& a, const Fixed<Words>& b) {
  // Column c holds the words of weight 2^(-64 (c - 1)); column 0 is the integer part's carry.
  std::array<std::uint64_t, 2 * Words + 1> columns{};
  const auto addAt = [&columns](std::size_t column, std::uint64_t addend) {
    while (addend != 0) {
      columns[column] += addend;
      addend = columns[column] < addend ? 1 : 0;
      if (column-- == 0) break;
    }
  };
  for (std::size_t i = 0; i < Words; ++i) {
    if (a.word[i] == 0) continue;
    for (std::size_t j = 0; i + j < Words + 1 && j < Words; ++j) {
      const UInt128 product = MultiplyFull(a.word[i], b.word[j]);
      addAt(i + j + 1, product.low);
      addAt(i + j, product.high);
    }
  }
  Fixed<Words> result;
  for (std::size_t i = 0; i < Words; ++i) result.word[i] = columns[i + 1];
  return result;
}

// a x factor, for a product whose integer part fits one word.
template <std::size_t Words>
constexpr Fixed<Words> MultiplySmall(Fixed<Words> a, std::uint64_t factor) {
  std::uint64_t carry = 0;
  for (std::size_t i = Words; i-- > 0;) {
    const UInt128 product = MultiplyFull(a.word[i], factor);
    a.word[i] = product.low + carry;
    carry = product.high + (a.word[i] < carry ? 1 : 0);
  }
  return a;
}

// a / divisor, truncated, for a divisor below 2^32.
template <std::size_t Words>
constexpr Fixed<Words> DivideSmall(Fixed<Words> a, std::uint32_t divisor) {
  std::uint64_t remainder = 0;
  for (std::size_t i = 0; i < Words; ++i) {
    const std::uint64_t upper = (remainder << 32) | (a.word[i] >> 32);
    const std::uint64_t lower = ((upper % divisor) << 32) | (a.word[i] & 0xFFFFFFFFu);
    a.word[i] = ((upper / divisor) << 32) | (lower / divisor);
    remainder = lower % divisor;
  }
  return a;
}

// a / 2^count, truncated, for count from 1 to 63.
template <std::size_t Words>
constexpr Fixed<Words> ShiftRight(Fixed<Words> a, int count) {
  for (std::size_t i = Words; i-- > 0;) {
    a.word[i] >>= count;
    if (i > 0) a.word[i] |= a.word[i - 1] << (64 - count);
  }
  return a;
}

}  // namespace orbelin::numeric
