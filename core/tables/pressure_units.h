#pragma once

#include <array>
#include <string_view>

namespace orbelin::core {

struct TPressureUnit {
  std::string_view Label;  // entry text of the pressure-unit selector
  double Factor;           // display value = PSI value x Factor
};

inline constexpr std::array<TPressureUnit, 4> PressureUnits{{
    {"PSI", 1.0},
    {"kPa", 6.89476},
    {"Bar", 0.0689476},
    {"Kg/cm2", 0.070307},
}};

}  // namespace orbelin::core
