#include "web/page_calculator.h"

#include <utility>

#include "core/report/plain_report.h"
#include "core/report/working.h"
#include "core/text/failures.h"
#include "core/verdict/judge_options.h"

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
std::optional<core::Limits> UserLimitsOf(const PageTest& test, PageOutcome& outcome) {
  const UserLimitTexts& texts = test.limits;
  outcome.minimumMessage = LimitMessage(texts.minimum, "", test.pressureUnit, test.separator);
  outcome.chamberSpreadMessage =
      LimitMessage("", texts.chamberSpread, test.pressureUnit, test.separator);
  const bool given = !texts.minimum.empty() || !texts.chamberSpread.empty();
  if (!given || !outcome.minimumMessage.empty() || !outcome.chamberSpreadMessage.empty()) {
    return std::nullopt;
  }
  return core::UserLimits(texts.minimum, texts.chamberSpread, test.pressureUnit, test.separator);
}

// One text of how the readings were taken, read alone: empty when the core takes it, else why
// not.
std::string JudgeMessage(const JudgeTexts& alone, char separator) {
  try {
    core::JudgeOptionsOf(alone.tester, alone.gaugeTolerance, alone.speedTolerance, separator);
    return "";
  } catch (const core::RefusedJudgeOption& refused) {
    return refused.what();
  }
}

// The tester and tolerances the core takes; a refused text is judged as not given.
core::JudgeOptions JudgeOptionsOf(const PageTest& test, PageOutcome& outcome) {
  const JudgeTexts& texts = test.judging;
  outcome.testerMessage = JudgeMessage({texts.tester, "", ""}, test.separator);
  outcome.gaugeToleranceMessage = JudgeMessage({"", texts.gaugeTolerance, ""}, test.separator);
  outcome.speedToleranceMessage = JudgeMessage({"", "", texts.speedTolerance}, test.separator);
  const auto taken = [](std::string_view text, const std::string& message) {
    return message.empty() ? text : std::string_view();
  };
  return core::JudgeOptionsOf(taken(texts.tester, outcome.testerMessage),
                              taken(texts.gaugeTolerance, outcome.gaugeToleranceMessage),
                              taken(texts.speedTolerance, outcome.speedToleranceMessage),
                              test.separator);
}

core::CalculationInputs InputsOf(const PageTest& test, std::size_t rotor) {
  core::CalculationInputs inputs;
  inputs.separator = test.separator;
  inputs.engine = test.engine;
  inputs.pressureUnit = test.pressureUnit;
  inputs.readings = test.rotors.at(rotor).readings;
  inputs.rpm = test.rotors.at(rotor).rpm;
  inputs.altitude = test.altitude;
  inputs.altitudeUnit = test.altitudeUnit;
  return inputs;
}

// The altitude factor's line names the altitude as typed: meters typed are shown before the feet
// the altitude law takes ("350 m = 1148 ft").
void NameAltitudeTyped(const PageTest& test, std::vector<std::string>& working) {
  if (test.altitudeUnit != core::AltitudeUnit::Meters || !test.altitudeTyped) return;
  for (std::string& line : working) {
    const std::size_t opening = line.find(" (");
    if (line.starts_with("altitude factor") && opening != std::string::npos) {
      line.insert(opening + 2, std::string(test.altitude) + " m = ");
    }
  }
}

// One rotor alone is judged as the window's results are; two as one engine.
core::Verdict VerdictOf(const PageTest& test, const std::vector<RotorOutcome>& rotors,
                        const std::optional<core::Limits>& userLimits,
                        const core::JudgeOptions& options) {
  if (rotors.size() == 1) {
    return core::Judge(rotors[0].calculated.state, test.engine, test.pressureUnit, test.separator,
                       userLimits, options);
  }
  return core::JudgeEngine(rotors[0].calculated.state, rotors[1].calculated.state, test.engine,
                           test.pressureUnit, test.separator, userLimits, options);
}

}  // namespace

RotorOutcome PageCalculator::CalculateRotor(const PageTest& test, std::size_t rotor) {
  RotorOutcome outcome;
  outcome.inputs = InputsOf(test, rotor);
  outcome.calculated = core::Calculate(outcome.inputs);
  const core::CalculationOutcome& calculated = outcome.calculated;
  if (!calculated.failure) {
    outcome.results = calculated.results;
    outcome.working = core::WorkingLines(outcome.inputs, calculated);
    NameAltitudeTyped(test, outcome.working);
    lastGood_.at(rotor) = calculated.state;
    return outcome;
  }
  outcome.current = false;
  outcome.message = calculated.failure->message;
  if (calculated.failure->input) outcome.refusedInput = core::InputName(*calculated.failure->input);
  // Before any success, the result fields show what they show at start.
  outcome.results.fill(std::string(core::kStartUpResult));
  if (lastGood_.at(rotor)) {
    if (auto shown = core::ResultTextsIn(*lastGood_.at(rotor), test.pressureUnit, test.separator)) {
      outcome.results = std::move(*shown);
    }
  }
  return outcome;
}

PageOutcome PageCalculator::Calculate(const PageTest& test) {
  PageOutcome outcome;
  const std::optional<core::Limits> userLimits = UserLimitsOf(test, outcome);
  const core::JudgeOptions options = JudgeOptionsOf(test, outcome);
  bool current = true;
  for (std::size_t rotor = 0; rotor < test.rotors.size() && rotor < lastGood_.size(); ++rotor) {
    outcome.rotors.push_back(CalculateRotor(test, rotor));
    current = current && outcome.rotors.back().current;
  }
  if (current && !outcome.rotors.empty()) {
    outcome.verdict = VerdictOf(test, outcome.rotors, userLimits, options);
  }
  return outcome;
}

std::string ReportOf(const PageTest& test) {
  PageOutcome outcome = PageCalculator().Calculate(test);
  const core::Verdict verdict = outcome.verdict ? *outcome.verdict : core::Verdict{};
  if (outcome.rotors.size() == 2) {
    return core::EnginePlainReport({outcome.rotors[0].inputs, outcome.rotors[1].inputs},
                                   {outcome.rotors[0].calculated, outcome.rotors[1].calculated},
                                   verdict);
  }
  if (outcome.rotors.empty()) return "";
  return core::PlainReport(outcome.rotors[0].inputs, outcome.rotors[0].calculated, verdict);
}

}  // namespace orbelin::web
