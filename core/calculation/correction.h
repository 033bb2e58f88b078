#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/calculation/compensation_state.h"
#include "core/tables/engine_models.h"
#include "core/text/failures.h"

namespace orbelin::core {

// The steps of one calculation on typed texts and numbers, in the order that defines the
// results: the window runs them on its fields' texts, Calculate on its arguments, so both give
// the same texts and stored values by construction.

// The inputs of a calculation by what they mean, not by where a window keeps them.
enum class Input { Reading1, Reading2, Reading3, Rpm, Altitude };

// The input's name as front ends show it and as batch columns are named: "reading1", "rpm",
// "altitude".
std::string_view InputName(Input input);

// A text the calculation refused, with the input it was typed for.
class RefusedInput : public ConversionFailure {
 public:
  RefusedInput(const ConversionFailure& failure, Input input)
      : ConversionFailure(failure), input_(input) {}
  Input Which() const { return input_; }

 private:
  Input input_;
};

// The texts and selector rows one calculation reads.
struct CorrectionTexts {
  std::array<std::string_view, 3> readings;
  std::string_view meters;  // the altitude in meters, as the window's meters field holds it
  std::string_view rpm;
  int engine = -1;       // engine row; -1: none picked
  int pressureUnit = 0;  // pressure-unit row; 0 is PSI, -1 none picked
  char separator = ',';
};

// Where a calculation's result texts go, one face at a time, in the order the window writes
// them. Show returns the text the face now shows, which the calculation reads back.
class ResultDisplay {
 public:
  virtual ~ResultDisplay() = default;
  virtual std::string Show(std::size_t face, const std::string& text) = 0;
};

// The stored values of a window just started: the first engine's ratio factor, results zero.
void ResetForNewWindow(TCompensationState& state);

// Takes the ratio factor of the engine row; the row's entry, or nullptr (nothing changed) for a
// row outside the table.
const TEngineModel* ApplyEngine(TCompensationState& state, int row);

// The altitude factor at a site's altitude in feet, each step stored into `factor` (so that a
// fault leaves the step before it): 1 / (5.983051463 x e^(-4.35184E-5 x feet) / 5.9). It is 1 at
// about 98 m, and 5.9 / 5.983051463 = 0.98611... at sea level.
void StoreAltitudeFactor(double altitudeInFeet, double& factor);

// The cranking-speed factor of an engine row's law at a speed, each step stored into `factor`:
// law B (the last row) 8.5 / (0.019955 x rpm + 3.493182), law A (every other row, and none
// picked) 5.9 / (0.017455 x rpm + 1.609091). Both fall as the speed rises.
void StoreSpeedFactor(double rpm, int engineRow, double& factor);

// Corrects the three readings: each text parsed and stored in turn, the altitude and speed
// factors, then each face's result shown in PSI ("0.##") and read back, face by face; for a
// unit row other than PSI the three are then shown again in that unit. Throws RefusedInput at
// the first text that is not a number and FloatingPointFault for an arithmetic fault, leaving
// what was stored and shown before.
void Correct(const CorrectionTexts& texts, TCompensationState& state, ResultDisplay& display);

// Shows the stored results in the unit of the given row; nothing for a row outside the table.
void ShowResultsIn(const TCompensationState& state, int pressureUnit, char separator,
                   ResultDisplay& display);

}  // namespace orbelin::core
