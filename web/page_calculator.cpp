#include "web/page_calculator.h"

#include <utility>

namespace orbelin::web {

PageOutcome PageCalculator::Calculate(const core::CalculationInputs& inputs) {
  const core::CalculationOutcome calculated = core::Calculate(inputs);
  PageOutcome outcome;
  if (!calculated.failure) {
    outcome.results = calculated.results;
    lastGood_ = calculated.state;
    return outcome;
  }
  outcome.current = false;
  outcome.message = calculated.failure->message;
  if (calculated.failure->input) outcome.refusedInput = core::InputName(*calculated.failure->input);
  // Before any success, the result fields show what they show at start.
  outcome.results.fill(std::string(core::kStartUpResult));
  if (lastGood_) {
    if (auto shown = core::ResultTextsIn(*lastGood_, inputs.pressureUnit, inputs.separator)) {
      outcome.results = std::move(*shown);
    }
  }
  return outcome;
}

}  // namespace orbelin::web
