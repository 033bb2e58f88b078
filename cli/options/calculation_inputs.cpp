#include "cli/options/calculation_inputs.h"

#include "cli/concat.h"
#include "cli/inputs/entry_names.h"

namespace orbelin::cli {

core::CalculationInputs RequestFromOptions(const Invocation& invocation) {
  core::CalculationInputs request;
  if (invocation.engine) {
    const auto engine = EngineNamed(*invocation.engine);
    if (!engine)
      throw UsageError(Concat({"unknown engine '", *invocation.engine, "' (see --list-engines)"}));
    request.engine = *engine;
  }
  if (invocation.pressureUnit) {
    const auto unit = PressureUnitNamed(*invocation.pressureUnit);
    if (!unit)
      throw UsageError(
          Concat({"unknown unit '", *invocation.pressureUnit, "' (see --list-units)"}));
    request.pressureUnit = *unit;
  }
  if (invocation.rpm && !invocation.rpm->empty()) request.rpm = *invocation.rpm;
  if (invocation.feet) {
    request.altitudeUnit = core::AltitudeUnit::Feet;
    request.altitude = core::kStartUpFeet;
  }
  if (invocation.altitude && !invocation.altitude->empty()) request.altitude = *invocation.altitude;
  return request;
}

JudgeOptionTexts JudgeOptionTextsFromOptions(const Invocation& invocation) {
  JudgeOptionTexts texts;
  if (invocation.tester) texts.tester = *invocation.tester;
  if (invocation.gaugeTolerance) texts.gaugeTolerance = *invocation.gaugeTolerance;
  if (invocation.speedTolerance) texts.speedTolerance = *invocation.speedTolerance;
  return texts;
}

LimitTexts LimitTextsFromOptions(const Invocation& invocation) {
  LimitTexts texts;
  if (invocation.minimum) texts.minimum = *invocation.minimum;
  if (invocation.chamberSpread) texts.chamberSpread = *invocation.chamberSpread;
  return texts;
}

}  // namespace orbelin::cli
