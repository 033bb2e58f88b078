#include "cli/window_calculation.h"

#include <stdexcept>

#include "core/altitude_conversion.h"
#include "core/failures.h"
#include "core/field_names.h"

namespace orbelin::cli {

namespace fields = orbelin::core::fields;

WindowCalculation::WindowCalculation(char decimalSeparator) : compensation_(fields_) {
  compensation_.SetDecimalSeparator(decimalSeparator);
}

// Picking an engine runs the calculation with whatever the fields hold, so the fields are
// filled first and the pick is the one calculation: the window's results after the same steps
// in the operator's order, since a successful calculation rewrites every result field.
void WindowCalculation::Run(const CalculationRequest& request, CalculationOutcome& outcome) {
  outcome.error.clear();
  try {
    TypeIntoFields(request);
    fields_.Select(fields::kEngineSelector, request.engine);
    fields_.Select(fields::kPressureUnitSelector, request.pressureUnit);
    compensation_.ResetForNewWindow();
    compensation_.SelectEngine(request.engine);
    for (std::size_t face = 0; face < outcome.results.size(); ++face) {
      outcome.results[face] = fields_.FieldText(fields::kFaceResults[face]);
    }
  } catch (const std::runtime_error& failure) {
    for (std::string& result : outcome.results) result.clear();
    outcome.error = orbelin::core::ErrorReportText(failure.what());
  }
}

// In feet mode the meters field shows the typed feet as whole meters, and that is what the
// calculation reads.
void WindowCalculation::TypeIntoFields(const CalculationRequest& request) {
  for (std::size_t face = 0; face < request.readings.size(); ++face) {
    fields_.Type(fields::kFaceReadings[face], request.readings[face]);
  }
  if (request.altitudeUnit == AltitudeUnit::Feet) {
    fields_.Type(fields::kAltitudeMeters, orbelin::core::FeetTextToMetersFieldText(
                                              request.altitude, compensation_.DecimalSeparator()));
  } else {
    fields_.Type(fields::kAltitudeMeters, request.altitude);
  }
  fields_.Type(fields::kCrankingSpeed, request.rpm);
}

}  // namespace orbelin::cli
