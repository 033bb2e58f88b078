// A number built from fuzz bytes, written by either pattern with either separator.
// FormatNumber must refuse only non-finite numbers, and every non-empty text it writes
// must read back as the number rounded as the pattern says.
//
// Byte 0: bit 0 separator, bit 1 pattern, bit 2 sign, bits 3-4 how the number is built.
// Bytes 1-8: a 64-bit integer; bytes 9-10: a 16-bit exponent; further bytes are ignored.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "core/failures.h"
#include "core/number_text.h"
#include "number_text_reference.h"

namespace {

constexpr std::size_t kInputSize = 11;

// A decimal of up to 12 digits, ties at each rounding place among them.
long double TwelveDigitDecimal(std::uint64_t integer, std::uint16_t exponent) {
  return static_cast<long double>(integer % 1000000000000) / std::pow(10.0L, exponent % 12);
}

long double BuildNumber(std::uint8_t how, std::uint64_t integer, std::uint16_t exponent) {
  switch (how) {
    case 0:  // anywhere in the extended range, overflow to infinity included
      return std::ldexp(static_cast<long double>(integer), exponent % 32900 - 16500);
    case 1:  // around the numbers a calculator shows
      return std::ldexp(static_cast<long double>(integer), exponent % 160 - 130);
    case 2:
      return TwelveDigitDecimal(integer, exponent);
    default:  // the same, stored as a double first
      return static_cast<double>(TwelveDigitDecimal(integer, exponent));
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
      (data[0] & 2) != 0 ? calc::kTwoDecimalsPattern : calc::kWholeNumberPattern;
  const long double magnitude = BuildNumber((data[0] >> 3) & 3, integer, exponent);
  const long double value = (data[0] & 4) != 0 ? -magnitude : magnitude;

  std::string text;
  try {
    text = calc::FormatNumber(pattern, value, separator);
  } catch (const calc::FloatingPointFault&) {
    if (std::isfinite(value)) std::abort();
    return 0;
  }
  if (!std::isfinite(value)) std::abort();
  if (!calc::reference::ReadsBackRounded(pattern, value, text, separator)) std::abort();
  return 0;
}
