#include "web/page_calculator.h"

#include <utility>

#include "core/failures.h"
#include "core/working.h"

namespace orbelin::web {

namespace {

// One limit's text alone, so that a text that cannot be read is explained under its own field.
std::string LimitMessage(std::string_view minimum, std::string_view chamberSpread, int unit,
                         char separator) {
  try {
    core::UserLimits(minimum, chamberSpread, unit, separator);
    return "";
  } catch (const core::ConversionFailure& failure) {
    return core::ErrorReportText(failure);
  }
}

// The user's limits when both texts can be read and at least one is given; none otherwise.
std::optional<core::Limits> UserLimitsOf(const UserLimitTexts& texts,
                                         const core::CalculationInputs& inputs,
                                         PageOutcome& outcome) {
  outcome.minimumMessage = LimitMessage(texts.minimum, "", inputs.pressureUnit, inputs.separator);
  outcome.chamberSpreadMessage =
      LimitMessage("", texts.chamberSpread, inputs.pressureUnit, inputs.separator);
  const bool given = !texts.minimum.empty() || !texts.chamberSpread.empty();
  if (!given || !outcome.minimumMessage.empty() || !outcome.chamberSpreadMessage.empty()) {
    return std::nullopt;
  }
  return core::UserLimits(texts.minimum, texts.chamberSpread, inputs.pressureUnit,
                          inputs.separator);
}

}  // namespace

PageOutcome PageCalculator::Calculate(const core::CalculationInputs& inputs,
                                      const UserLimitTexts& limits) {
  const core::CalculationOutcome calculated = core::Calculate(inputs);
  PageOutcome outcome;
  const std::optional<core::Limits> userLimits = UserLimitsOf(limits, inputs, outcome);
  if (!calculated.failure) {
    outcome.results = calculated.results;
    outcome.verdict = core::Judge(calculated.state, inputs.engine, inputs.pressureUnit,
                                  inputs.separator, userLimits);
    outcome.working = core::WorkingLines(inputs, calculated);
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
