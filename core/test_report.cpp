#include "core/test_report.h"

#include "core/engine_models.h"
#include "core/pressure_units.h"

namespace orbelin::core {

namespace {

std::string EngineText(int row) {
  if (row < 0 || static_cast<std::size_t>(row) >= EngineModels.size()) return "none picked";
  const TEngineModel& engine = EngineModels[static_cast<std::size_t>(row)];
  return std::string(engine.Label) + " (compression ratio " + std::string(engine.RatioText) + ")";
}

std::string UnitLabel(int row) {
  const bool inTable = row >= 0 && static_cast<std::size_t>(row) < PressureUnits.size();
  return std::string(PressureUnits[inTable ? static_cast<std::size_t>(row) : 0].Label);
}

std::string Listed(const std::array<std::string_view, 3>& texts) {
  return std::string(texts[0]) + " / " + std::string(texts[1]) + " / " + std::string(texts[2]);
}

void AppendVerdict(std::string& report, const Verdict& verdict) {
  report += "Verdict: " + verdict.headline + "\n";
  for (const std::string& reason : verdict.reasons) report += "  " + reason + "\n";
  if (!verdict.source.empty()) report += "Limits: " + verdict.source + "\n";
  if (verdict.standing != Standing::NoPublishedLimit) report += std::string(kVerdictScope) + "\n";
}

}  // namespace

std::string TestReport(const CalculationInputs& inputs, const CalculationOutcome& outcome,
                       const Verdict& verdict) {
  const bool feet = inputs.altitudeUnit == AltitudeUnit::Feet;
  std::string report = "Compression test\n";
  report += "Readings (PSI): " + Listed(inputs.readings) + "\n";
  report += "Engine: " + EngineText(inputs.engine) + "\n";
  report += "Cranking speed: " + std::string(inputs.rpm) + " rpm\n";
  report += "Altitude: " + std::string(inputs.altitude) + (feet ? " ft\n" : " m\n");
  if (outcome.failure) {
    report += "Not calculated: " + outcome.failure->message + "\n";
    return report;
  }
  const std::array<std::string_view, 3> results{outcome.results[0], outcome.results[1],
                                                outcome.results[2]};
  report += "Corrected (" + UnitLabel(inputs.pressureUnit) + "): " + Listed(results) + "\n";
  AppendVerdict(report, verdict);
  return report;
}

}  // namespace orbelin::core
