#pragma once

#include <array>
#include <string_view>

namespace orbelin::cli {

enum class AltitudeUnit { Meters, Feet };

// The altitude fields' texts at start: 300 meters, shown as 984 feet.
inline constexpr std::string_view kStartUpMeters = "300";
inline constexpr std::string_view kStartUpFeet = "984";

// One press of CALCULATE as the operator sets it up: the texts typed into the fields and the
// selectors' rows. The texts are views; whoever fills a request keeps them alive.
struct CalculationRequest {
  std::array<std::string_view, 3> readings;
  std::string_view rpm = "250";  // the speed field's text at start
  std::string_view altitude = kStartUpMeters;
  AltitudeUnit altitudeUnit = AltitudeUnit::Meters;
  int engine = -1;       // engine selector row; -1: none picked, as at start
  int pressureUnit = 0;  // pressure-unit selector row; 0 is PSI
};

}  // namespace orbelin::cli
