#include "core/report/plain_report.h"

#include "core/tables/engine_models.h"
#include "core/tables/pressure_units.h"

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

std::string AltitudeLine(const CalculationInputs& inputs) {
  const bool feet = inputs.altitudeUnit == AltitudeUnit::Feet;
  return "Altitude: " + std::string(inputs.altitude) + (feet ? " ft\n" : " m\n");
}

std::array<std::string_view, 3> ResultsOf(const CalculationOutcome& outcome) {
  return {outcome.results[0], outcome.results[1], outcome.results[2]};
}

constexpr std::array<std::string_view, 2> kRotorNames{"Front rotor", "Rear rotor"};

}  // namespace

std::string EnginePlainReport(const std::array<CalculationInputs, 2>& rotors,
                              const std::array<CalculationOutcome, 2>& outcomes,
                              const Verdict& verdict) {
  std::string report = "Compression test, both rotors\n";
  report += "Engine: " + EngineText(rotors[0].engine) + "\n";
  report += AltitudeLine(rotors[0]);
  for (std::size_t rotor = 0; rotor < rotors.size(); ++rotor) {
    report += std::string(kRotorNames[rotor]) +
              " readings (PSI): " + Listed(rotors[rotor].readings) + " at " +
              std::string(rotors[rotor].rpm) + " rpm\n";
  }
  bool failed = false;
  for (std::size_t rotor = 0; rotor < rotors.size(); ++rotor) {
    const CalculationOutcome& outcome = outcomes[rotor];
    report += std::string(kRotorNames[rotor]);
    if (outcome.failure) {
      report += " not calculated: " + outcome.failure->message + "\n";
      failed = true;
    } else {
      report += " corrected (" + UnitLabel(rotors[rotor].pressureUnit) +
                "): " + Listed(ResultsOf(outcome)) + "\n";
    }
  }
  if (!failed) AppendVerdict(report, verdict);
  return report;
}

std::string PlainReport(const CalculationInputs& inputs, const CalculationOutcome& outcome,
                        const Verdict& verdict) {
  std::string report = "Compression test\n";
  report += "Readings (PSI): " + Listed(inputs.readings) + "\n";
  report += "Engine: " + EngineText(inputs.engine) + "\n";
  report += "Cranking speed: " + std::string(inputs.rpm) + " rpm\n";
  report += AltitudeLine(inputs);
  if (outcome.failure) {
    report += "Not calculated: " + outcome.failure->message + "\n";
    return report;
  }
  report +=
      "Corrected (" + UnitLabel(inputs.pressureUnit) + "): " + Listed(ResultsOf(outcome)) + "\n";
  AppendVerdict(report, verdict);
  return report;
}

}  // namespace orbelin::core
