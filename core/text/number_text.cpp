#include "core/text/number_text.h"

#include <cstdint>
#include <optional>
#include <stdexcept>

#include "core/numeric/decimal_digits.h"
#include "core/numeric/decimal_parsing.h"
#include "core/text/failures.h"
#include "core/text/number_grammar.h"

namespace orbelin::core {
namespace {

using numeric::DecimalDigits;
using numeric::kPowersOfTen;
using numeric::kSignificantDigits;
using numeric::NearestExtended;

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
  const std::uint64_t unit = kPowersOfTen[static_cast<std::size_t>(droppedDigits)];
  return significand / unit + (significand % unit >= unit / 2 ? 1 : 0);
}

// The digits of magnitude * 10^decimals rounded half away from zero, with no leading
// zeros, so "" when it rounds to 0.
std::string ScaledRoundedDigits(const DecimalDigits& magnitude, std::size_t decimals) {
  const int keptDigits = magnitude.exponent + static_cast<int>(decimals);
  if (magnitude.significand == 0 || keptDigits < 0) return {};
  if (keptDigits >= kSignificantDigits) {
    return std::to_string(magnitude.significand) +
           std::string(static_cast<std::size_t>(keptDigits - kSignificantDigits), '0');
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

Extended ParseNumber(std::string_view text, char decimalSeparator) {
  const std::optional<NumberParts> parts = ScanNumber(text, decimalSeparator);
  if (!parts) throw ConversionFailure(text);
  const std::optional<Extended> magnitude =
      NearestExtended(parts->integerDigits, parts->fractionDigits, parts->exponent);
  if (!magnitude) throw ConversionFailure(text);
  return parts->negative ? magnitude->Negated() : *magnitude;
}

std::string FormatNumber(std::string_view pattern, Extended value, char decimalSeparator) {
  const PictureLayout layout = LayoutOf(pattern);
  const DecimalDigits magnitude = EighteenDigits(value);
  if (magnitude.exponent >= kGeneralFormExponent) {
    return GeneralForm(value.IsNegative(), magnitude, decimalSeparator);
  }
  return PatternForm(value.IsNegative(), magnitude, layout, decimalSeparator);
}

}  // namespace orbelin::core
