#include "core/calculation/result_text.h"

#include "core/calculation/checked_arithmetic.h"
#include "core/text/number_text.h"

namespace orbelin::core {

std::string ResultText(double storedResult, const TPressureUnit& unit, char separator) {
  return FormatNumber(kTwoDecimalsPattern, checked::Multiply(storedResult, unit.Factor), separator);
}

std::string FactorText(double factor, char separator) {
  std::string millionths =
      FormatNumber(kWholeNumberPattern, checked::Multiply(factor, 1e6), separator);
  if (millionths.size() < 7) millionths.insert(0, 7 - millionths.size(), '0');
  std::string text = millionths.substr(0, millionths.size() - 6) + separator +
                     millionths.substr(millionths.size() - 6);
  while (text.back() == '0') text.pop_back();
  if (text.back() == separator) text.pop_back();
  return text;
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
