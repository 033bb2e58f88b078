#include "web/page_calculator.h"

#include <exception>

#include "core/failures.h"
#include "core/field_names.h"

namespace orbelin::web {

namespace fields = orbelin::core::fields;

PageOutcome PageCalculator::Calculate(const PageInputs& inputs) {
  PutInputs(inputs);
  orbelin::core::Compensation compensation(form_);
  compensation.SetDecimalSeparator(inputs.separator);
  compensation.ResetForNewWindow();
  PageOutcome outcome;
  try {
    compensation.SelectEngine(inputs.engine);
    outcome.results = ShownResults();
    lastGood_.emplace(compensation);
    return outcome;
  } catch (const orbelin::core::ConversionFailure& failure) {
    outcome.failedField = form_.LastFieldRead();
    outcome.message = orbelin::core::ErrorReportText(failure.what());
  } catch (const orbelin::core::FloatingPointFault& fault) {
    outcome.message = orbelin::core::ErrorReportText(fault.what());
  }
  outcome.current = false;
  outcome.results = LastGoodResultsIn(inputs.unit, inputs.separator);
  return outcome;
}

void PageCalculator::PutInputs(const PageInputs& inputs) {
  for (std::size_t face = 0; face < inputs.faces.size(); ++face) {
    form_.SetFieldText(fields::kFaceResults[face], "0.0");
    form_.SetFieldText(fields::kFaceReadings[face], inputs.faces[face]);
  }
  form_.SetFieldText(fields::kAltitudeMeters, inputs.meters);
  form_.SetFieldText(fields::kCrankingSpeed, inputs.rpm);
  form_.Select(fields::kEngineSelector, inputs.engine);
  form_.Select(fields::kPressureUnitSelector, inputs.unit);
  form_.ForgetLastFieldRead();
}

std::array<std::string, 3> PageCalculator::ShownResults() const {
  std::array<std::string, 3> results;
  for (std::size_t face = 0; face < results.size(); ++face) {
    results[face] = form_.FieldText(fields::kFaceResults[face]);
  }
  return results;
}

// The window's result fields start as "0.0" and stay so until a calculation succeeds.
std::array<std::string, 3> PageCalculator::LastGoodResultsIn(int unit, char separator) {
  for (const std::string_view field : fields::kFaceResults) form_.SetFieldText(field, "0.0");
  if (lastGood_) {
    lastGood_->SetDecimalSeparator(separator);
    lastGood_->ShowResultsIn(unit);
  }
  return ShownResults();
}

}  // namespace orbelin::web
