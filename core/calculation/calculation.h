#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/calculation/compensation_state.h"
#include "core/calculation/correction.h"
#include "core/calculation/result_text.h"

namespace orbelin::core {

enum class AltitudeUnit { Meters, Feet };

// The window's start-up texts of the speed and altitude fields.
inline constexpr std::string_view kStartUpRpm = "250";
inline constexpr std::string_view kStartUpMeters = "300";
inline constexpr std::string_view kStartUpFeet = "984";
// What a result field shows before any calculation succeeds.
inline constexpr std::string_view kStartUpResult = "0.0";

// One calculation as an operator sets it up: the texts as typed and the selectors' rows. The
// texts are views; whoever fills the inputs keeps them alive.
struct CalculationInputs {
  std::array<std::string_view, 3> readings;
  std::string_view rpm = kStartUpRpm;
  // In feet, the window's feet-to-meters step gives the meters the calculation reads.
  std::string_view altitude = kStartUpMeters;
  AltitudeUnit altitudeUnit = AltitudeUnit::Meters;
  int engine = -1;       // engine row; -1: none picked, as at start
  int pressureUnit = 0;  // pressure-unit row; 0 is PSI
  char separator = ',';  // the user's decimal separator, ',' or '.'
};

struct CalculationFailure {
  std::string message;         // as the window's error box words it
  std::optional<Input> input;  // the input whose text was refused; none for an arithmetic fault
};

// What the window shows and keeps after the calculation. After a failure the results and the
// stored values are those the window is left with: the start-up ones, or the part written
// before the failure.
struct CalculationOutcome {
  std::array<std::string, 3> results;
  TCompensationState state;
  std::optional<CalculationFailure> failure;

  bool Failed() const { return failure.has_value(); }
};

// The window's calculation: a window just started, the texts typed, the unit and the engine
// picked (which calculates). Its results are by construction the window's.
CalculationOutcome Calculate(const CalculationInputs& inputs);
// The same, into an outcome whose texts are reused, so that a batch allocates little per row.
void Calculate(const CalculationInputs& inputs, CalculationOutcome& outcome);

}  // namespace orbelin::core
