#include "core/report/working.h"

#include <algorithm>
#include <array>

#include "core/calculation/checked_arithmetic.h"
#include "core/tables/engine_models.h"
#include "core/tables/pressure_units.h"
#include "core/text/number_text.h"

namespace orbelin::core {

namespace {

// The engine's law makes the speed factor 1 at about 246 rpm (law A) or 251 rpm (law B); the
// altitude law makes its factor 1 at about 98 m (321 ft). Both follow from the laws' constants.
constexpr std::string_view kAltitudeReference = "1 at about 98 m (321 ft)";
constexpr std::string_view kSpeedReferenceA = "1 at about 246 rpm";
constexpr std::string_view kSpeedReferenceB = "1 at about 251 rpm";

const TEngineModel* EngineOf(int row) {
  if (row < 0 || static_cast<std::size_t>(row) >= EngineModels.size()) return nullptr;
  return &EngineModels[static_cast<std::size_t>(row)];
}

std::string RatioLine(const CalculationInputs& inputs, const TCompensationState& state) {
  const TEngineModel* engine = EngineOf(inputs.engine);
  const TEngineModel& shown = engine != nullptr ? *engine : EngineModels[0];
  std::string line = "compression ratio factor x" + FactorText(state.RatioFactor, inputs.separator);
  // The ratio field always shows the comma ("10,0"); the working writes the user's separator.
  std::string ratio(shown.RatioText);
  std::replace(ratio.begin(), ratio.end(), ',', inputs.separator);
  line += " (" + std::string(shown.Label) + ", ratio " + ratio;
  line += engine != nullptr ? ")" : ", no engine picked)";
  return line;
}

// The whole-number pattern writes nothing for zero, where the line says 0.
std::string WholeNumberText(double value, char separator) {
  const std::string text = FormatNumber(kWholeNumberPattern, value, separator);
  return text.empty() ? "0" : text;
}

std::string AltitudeLine(const CalculationInputs& inputs, const TCompensationState& state) {
  return "altitude factor x" + FactorText(state.AltitudeFactor, inputs.separator) + " (" +
         WholeNumberText(state.Altitude, inputs.separator) + " ft; " +
         std::string(kAltitudeReference) + ")";
}

std::string SpeedLine(const CalculationInputs& inputs, const TCompensationState& state) {
  const TEngineModel* engine = EngineOf(inputs.engine);
  const bool lawB = engine != nullptr && engine->SpeedLaw == TSpeedLaw::B;
  return "cranking speed factor x" + FactorText(state.SpeedFactor, inputs.separator) + " (" +
         FormatNumber(kTwoDecimalsPattern, state.Rpm, inputs.separator) + " rpm; " +
         std::string(lawB ? kSpeedReferenceB : kSpeedReferenceA) + ")";
}

std::string FaceLine(std::size_t face, double reading, const CalculationInputs& inputs,
                     const CalculationOutcome& outcome) {
  const TCompensationState& state = outcome.state;
  const char separator = inputs.separator;
  const std::array results{state.Result1, state.Result2, state.Result3};
  std::string line = "face " + std::to_string(face + 1) + ": " +
                     FormatNumber(kTwoDecimalsPattern, reading, separator) + " PSI x " +
                     FactorText(state.RatioFactor, separator) + " x " +
                     FactorText(state.AltitudeFactor, separator) + " x " +
                     FactorText(state.SpeedFactor, separator) + " = " +
                     FormatNumber(kTwoDecimalsPattern, results[face], separator) + " PSI";
  if (inputs.pressureUnit > 0) {
    const TPressureUnit& unit = PressureUnits[static_cast<std::size_t>(inputs.pressureUnit)];
    line += ", shown as " + outcome.results[face] + " " + std::string(unit.Label);
  }
  return line;
}

}  // namespace

std::vector<std::string> WorkingLines(const CalculationInputs& inputs,
                                      const CalculationOutcome& outcome) {
  if (outcome.Failed()) return {};
  const TCompensationState& state = outcome.state;
  std::vector<std::string> lines{RatioLine(inputs, state), AltitudeLine(inputs, state),
                                 SpeedLine(inputs, state)};
  const std::array readings{state.Face1, state.Face2, state.Face3};
  for (std::size_t face = 0; face < readings.size(); ++face) {
    lines.push_back(FaceLine(face, readings[face], inputs, outcome));
  }
  return lines;
}

}  // namespace orbelin::core
