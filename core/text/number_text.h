#pragma once

#include <string>
#include <string_view>

#include "core/numeric/extended.h"

namespace orbelin::core {

using numeric::Extended;

// The two picture patterns the calculator writes numbers with.
inline constexpr std::string_view kTwoDecimalsPattern = "0.##";
inline constexpr std::string_view kWholeNumberPattern = "###";

// Turns field text into the nearest extended value, for any number of digits. The decimal
// separator is the user's (',' or '.'); no thousands separator is accepted. Throws
// ConversionFailure, also for a number beyond the extended range.
Extended ParseNumber(std::string_view text, char decimalSeparator);

// Writes a number by one of the two patterns above, with the given decimal separator, from its
// exact 18 significant digits. Throws std::invalid_argument for any other pattern.
std::string FormatNumber(std::string_view pattern, Extended value, char decimalSeparator);

}  // namespace orbelin::core
