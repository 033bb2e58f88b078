#include "core/calculation/calculation.h"

#include "core/calculation/altitude_conversion.h"

namespace orbelin::core {

namespace {

// The outcome's own result texts, written in place so that a batch allocates little per row.
class OutcomeResults final : public ResultDisplay {
 public:
  explicit OutcomeResults(std::array<std::string, 3>& results) : results_(results) {
    for (std::string& result : results_) result.assign(kStartUpResult);
  }

  std::string Show(std::size_t face, const std::string& text) override {
    results_[face].assign(text);
    return results_[face];
  }

 private:
  std::array<std::string, 3>& results_;
};

// The meters the calculation reads: in feet, what the window's feet handler writes there.
std::string MetersText(const CalculationInputs& inputs) {
  if (inputs.altitudeUnit == AltitudeUnit::Meters) return std::string(inputs.altitude);
  try {
    return FeetTextToMetersFieldText(inputs.altitude, inputs.separator);
  } catch (const ConversionFailure& failure) {
    throw RefusedInput(failure, Input::Altitude);
  }
}

}  // namespace

CalculationOutcome Calculate(const CalculationInputs& inputs) {
  CalculationOutcome outcome;
  Calculate(inputs, outcome);
  return outcome;
}

// Picking an engine runs the calculation with whatever the fields hold, so the texts are taken
// as typed and the pick is the one calculation: the window's results after the same steps in
// the operator's order, since a successful calculation rewrites every result field.
void Calculate(const CalculationInputs& inputs, CalculationOutcome& outcome) {
  outcome.failure.reset();
  outcome.state = TCompensationState{};
  ResetForNewWindow(outcome.state);
  OutcomeResults results(outcome.results);
  try {
    const std::string meters = MetersText(inputs);
    ApplyEngine(outcome.state, inputs.engine);
    Correct(
        {inputs.readings, meters, inputs.rpm, inputs.engine, inputs.pressureUnit, inputs.separator},
        outcome.state, results);
  } catch (const RefusedInput& refused) {
    outcome.failure = CalculationFailure{ErrorReportText(refused), refused.Which()};
  } catch (const FloatingPointFault& fault) {
    outcome.failure = CalculationFailure{ErrorReportText(fault), std::nullopt};
  }
}

}  // namespace orbelin::core
