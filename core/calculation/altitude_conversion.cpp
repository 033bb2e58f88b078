#include "core/calculation/altitude_conversion.h"

#include "core/calculation/checked_arithmetic.h"
#include "core/text/number_text.h"

namespace orbelin::core {

// Both conversions only multiply and format, so an altitude beyond the double range is still
// shown; only one beyond the extended range is a fault.
std::string MetersTextToFeetText(std::string_view metersText, char decimalSeparator) {
  const Extended feet =
      checked::Multiply(ParseNumber(metersText, decimalSeparator), kDisplayFeetPerMeter);
  return FormatNumber(kWholeNumberPattern, feet, decimalSeparator);
}

std::string FeetTextToMetersText(std::string_view feetText, char decimalSeparator) {
  const Extended meters =
      checked::Divide(ParseNumber(feetText, decimalSeparator), kDisplayFeetPerMeter);
  return FormatNumber(kWholeNumberPattern, meters, decimalSeparator);
}

// The meters field is what the calculation reads; an empty one would stop it.
std::string FeetTextToMetersFieldText(std::string_view feetText, char decimalSeparator) {
  std::string meters = FeetTextToMetersText(feetText, decimalSeparator);
  return meters.empty() ? std::string("0") : meters;
}

}  // namespace orbelin::core
