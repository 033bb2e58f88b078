#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/calculation/compensation_state.h"
#include "core/tables/pressure_units.h"

namespace orbelin::core {

// A stored PSI result as a result field shows it in the given unit: "5,3" PSI is "36,54" kPa.
std::string ResultText(double storedResult, const TPressureUnit& unit, char separator);

// The stored results as the result fields show them in the unit of the given row, with the
// given separator; none for a row outside the unit table.
std::optional<std::array<std::string, 3>> ResultTextsIn(const TCompensationState& state,
                                                        int pressureUnit, char separator);

// A factor with six decimals at most, trailing zeros left off: "1,042", "0,986134".
std::string FactorText(double factor, char separator);

}  // namespace orbelin::core
