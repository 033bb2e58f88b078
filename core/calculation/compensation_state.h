#pragma once

namespace orbelin::core {

// Everything the calculator keeps between and within operations, in PSI where a pressure.
struct TCompensationState {
  double Face1 = 0;
  double Face2 = 0;
  double Face3 = 0;
  double Result1 = 0;
  double Result2 = 0;
  double Result3 = 0;
  double AltitudeFactor = 0;
  double SpeedFactor = 0;
  double RatioFactor = 0;
  double Altitude = 0;
  double Rpm = 0;
};

}  // namespace orbelin::core
