#include "web/page_altitude.h"

#include <stdexcept>

#include "core/altitude_conversion.h"
#include "core/failures.h"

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
  return Convert([&] {
    const std::string meters = orbelin::core::FeetTextToMetersText(feetText, separator);
    return meters.empty() ? std::string("0") : meters;
  });
}

}  // namespace orbelin::web
