#include "core/calculation/result_text.h"

#include "core/calculation/checked_arithmetic.h"
#include "core/text/number_text.h"

namespace orbelin::core {

std::string ResultText(double storedResult, const TPressureUnit& unit, char separator) {
  return FormatNumber(kTwoDecimalsPattern, checked::Multiply(storedResult, unit.Factor), separator);
}

std::optional<std::array<std::string, 3>> ResultTextsIn(const TCompensationState& state,
                                                        int pressureUnit, char separator) {
  if (pressureUnit < 0 || static_cast<std::size_t>(pressureUnit) >= PressureUnits.size()) {
    return std::nullopt;
  }
  const TPressureUnit& unit = PressureUnits[static_cast<std::size_t>(pressureUnit)];
  return std::array{ResultText(state.Result1, unit, separator),
                    ResultText(state.Result2, unit, separator),
                    ResultText(state.Result3, unit, separator)};
}

}  // namespace orbelin::core
