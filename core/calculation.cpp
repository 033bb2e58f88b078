#include "core/calculation.h"

#include <stdexcept>

#include "core/altitude_conversion.h"
#include "core/compensation.h"
#include "core/failures.h"
#include "core/field_names.h"
#include "core/form_access.h"
#include "core/pressure_units.h"

namespace orbelin::core {

namespace {

struct FieldOfInput {
  std::string_view field;
  Input input;
};

constexpr std::array<FieldOfInput, 5> kFieldsOfInputs{{
    {fields::kFaceReadings[0], Input::Reading1},
    {fields::kFaceReadings[1], Input::Reading2},
    {fields::kFaceReadings[2], Input::Reading3},
    {fields::kCrankingSpeed, Input::Rpm},
    {fields::kAltitudeMeters, Input::Altitude},
}};

// The fields a calculation reads and writes, as a window just started and then typed into.
// The result texts are the outcome's own, so that they are written in place. Only fields that
// no change handler watches are written, so a write is a plain assignment.
class TypedWindowFields final : public FormAccess {
 public:
  TypedWindowFields(const CalculationInputs& inputs, const std::string& meters,
                    std::array<std::string, 3>& results)
      : inputs_(inputs), meters_(meters), results_(results) {
    for (std::string& result : results_) result.assign(kStartUpResult);
  }

  std::string FieldText(std::string_view field) const override {
    for (std::size_t face = 0; face < results_.size(); ++face) {
      if (field == fields::kFaceReadings[face]) return std::string(inputs_.readings[face]);
      if (field == fields::kFaceResults[face]) return results_[face];
    }
    if (field == fields::kAltitudeMeters) return meters_;
    if (field == fields::kCrankingSpeed) return std::string(inputs_.rpm);
    throw std::out_of_range("a calculation does not read " + std::string(field));
  }

  void SetFieldText(std::string_view field, const std::string& text) override {
    for (std::size_t face = 0; face < results_.size(); ++face) {
      if (field == fields::kFaceResults[face]) {
        results_[face].assign(text);
        return;
      }
    }
    // The ratio text follows the engine; the engine table gives it to whoever shows it.
    if (field == fields::kCompressionRatio) return;
    throw std::out_of_range("a calculation does not write " + std::string(field));
  }

  int SelectorIndex(std::string_view selector) const override {
    if (selector == fields::kEngineSelector) return inputs_.engine;
    if (selector == fields::kPressureUnitSelector) return inputs_.pressureUnit;
    throw std::out_of_range("a calculation does not read " + std::string(selector));
  }

 private:
  const CalculationInputs& inputs_;
  const std::string& meters_;
  std::array<std::string, 3>& results_;
};

// A refused text names its field; a text refused before any field was read is the feet
// altitude's.
Input InputOf(std::string_view field) {
  for (const FieldOfInput& entry : kFieldsOfInputs) {
    if (entry.field == field) return entry.input;
  }
  return Input::Altitude;
}

// What the calculation reads as the meters field: in feet, what the window's feet handler
// writes there.
std::string MetersFieldText(const CalculationInputs& inputs) {
  if (inputs.altitudeUnit == AltitudeUnit::Meters) return std::string(inputs.altitude);
  return FeetTextToMetersFieldText(inputs.altitude, inputs.separator);
}

}  // namespace

std::string_view InputName(Input input) {
  switch (input) {
    case Input::Reading1:
      return "reading1";
    case Input::Reading2:
      return "reading2";
    case Input::Reading3:
      return "reading3";
    case Input::Rpm:
      return "rpm";
    case Input::Altitude:
      return "altitude";
  }
  return "";
}

CalculationOutcome Calculate(const CalculationInputs& inputs) {
  CalculationOutcome outcome;
  Calculate(inputs, outcome);
  return outcome;
}

// Picking an engine runs the calculation with whatever the fields hold, so the fields are
// filled first and the pick is the one calculation: the window's results after the same steps
// in the operator's order, since a successful calculation rewrites every result field.
void Calculate(const CalculationInputs& inputs, CalculationOutcome& outcome) {
  outcome.failure.reset();
  std::string meters;
  TypedWindowFields form(inputs, meters, outcome.results);
  Compensation compensation(form);
  compensation.SetDecimalSeparator(inputs.separator);
  compensation.ResetForNewWindow();
  try {
    meters = MetersFieldText(inputs);
    compensation.SelectEngine(inputs.engine);
  } catch (const ConversionFailure& failure) {
    outcome.failure = CalculationFailure{ErrorReportText(failure), InputOf(failure.Field())};
  } catch (const FloatingPointFault& fault) {
    outcome.failure = CalculationFailure{ErrorReportText(fault), std::nullopt};
  }
  outcome.state = compensation.State();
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
