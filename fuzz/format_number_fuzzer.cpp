// An extended number built from fuzz bytes, written by either pattern with either separator:
// every non-empty text FormatNumber writes must read back as the number rounded as the pattern
// says (by MPFR's exact decimal conversions).
//
// Byte 0: bit 0 separator, bit 1 pattern, bit 2 sign, bits 3-4 how the number is built.
// Bytes 1-8: a 64-bit integer; bytes 9-10: a 16-bit exponent; further bytes are ignored.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "core/text/number_text.h"
#include "tests/core/oracle/number_text_oracle.h"

namespace {

constexpr std::size_t kInputSize = 11;

// A decimal of up to 12 digits, ties at each rounding place among them.
orbelin::numeric::Extended TwelveDigitDecimal(std::uint64_t integer, std::uint16_t exponent) {
  return *orbelin::oracle::Parse(std::to_string(integer % 1000000000000) + "e-" +
                                 std::to_string(exponent % 12));
}

orbelin::numeric::Extended BuildNumber(std::uint8_t how, std::uint64_t integer,
                                       std::uint16_t exponent) {
  switch (how) {
    case 0: {  // anywhere in the extended range, subnormals included
      const auto biased = static_cast<std::uint16_t>(exponent % 0x7FFF);
      return orbelin::numeric::Extended::FromBits(
          biased, biased == 0 ? integer & ~orbelin::numeric::Extended::kIntegerBit
                              : integer | orbelin::numeric::Extended::kIntegerBit);
    }
    case 1:  // around the numbers a calculator shows
      return orbelin::numeric::Extended::FromBits(
          static_cast<std::uint16_t>(orbelin::numeric::Extended::kExponentBias - 70 +
                                     exponent % 140),
          integer | orbelin::numeric::Extended::kIntegerBit);
    case 2:
      return TwelveDigitDecimal(integer, exponent);
    default:  // the same, stored as a double first
      return *orbelin::numeric::NearestDouble(TwelveDigitDecimal(integer, exponent));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < kInputSize) return 0;
  std::uint64_t integer = 0;
  std::uint16_t exponent = 0;
  std::memcpy(&integer, data + 1, sizeof integer);
  std::memcpy(&exponent, data + 9, sizeof exponent);
  const char separator = (data[0] & 1) != 0 ? '.' : ',';
  const std::string_view pattern =
      (data[0] & 2) != 0 ? orbelin::core::kTwoDecimalsPattern : orbelin::core::kWholeNumberPattern;
  const orbelin::numeric::Extended magnitude =
      BuildNumber(static_cast<std::uint8_t>((data[0] >> 3) & 3), integer, exponent);
  const orbelin::numeric::Extended value = (data[0] & 4) != 0 ? magnitude.Negated() : magnitude;
  const std::string text = orbelin::core::FormatNumber(pattern, value, separator);
  if (!orbelin::oracle::ReadsBackRounded(pattern, value, text, separator)) std::abort();
  return 0;
}
