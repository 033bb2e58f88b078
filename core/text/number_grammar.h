#pragma once

#include <optional>
#include <string_view>

namespace orbelin::core {

// The pieces of an accepted number text; the digit views point into that text.
struct NumberParts {
  bool negative = false;
  std::string_view integerDigits;
  std::string_view fractionDigits;
  int exponent = 0;
};

// Exponent digits are read only while the exponent is below this, so an exponent never
// exceeds 4999 in magnitude and a longer one leaves a digit unread.
inline constexpr int kExponentReadLimit = 500;

// Splits a field text into its pieces, or gives nothing when the text is not a number:
// blanks, an optional sign, digits, optionally the separator and digits, optionally
// "E" or "e" with an optional sign and digits, blanks. A digit or the separator must
// stand before the exponent. Blanks are space characters only.
std::optional<NumberParts> ScanNumber(std::string_view text, char decimalSeparator);

}  // namespace orbelin::core
