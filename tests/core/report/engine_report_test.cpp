// The plain-text report of a whole engine: each rotor's readings, speed and results under its
// name, the engine's verdict once; a rotor that cannot be calculated says why and leaves the
// verdict out.

#include <gtest/gtest.h>

#include "core/calculation/calculation.h"
#include "core/report/plain_report.h"
#include "core/verdict/verdict.h"

namespace orbelin::core {
namespace {

std::array<CalculationInputs, 2> Rotors(std::array<std::string_view, 3> rear) {
  std::array<CalculationInputs, 2> rotors;
  for (CalculationInputs& rotor : rotors) {
    rotor.engine = 9;
    rotor.pressureUnit = 1;
    rotor.altitude = "0";
  }
  rotors[0].readings = {"100", "100", "101"};
  rotors[1].readings = rear;
  rotors[1].rpm = "200";
  return rotors;
}

std::string ReportOf(const std::array<CalculationInputs, 2>& rotors) {
  const std::array<CalculationOutcome, 2> outcomes{Calculate(rotors[0]), Calculate(rotors[1])};
  const Verdict verdict = outcomes[0].Failed() || outcomes[1].Failed()
                              ? Verdict{}
                              : JudgeEngine(outcomes[0].state, outcomes[1].state, 9, 1, ',');
  return EnginePlainReport(rotors, outcomes, verdict);
}

TEST(EnginePlainReport, GivesEachRotorAndTheEnginesVerdict) {
  const std::string report = ReportOf(Rotors({"99", "100", "101"}));
  EXPECT_TRUE(
      report.starts_with("Compression test, both rotors\n"
                         "Engine: 13B Ren 04-on (compression ratio 10,0)\n"
                         "Altitude: 0 m\n"
                         "Front rotor readings (PSI): 100 / 100 / 101 at 250 rpm\n"
                         "Rear rotor readings (PSI): 99 / 100 / 101 at 200 rpm\n"
                         "Front rotor corrected (kPa): "))
      << report;
  EXPECT_NE(report.find("\nVerdict: pass\n  judged at 250 rpm, sea level, for the maker's own "
                        "tester (factor 1)\n"),
            std::string::npos)
      << report;
  // The rear rotor cranked at 200 rpm: 99 PSI is judged at 250 rpm as 112,20 PSI (law B:
  // 8,481932 / 7,484182 = 1,133315), 773,59 kPa.
  EXPECT_NE(report.find("\n  rear face 1: 773,59 kPa, 93,59 above the minimum 680,00 kPa\n"),
            std::string::npos)
      << report;
  EXPECT_NE(report.find("\n  rotors: front average "), std::string::npos) << report;
  EXPECT_TRUE(report.ends_with(std::string(kVerdictScope) + "\n")) << report;
}

TEST(EnginePlainReport, ARotorNotCalculatedSaysWhyAndGivesNoVerdict) {
  const std::string report = ReportOf(Rotors({"95", "x", "97"}));
  EXPECT_NE(report.find("\nRear rotor not calculated: 'x' is not a valid floating point value."),
            std::string::npos)
      << report;
  EXPECT_EQ(report.find("Verdict"), std::string::npos) << report;
}

}  // namespace
}  // namespace orbelin::core
