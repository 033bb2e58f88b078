#pragma once

#include <array>
#include <string_view>

namespace orbelin::cli {

enum class AltitudeUnit { Meters, Feet };

// One press of CALCULATE as the operator sets it up: the texts typed into the fields and the
// selectors' rows. The texts are views; whoever fills a request keeps them alive.
struct CalculationRequest {
  std::array<std::string_view, 3> readings;
  std::string_view rpm = "250";       // the speed field's text at start
  std::string_view altitude = "300";  // the meters field's text at start
  AltitudeUnit altitudeUnit = AltitudeUnit::Meters;
  int engine = -1;       // engine selector row; -1: none picked, as at start
  int pressureUnit = 0;  // pressure-unit selector row; 0 is PSI
};

// The window never keeps an emptied speed or altitude field: it refills it with these texts.
inline std::string_view RpmOrRefill(std::string_view text) {
  return text.empty() ? "250" : text;
}
inline std::string_view AltitudeOrRefill(std::string_view text, AltitudeUnit unit) {
  if (!text.empty()) return text;
  return unit == AltitudeUnit::Feet ? "150" : "50";
}

}  // namespace orbelin::cli
