#include "core/numeric/big_integer.h"

namespace orbelin::numeric {
namespace {

constexpr std::uint32_t kFivePower13 = 1220703125;  // the largest power of five below 2^32
constexpr int kDigitsPerChunk = 9;
constexpr std::uint32_t kChunkScale = 1000000000;

}  // namespace

BigInteger::BigInteger(UInt128 value) {
  for (const std::uint64_t half : {value.low, value.high}) {
    limbs_.push_back(static_cast<std::uint32_t>(half));
    limbs_.push_back(static_cast<std::uint32_t>(half >> 32));
  }
  Trim();
}

BigInteger BigInteger::FromDecimalDigits(std::string_view digits) {
  BigInteger value;
  while (!digits.empty()) {
    const std::size_t take = std::min<std::size_t>(digits.size(), kDigitsPerChunk);
    std::uint32_t chunk = 0;
    std::uint32_t scale = 1;
    for (const char digit : digits.substr(0, take)) {
      chunk = chunk * 10 + static_cast<std::uint32_t>(digit - '0');
      scale *= 10;
    }
    value.MultiplySmall(take == kDigitsPerChunk ? kChunkScale : scale, chunk);
    digits.remove_prefix(take);
  }
  return value;
}

void BigInteger::MultiplySmall(std::uint32_t factor, std::uint32_t addend) {
  std::uint64_t carry = addend;
  for (std::uint32_t& limb : limbs_) {
    const std::uint64_t product = std::uint64_t{limb} * factor + carry;
    limb = static_cast<std::uint32_t>(product);
    carry = product >> 32;
  }
  if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
  Trim();
}

void BigInteger::MultiplyByPowerOfTwo(int exponent) {
  if (limbs_.empty()) return;
  const int bits = exponent % 32;
  if (bits != 0) {
    std::uint32_t carry = 0;
    for (std::uint32_t& limb : limbs_) {
      const std::uint32_t next = limb >> (32 - bits);
      limb = (limb << bits) | carry;
      carry = next;
    }
    if (carry != 0) limbs_.push_back(carry);
  }
  limbs_.insert(limbs_.begin(), static_cast<std::size_t>(exponent / 32), 0);
}

// 10^n = 5^n x 2^n.
void BigInteger::MultiplyByPowerOfTen(int exponent) {
  int fives = exponent;
  for (; fives >= 13; fives -= 13) MultiplySmall(kFivePower13);
  std::uint32_t rest = 1;
  for (; fives > 0; --fives) rest *= 5;
  MultiplySmall(rest);
  MultiplyByPowerOfTwo(exponent);
}

void BigInteger::Trim() {
  while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
}

std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
  if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() <=> b.limbs_.size();
  // Most significant limb first.
  for (std::size_t limb = a.limbs_.size(); limb-- > 0;) {
    if (a.limbs_[limb] != b.limbs_[limb]) return a.limbs_[limb] <=> b.limbs_[limb];
  }
  return std::strong_ordering::equal;
}

std::strong_ordering CompareExactly(ScaledInteger a, ScaledInteger b) {
  // Move every negative power to the other side, so both sides are integers.
  const int tens = a.powerOfTen - b.powerOfTen;
  (tens > 0 ? a : b).integer.MultiplyByPowerOfTen(tens > 0 ? tens : -tens);
  const int twos = a.powerOfTwo - b.powerOfTwo;
  (twos > 0 ? a : b).integer.MultiplyByPowerOfTwo(twos > 0 ? twos : -twos);
  return a.integer <=> b.integer;
}

}  // namespace orbelin::numeric
