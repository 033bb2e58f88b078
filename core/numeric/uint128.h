#pragma once

#include <bit>
#include <compare>
#include <cstdint>

namespace orbelin::numeric {

// An unsigned 128-bit integer from two 64-bit halves, written out so that every compiler and
// processor computes the same bits (no compiler extension, no 128-bit hardware type).
struct UInt128 {
  std::uint64_t high = 0;
  std::uint64_t low = 0;

  friend constexpr auto operator<=>(const UInt128&, const UInt128&) = default;
  constexpr bool IsZero() const { return high == 0 && low == 0; }
};

// The full product of two 64-bit integers, from four 32-bit partial products.
constexpr UInt128 MultiplyFull(std::uint64_t a, std::uint64_t b) {
  constexpr std::uint64_t kLowHalf = 0xFFFFFFFFu;
  const std::uint64_t aLow = a & kLowHalf;
  const std::uint64_t aHigh = a >> 32;
  const std::uint64_t bLow = b & kLowHalf;
  const std::uint64_t bHigh = b >> 32;
  const std::uint64_t lowLow = aLow * bLow;
  const std::uint64_t lowHigh = aLow * bHigh;
  const std::uint64_t highLow = aHigh * bLow;
  const std::uint64_t highHigh = aHigh * bHigh;
  const std::uint64_t middle = (lowLow >> 32) + (lowHigh & kLowHalf) + (highLow & kLowHalf);
  return {highHigh + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32),
          (middle << 32) | (lowLow & kLowHalf)};
}

constexpr int CountLeadingZeros(UInt128 value) {
  return value.high != 0 ? std::countl_zero(value.high) : 64 + std::countl_zero(value.low);
}

// value << count for count from 0 to 127.
constexpr UInt128 ShiftLeft(UInt128 value, int count) {
  if (count == 0) return value;
  if (count >= 64) return {value.low << (count - 64), 0};
  return {(value.high << count) | (value.low >> (64 - count)), value.low << count};
}

// value >> count for any count >= 0; `dropped` is set when a one bit falls off the end.
constexpr UInt128 ShiftRightSticky(UInt128 value, int count, bool& dropped) {
  if (count == 0) return value;
  if (count >= 128) {
    dropped = dropped || !value.IsZero();
    return {};
  }
  if (count >= 64) {
    const int inLow = count - 64;
    const std::uint64_t lost = inLow == 0 ? value.low : (value.low | (value.high << (64 - inLow)));
    dropped = dropped || lost != 0;
    return {0, inLow == 0 ? value.high : value.high >> inLow};
  }
  dropped = dropped || (value.low << (64 - count)) != 0;
  return {value.high >> count, (value.low >> count) | (value.high << (64 - count))};
}

constexpr UInt128 ShiftRight(UInt128 value, int count) {
  bool dropped = false;
  return ShiftRightSticky(value, count, dropped);
}

// a + b; `carry` is set when the sum needs a 129th bit.
constexpr UInt128 AddWithCarry(UInt128 a, UInt128 b, bool& carry) {
  const std::uint64_t low = a.low + b.low;
  const std::uint64_t lowCarry = low < a.low ? 1 : 0;
  const std::uint64_t high = a.high + b.high + lowCarry;
  carry = high < a.high || (high == a.high && lowCarry != 0);
  return {high, low};
}

// a - b for a >= b.
constexpr UInt128 Subtract(UInt128 a, UInt128 b) {
  const std::uint64_t borrow = a.low < b.low ? 1 : 0;
  return {a.high - b.high - borrow, a.low - b.low};
}

}  // namespace orbelin::numeric
