/*
 * Turns a rotor's three face readings into the PSI figures that are held against the limits, each
 * with the low and high end its tolerances allow. JudgedFaces works out the altitude, tester and
 * speed adjustments once per rotor and applies them to the faces through JudgedPsi; ShownInUnit
 * later expresses such a figure in a limit's unit. UntrustedCondition is the gate to pass first,
 * because JudgedFaces does not check the readings or the speed itself.
 */
#include "core/verdict/judged_figures.h"

#include "core/calculation/checked_arithmetic.h"
#include "core/calculation/correction.h"
#include "core/calculation/result_text.h"
#include "core/tables/pressure_units.h"
#include "core/text/number_text.h"

namespace orbelin::core {

namespace {

using checked::Divide;
using checked::Multiply;
using checked::Store;

// A figure as a verdict writes an input: "250", "97,4".
std::string InputText(double value, char separator) {
  std::string text = FormatNumber(kTwoDecimalsPattern, value, separator);
  // Puts a 0 where the formatter leaves no text, so a message has no gap before its unit.
  return text.empty() ? "0" : text;
}

// At kManualRpm both calls get the same arguments and the quotient is 1, which leaves the reading
// unchanged.
double SpeedAdjustment(double rpm, int engineRow) {
  double atSpeed = 0;
  double atManualSpeed = 0;
  StoreSpeedFactor(rpm, engineRow, atSpeed);
  StoreSpeedFactor(kManualRpm, engineRow, atManualSpeed);
  return Store(Divide(atSpeed, atManualSpeed));
}

double AltitudeAdjustment(const TCompensationState& state) {
  double atSeaLevel = 0;
  StoreAltitudeFactor(0, atSeaLevel);
  // The state must already hold its altitude factor; it is used here as stored, not worked out
  // from an altitude.
  return Store(Divide(state.AltitudeFactor, atSeaLevel));
}

// A reading at a speed, brought to the manual's conditions and shown as a result is.
double JudgedPsi(double reading, double altitudeAdjustment, double speedAdjustment,
                 double testerFactor) {
  const auto judged =
      Multiply(Multiply(Multiply(reading, altitudeAdjustment), speedAdjustment), testerFactor);
  // Text is written and read back with the same fixed '.', so the judged figure does not depend on
  // the user's separator.
  return Store(ParseNumber(FormatNumber(kTwoDecimalsPattern, judged, '.'), '.'));
}

}  // namespace

double TesterFactor(const Tester& tester, const TCompensationState& state) {
  switch (tester.kind) {
    case TesterKind::Maker:
      return 1;
    case TesterKind::Results:
      return state.RatioFactor;
    case TesterKind::Factor:
      return tester.factor;
  }
  // Reached only by a value outside the enumeration; the switch covers its three kinds.
  return 1;
}

std::string TesterText(const Tester& tester, const TCompensationState& state, char separator) {
  const std::string factor = FactorText(TesterFactor(tester, state), separator);
  switch (tester.kind) {
    case TesterKind::Maker:
      return "the maker's own tester (factor " + factor + ")";
    case TesterKind::Results:
      return "a tester like the results' (factor " + factor + ")";
    case TesterKind::Factor:
      break;
  }
  return "your tester's factor " + factor;
}

std::optional<std::string> UntrustedCondition(const TCompensationState& state,
                                              const std::string& prefix, char separator) {
  // The first problem found is the one reported, faces in order and then the speed. A reading of
  // exactly 200 PSI is accepted and one of 0 is refused.
  const std::array readings{state.Face1, state.Face2, state.Face3};
  for (std::size_t face = 0; face < readings.size(); ++face) {
    const std::string name = prefix + "face " + std::to_string(face + 1) + " reading ";
    if (readings[face] <= 0) {
      return name + InputText(readings[face], separator) +
             " PSI: no pressure measured; check the gauge's hose and seal and test again";
    }
    if (readings[face] > kHighestTrustedReadingPsi) {
      return name + InputText(readings[face], separator) +
             " PSI: more than a rotary gives; check the gauge's unit and the figure typed";
    }
  }
  const std::string speed = prefix + "cranking speed " + InputText(state.Rpm, separator) + " rpm";
  // Has to come before the range test, which would also catch 0 rpm but answer with the wrong
  // advice. The range ends, 180 and 320 rpm, are themselves accepted.
  if (state.Rpm <= 0) return speed + ": crank at about 250 rpm and test again";
  if (state.Rpm < kLowestTrustedRpm || state.Rpm > kHighestTrustedRpm) {
    return speed + ": outside 180 to 320 rpm, where the speed correction is trusted; crank at " +
           "about 250 rpm and test again";
  }
  return std::nullopt;
}

std::array<JudgedFace, 3> JudgedFaces(const TCompensationState& state, int engineRow,
                                      const Tester& tester, const Tolerances& tolerances) {
  const double altitude = AltitudeAdjustment(state);
  const double factor = TesterFactor(tester, state);
  // A tolerance not given counts as 0, and with both at 0 the low and high ends equal the figure
  // itself.
  const double gauge = tolerances.gaugePsi.value_or(0);
  const double speed = tolerances.speedRpm.value_or(0);
  const double atSpeed = SpeedAdjustment(state.Rpm, engineRow);
  // The ends cross over: for 100 PSI at 250 rpm with tolerances of 2 PSI and 10 rpm, the lowest
  // figure comes from 98 PSI at 260 rpm and the highest from 102 PSI at 240 rpm. The lowest
  // trusted speed less the largest tolerance an option may give, 180 - 100, still leaves 80 rpm.
  const double fastest = SpeedAdjustment(state.Rpm + speed, engineRow);
  const double slowest = SpeedAdjustment(state.Rpm - speed, engineRow);
  const std::array readings{state.Face1, state.Face2, state.Face3};
  std::array<JudgedFace, 3> faces;
  for (std::size_t face = 0; face < readings.size(); ++face) {
    faces[face] = {JudgedPsi(readings[face], altitude, atSpeed, factor),
                   JudgedPsi(readings[face] - gauge, altitude, fastest, factor),
                   JudgedPsi(readings[face] + gauge, altitude, slowest, factor)};
  }
  return faces;
}

Hundredths ShownInUnit(double psi, int unit) {
  // The row is used as an index without a check, so callers pass one that is in the table, such as
  // a result of ShownUnit.
  const TPressureUnit& shown = PressureUnits[static_cast<std::size_t>(unit)];
  return HundredthsOf(ResultText(psi, shown, '.'), '.').value();
}

}  // namespace orbelin::core
