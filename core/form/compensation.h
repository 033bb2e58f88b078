#pragma once

#include "core/calculation/compensation_state.h"
#include "core/form/form_access.h"

namespace orbelin::core {

// The calculator's operations on the window's fields: each reads the texts and selectors it
// needs by their names and runs the calculation's steps on them. Every operation that fails
// throws (ConversionFailure, FloatingPointFault) and leaves in place whatever it had already
// stored in the state or written to the form.
class Compensation {
 public:
  explicit Compensation(FormAccess& form) : form_(form) {}

  // The user's decimal separator, ',' or '.', used for every text read or written.
  void SetDecimalSeparator(char separator) { separator_ = separator; }
  char DecimalSeparator() const { return separator_; }

  const TCompensationState& State() const { return state_; }

  // Start-up values of a new window: the first engine's ratio factor, results zero.
  void ResetForNewWindow();

  // Corrects the three readings and writes the results (engine, altitude, cranking speed).
  void Calculate();
  // Applies the engine of the given selector row (nothing for an index out of the table),
  // then recalculates.
  void SelectEngine(int index);
  // Rewrites the three result fields from the stored PSI results in the unit of the given
  // selector row; writes nothing for an index out of the table.
  void ShowResultsIn(int index);
  // The pressure-unit selector changed: show the stored results in the new unit, then
  // recalculate.
  void ChangePressureUnit(int index);

 private:
  FormAccess& form_;
  TCompensationState state_{};
  char separator_ = ',';
};

}  // namespace orbelin::core
