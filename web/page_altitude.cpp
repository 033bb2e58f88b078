#include "web/page_altitude.h"

#include <stdexcept>

#include "core/calculation/altitude_conversion.h"
#include "core/text/failures.h"

namespace orbelin::web {
namespace {

template <typename Conversion>
AltitudeOutcome Convert(Conversion convert) {
  AltitudeOutcome outcome;
  try {
    outcome.text = convert();
    outcome.converted = true;
  } catch (const std::runtime_error& failure) {
    outcome.message = orbelin::core::ErrorReportText(failure);
  }
  return outcome;
}

}  // namespace

AltitudeOutcome ConvertMetersToFeet(std::string_view metersText, char separator) {
  return Convert([&] { return orbelin::core::MetersTextToFeetText(metersText, separator); });
}

AltitudeOutcome ConvertFeetToMeters(std::string_view feetText, char separator) {
  return Convert([&] { return orbelin::core::FeetTextToMetersFieldText(feetText, separator); });
}

}  // namespace orbelin::web
