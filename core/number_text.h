#pragma once

#include <string>
#include <string_view>

namespace calc {

// The two picture patterns the calculator writes numbers with.
inline constexpr std::string_view kTwoDecimalsPattern = "0.##";
inline constexpr std::string_view kWholeNumberPattern = "###";

// Turns field text into a number at extended precision. The decimal separator is the
// user's (',' or '.'); no thousands separator is accepted. Throws ConversionFailure.
long double ParseNumber(std::string_view text, char decimalSeparator);

// Writes a finite number by one of the two patterns above, with the given decimal separator.
// Throws std::invalid_argument for any other pattern and FloatingPointFault for a
// non-finite value, which no caller may ever put on screen.
std::string FormatNumber(std::string_view pattern, long double value, char decimalSeparator);

}  // namespace calc
