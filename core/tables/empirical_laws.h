#pragma once

#include "core/numeric/extended.h"

namespace orbelin::core::laws {

using numeric::Extended;

// The empirical laws' constants: each is the extended value nearest to the decimal in its
// comment, written as bits so that no compiler's reading of a literal can change it.

// Meters to feet in the calculation (the altitude fields show feet with their own factor).
inline constexpr Extended kFeetPerMeter =
    Extended::FromBits(0x4000, 0xD1F947EA7A5CBD70);  // 3.2808399

// Altitude law: factor = kAltitudeReference / (kAltitudeScale x e^(kAltitudeRatePerFoot x feet)).
inline constexpr Extended kAltitudeRatePerFoot =
    Extended::FromBits(0xBFF0, 0xB68786B49F0A7011);  // -4.35184E-5
inline constexpr Extended kAltitudeScale =
    Extended::FromBits(0x4001, 0xBF7528577BD6A9DF);  // 5.983051463
inline constexpr Extended kAltitudeReference =
    Extended::FromBits(0x4001, 0xBCCCCCCCCCCCCCCD);  // 5.9

// Cranking-speed law: factor = Reference / (Slope x rpm + Intercept).
struct TSpeedLawCoefficients {
  Extended Slope;
  Extended Intercept;
  Extended Reference;
};

inline constexpr TSpeedLawCoefficients kSpeedLawA{
    Extended::FromBits(0x3FF9, 0x8EFDC9C4DA9003EF),  // 0.017455
    Extended::FromBits(0x3FFF, 0xCDF6B1A2A4DB163C),  // 1.609091
    Extended::FromBits(0x4001, 0xBCCCCCCCCCCCCCCD),  // 5.9
};
inline constexpr TSpeedLawCoefficients kSpeedLawB{
    Extended::FromBits(0x3FF9, 0xA378AB0C88A47ED0),  // 0.019955
    Extended::FromBits(0x4000, 0xDF904B3C3E74AFD5),  // 3.493182
    Extended::FromBits(0x4002, 0x8800000000000000),  // 8.5
};

}  // namespace orbelin::core::laws
