// Two extended numbers and an operation from fuzz bytes: the result, its sign of zero and every
// overflow must be MPFR's correctly rounded one. The exponential takes the first number.
//
// Byte 0: the operation (sum, difference, product, quotient, exponential, store to double).
// Bytes 1-10 and 11-20: each number's sign-and-exponent (2 bytes) and significand (8 bytes).

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "core/numeric/extended.h"
#include "tests/numeric/oracle/extended_oracle.h"

namespace {

constexpr std::size_t kInputSize = 21;

// Any bits but the format's reserved ones: a biased exponent of 0 has its integer bit clear,
// others have it set, and the all-ones exponent of infinities is left out.
orbelin::numeric::Extended NumberAt(const std::uint8_t* bytes) {
  std::uint16_t signAndExponent = 0;
  std::uint64_t significand = 0;
  std::memcpy(&signAndExponent, bytes, sizeof signAndExponent);
  std::memcpy(&significand, bytes + 2, sizeof significand);
  if ((signAndExponent & 0x7FFF) == 0x7FFF) signAndExponent ^= 1;
  if ((signAndExponent & 0x7FFF) == 0) {
    significand &= ~orbelin::numeric::Extended::kIntegerBit;
  } else {
    significand |= orbelin::numeric::Extended::kIntegerBit;
  }
  return orbelin::numeric::Extended::FromBits(signAndExponent, significand);
}

bool Same(const std::optional<orbelin::numeric::Extended>& a,
          const std::optional<orbelin::numeric::Extended>& b) {
  if (!a || !b) return !a && !b;
  return a->SignAndExponent() == b->SignAndExponent() && a->Significand() == b->Significand();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < kInputSize) return 0;
  const orbelin::numeric::Extended a = NumberAt(data + 1);
  const orbelin::numeric::Extended b = NumberAt(data + 11);
  bool same = true;
  switch (data[0] % 6) {
    case 0:
      same = Same(orbelin::numeric::Sum(a, b), orbelin::oracle::Sum(a, b));
      break;
    case 1:
      same = Same(orbelin::numeric::Difference(a, b), orbelin::oracle::Difference(a, b));
      break;
    case 2:
      same = Same(orbelin::numeric::Product(a, b), orbelin::oracle::Product(a, b));
      break;
    case 3:
      same = b.IsZero() || Same(orbelin::numeric::Quotient(a, b), orbelin::oracle::Quotient(a, b));
      break;
    case 4:
      same = Same(orbelin::numeric::Exponential(a), orbelin::oracle::Exponential(a));
      break;
    default: {
      const std::optional<double> ours = orbelin::numeric::NearestDouble(a);
      const std::optional<double> expected = orbelin::oracle::Store(a);
      same =
          ours.has_value() == expected.has_value() &&
          (!ours || std::bit_cast<std::uint64_t>(*ours) == std::bit_cast<std::uint64_t>(*expected));
    }
  }
  if (!same) std::abort();
  return 0;
}
