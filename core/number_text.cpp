#include "number_text.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "c_locale.h"
#include "decimal_digits.h"
#include "failures.h"
#include "number_grammar.h"
#include "powers.h"

namespace calc {
namespace {

// ---- Text to number

// Every integer up to 19 digits and every power of ten up to 10^27 is exact in a long
// double, so one multiplication or division of the two is correctly rounded.
constexpr int kMaxExactDigits = 19;
constexpr int kMaxExactPowerOfTen = 27;
constexpr auto kExactPowersOfTen = PowersOf<long double, kMaxExactPowerOfTen + 1>(10);

std::optional<long double> MagnitudeFromExactParts(const NumberParts& parts) {
  std::uint64_t significand = 0;
  int significantDigits = 0;
  for (const std::string_view digits : {parts.integerDigits, parts.fractionDigits}) {
    for (const char digit : digits) {
      if (significand == 0 && digit == '0') continue;
      if (++significantDigits > kMaxExactDigits) return std::nullopt;
      significand = significand * 10 + static_cast<std::uint64_t>(digit - '0');
    }
  }
  if (significand == 0) return 0.0L;
  const long long scale = parts.exponent - static_cast<long long>(parts.fractionDigits.size());
  if (std::llabs(scale) > kMaxExactPowerOfTen) return std::nullopt;
  const long double exact = static_cast<long double>(significand);
  return scale >= 0 ? exact * kExactPowersOfTen[scale] : exact / kExactPowersOfTen[-scale];
}

// The C library's correctly rounded conversion, for long or far-scaled numbers; gives
// infinity beyond the extended range and 0 or a subnormal below it.
long double MagnitudeFromAnyParts(const NumberParts& parts) {
  std::string classic;
  classic.reserve(parts.integerDigits.size() + parts.fractionDigits.size() + 8);
  classic.append(parts.integerDigits).append(".").append(parts.fractionDigits);
  classic.append("e").append(std::to_string(parts.exponent));
  return strtold_l(classic.c_str(), nullptr, ClassicLocale());
}

long double MagnitudeOf(const NumberParts& parts) {
  if (const auto magnitude = MagnitudeFromExactParts(parts)) return *magnitude;
  return MagnitudeFromAnyParts(parts);
}

// ---- Number to text

// What a picture pattern asks for: the fewest integer digits and the decimals.
struct PictureLayout {
  std::size_t minimumIntegerDigits;
  std::size_t decimals;
};

PictureLayout LayoutOf(std::string_view pattern) {
  if (pattern == kTwoDecimalsPattern) return {1, 2};
  if (pattern == kWholeNumberPattern) return {0, 0};
  throw std::invalid_argument("Unsupported number pattern '" + std::string(pattern) + "'");
}

// significand / 10^droppedDigits, rounded half away from zero.
std::uint64_t DropDigits(std::uint64_t significand, int droppedDigits) {
  const std::uint64_t unit = kPowersOfTen[droppedDigits];
  return significand / unit + (significand % unit >= unit / 2 ? 1 : 0);
}

// The digits of magnitude * 10^decimals rounded half away from zero, with no leading
// zeros, so "" when it rounds to 0.
std::string ScaledRoundedDigits(const DecimalDigits& magnitude, std::size_t decimals) {
  const int keptDigits = magnitude.exponent + static_cast<int>(decimals);
  if (magnitude.significand == 0 || keptDigits < 0) return {};
  if (keptDigits >= kSignificantDigits) {
    return std::to_string(magnitude.significand) +
           std::string(keptDigits - kSignificantDigits, '0');
  }
  const std::uint64_t rounded = DropDigits(magnitude.significand, kSignificantDigits - keptDigits);
  return rounded == 0 ? std::string() : std::to_string(rounded);
}

std::string PatternForm(bool negative, const DecimalDigits& magnitude, PictureLayout layout,
                        char decimalSeparator) {
  std::string digits = ScaledRoundedDigits(magnitude, layout.decimals);
  const bool writesSign = negative && !digits.empty();
  const std::size_t minimumLength = layout.minimumIntegerDigits + layout.decimals;
  if (digits.size() < minimumLength) digits.insert(0, minimumLength - digits.size(), '0');
  const std::size_t integerLength = digits.size() - layout.decimals;
  std::string_view decimals = std::string_view(digits).substr(integerLength);
  decimals = decimals.substr(0, decimals.find_last_not_of('0') + 1);

  std::string text = writesSign ? "-" : "";
  text.append(digits, 0, integerLength);
  if (!decimals.empty()) text.append(1, decimalSeparator).append(decimals);
  return text;
}

// Numbers of 1E18 and more: at most 15 significant digits, then "E" and the exponent.
constexpr int kGeneralFormExponent = 19;  // 1E18 is 0.1 x 10^19
constexpr int kGeneralFormDigits = 15;

std::string GeneralForm(bool negative, const DecimalDigits& magnitude, char decimalSeparator) {
  std::uint64_t significand =
      DropDigits(magnitude.significand, kSignificantDigits - kGeneralFormDigits);
  int exponent = magnitude.exponent;
  if (significand == kPowersOfTen[kGeneralFormDigits]) {
    significand = kPowersOfTen[kGeneralFormDigits - 1];
    ++exponent;
  }
  std::string digits = std::to_string(significand);
  digits.erase(digits.find_last_not_of('0') + 1);
  if (digits.size() > 1) digits.insert(1, 1, decimalSeparator);
  return (negative ? "-" : "") + digits + "E" + std::to_string(exponent - 1);
}

}  // namespace

long double ParseNumber(std::string_view text, char decimalSeparator) {
  const std::optional<NumberParts> parts = ScanNumber(text, decimalSeparator);
  if (!parts) throw ConversionFailure(text);
  const long double magnitude = MagnitudeOf(*parts);
  if (std::isinf(magnitude)) throw ConversionFailure(text);
  return parts->negative ? -magnitude : magnitude;
}

std::string FormatNumber(std::string_view pattern, long double value, char decimalSeparator) {
  const PictureLayout layout = LayoutOf(pattern);
  if (!std::isfinite(value)) throw FloatingPointFault::InvalidOperation();
  const DecimalDigits magnitude = EighteenDigits(std::fabs(value));
  const bool negative = std::signbit(value);
  if (magnitude.exponent >= kGeneralFormExponent) {
    return GeneralForm(negative, magnitude, decimalSeparator);
  }
  return PatternForm(negative, magnitude, layout, decimalSeparator);
}

}  // namespace calc
