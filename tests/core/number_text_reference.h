#pragma once

// An independent model of what a written number must read back as, built on the C
// library's exact decimal conversions under the "C" locale, and the check of a written
// text against it. Shared by the tests and the fuzz targets of the number texts.

#include <locale.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/number_text.h"

namespace calc::reference {

inline locale_t ClassicC() {
  static const locale_t classic = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return classic;
}

// |value| as 18 significant digits d.ddddddddddddddddd x 10^exponent, ties to even.
struct Decimal18 {
  std::uint64_t digits;
  int exponent;
};

inline Decimal18 ToDecimal18(long double value) {
  char text[64];
  const locale_t previous = uselocale(ClassicC());
  std::snprintf(text, sizeof text, "%.17Le", std::fabs(value));
  uselocale(previous);
  std::string digits(1, text[0]);
  digits.append(text + 2, 17);
  return {std::strtoull(digits.c_str(), nullptr, 10), std::atoi(text + 20)};
}

inline long double ClassicStrtold(const std::string& text) {
  return strtold_l(text.c_str(), nullptr, ClassicC());
}

// 10^n for n <= 19, else 0 (meaning: more than any 18-digit number).
inline std::uint64_t PowerOfTen(int n) {
  if (n > 19) return 0;
  std::uint64_t power = 1;
  while (n-- > 0) power *= 10;
  return power;
}

// digits / 10^dropped, rounded half away from zero, judged by the whole remainder.
inline std::uint64_t RoundAway(std::uint64_t digits, int dropped) {
  const std::uint64_t unit = PowerOfTen(dropped);
  if (unit == 0) return 0;
  const std::uint64_t remainder = digits % unit;
  return digits / unit + (remainder >= unit - remainder ? 1 : 0);
}

inline bool IsGeneralForm(long double value) {
  return ToDecimal18(value).exponent >= 18;
}

// The value a text written by `pattern` must parse back to: the 18-digit decimal rounded
// half away from zero at the pattern's last decimal place, or to 15 significant digits at
// 1E18 and above.
inline long double ExpectedReadBack(std::string_view pattern, long double value) {
  const int decimals = pattern == kTwoDecimalsPattern ? 2 : 0;
  const Decimal18 decimal = ToDecimal18(value);
  const std::string sign = std::signbit(value) ? "-" : "";
  if (decimal.exponent >= 18) {
    const std::uint64_t digits15 = RoundAway(decimal.digits, 3);
    return ClassicStrtold(sign + std::to_string(digits15) + "e" +
                          std::to_string(decimal.exponent - 14));
  }
  const int shift = decimal.exponent - 17 + decimals;
  if (shift >= 0) {
    return ClassicStrtold(sign + std::to_string(decimal.digits) + "e" +
                          std::to_string(decimal.exponent - 17));
  }
  const std::uint64_t scaled = RoundAway(decimal.digits, -shift);
  return ClassicStrtold(sign + std::to_string(scaled) + "e" + std::to_string(-decimals));
}

// Whether `written`, the text FormatNumber wrote for `value` by `pattern`, reads back as the
// value rounded as the pattern says. Only the whole number pattern leaves the text empty,
// and only for what rounds to zero.
inline bool ReadsBackRounded(std::string_view pattern, long double value,
                             const std::string& written, char separator) {
  const long double expected = ExpectedReadBack(pattern, value);
  if (written.empty()) return pattern == kWholeNumberPattern && expected == 0;
  return ParseNumber(written, separator) == expected;
}

}  // namespace calc::reference
