#pragma once

// What a written number must read back as, from MPFR's exact decimal conversions, and the
// check of a written text against it. Shared by the oracle tests and the fuzz targets.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/text/number_text.h"
#include "tests/numeric/oracle/extended_oracle.h"

namespace orbelin::oracle {

using numeric::Extended;

// 10^n for n <= 19, else 0 (meaning: more than any 18-digit number).
inline std::uint64_t PowerOfTen(long n) {
  if (n > 19) return 0;
  std::uint64_t power = 1;
  while (n-- > 0) power *= 10;
  return power;
}

// digits / 10^dropped, rounded half away from zero, judged by the whole remainder.
inline std::uint64_t RoundAway(std::uint64_t digits, long dropped) {
  const std::uint64_t unit = PowerOfTen(dropped);
  if (unit == 0) return 0;
  const std::uint64_t remainder = digits % unit;
  return digits / unit + (remainder >= unit - remainder ? 1 : 0);
}

inline bool IsGeneralForm(Extended value) {
  return !value.IsZero() && oracle::EighteenDigits(value).exponent >= 18;
}

// The value a text written by `pattern` must parse back to: the 18-digit decimal rounded half
// away from zero at the pattern's last decimal place, or to 15 significant digits at 1E18 and
// above.
inline Extended ExpectedReadBack(std::string_view pattern, Extended value) {
  if (value.IsZero()) return Extended();
  const long decimals = pattern == core::kTwoDecimalsPattern ? 2 : 0;
  const Decimal18 decimal = oracle::EighteenDigits(value);
  const std::string sign = value.IsNegative() ? "-" : "";
  std::string text;
  if (decimal.exponent >= 18) {
    text =
        std::to_string(RoundAway(decimal.digits, 3)) + "e" + std::to_string(decimal.exponent - 14);
  } else if (decimal.exponent - 17 + decimals >= 0) {
    text = std::to_string(decimal.digits) + "e" + std::to_string(decimal.exponent - 17);
  } else {
    text = std::to_string(RoundAway(decimal.digits, -(decimal.exponent - 17 + decimals))) + "e" +
           std::to_string(-decimals);
  }
  return *Parse(sign + text);
}

// Whether `written`, the text FormatNumber wrote for `value` by `pattern`, reads back as the
// value rounded as the pattern says. Only the whole number pattern leaves the text empty, and
// only for what rounds to zero.
inline bool ReadsBackRounded(std::string_view pattern, Extended value, const std::string& written,
                             char separator) {
  const Extended expected = ExpectedReadBack(pattern, value);
  if (written.empty()) return pattern == core::kWholeNumberPattern && expected == 0.0;
  return core::ParseNumber(written, separator) == expected;
}

}  // namespace orbelin::oracle
