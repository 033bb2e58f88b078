#pragma once

#include <string>
#include <string_view>

#include "core/numeric/extended.h"

namespace orbelin::core {

using numeric::Extended;

// Feet per meter used by the two altitude fields for display (the calculation itself uses
// its own, slightly different factor): the extended value nearest to 3.28084.
inline constexpr Extended kDisplayFeetPerMeter = Extended::FromBits(0x4000, 0xD1F94855DA272863);

// Whole feet for a meters field text, by the "###" pattern: "300" -> "984", "0" -> "".
// Throws ConversionFailure for a text that is not a number, FloatingPointFault on overflow.
std::string MetersTextToFeetText(std::string_view metersText, char decimalSeparator);
// Whole meters for a feet field text: "984" -> "300", "1" -> "".
std::string FeetTextToMetersText(std::string_view feetText, char decimalSeparator);
// What the meters field shows for a feet text: the whole meters, or "0" where the pattern
// writes nothing, so that a site at sea level can be calculated in feet: "1" -> "0".
std::string FeetTextToMetersFieldText(std::string_view feetText, char decimalSeparator);

}  // namespace orbelin::core
