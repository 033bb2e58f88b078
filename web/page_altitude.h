#pragma once

#include <string>
#include <string_view>

namespace orbelin::web {

// One side of the altitude pair converted into the other, or why not.
struct AltitudeOutcome {
  bool converted = false;
  std::string text;     // the other field's new text when converted
  std::string message;  // worded as the window's error report words it otherwise
};

AltitudeOutcome ConvertMetersToFeet(std::string_view metersText, char separator);
// A feet value under half a meter gives "0", not the empty text, as in the window: the meters
// field is what the calculation reads, and a site at sea level must be calculable in feet.
AltitudeOutcome ConvertFeetToMeters(std::string_view feetText, char separator);

}  // namespace orbelin::web
