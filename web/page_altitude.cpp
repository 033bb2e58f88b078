#include "page_altitude.h"

#include <stdexcept>

#include "altitude_conversion.h"
#include "failures.h"

namespace orbelin::web {
namespace {

template <typename Conversion>
AltitudeOutcome Convert(Conversion convert) {
  AltitudeOutcome outcome;
  try {
    outcome.text = convert();
    outcome.converted = true;
  } catch (const std::runtime_error& failure) {
    outcome.message = calc::ErrorReportText(failure.what());
  }
  return outcome;
}

}  // namespace

AltitudeOutcome ConvertMetersToFeet(std::string_view metersText, char separator) {
  return Convert([&] { return calc::MetersTextToFeetText(metersText, separator); });
}

AltitudeOutcome ConvertFeetToMeters(std::string_view feetText, char separator) {
  return Convert([&] {
    const std::string meters = calc::FeetTextToMetersText(feetText, separator);
    return meters.empty() ? std::string("0") : meters;
  });
}

}  // namespace orbelin::web
