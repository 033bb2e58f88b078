#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/compensation_state.h"
#include "core/form_access.h"
#include "core/numeric/extended.h"
#include "core/pressure_units.h"

namespace orbelin::core {

using numeric::Extended;

// A stored PSI result as a result field shows it in the given unit.
std::string ResultText(double storedResult, const TPressureUnit& unit, char separator);

// The calculator's operations on the window's fields. Every operation that fails throws
// (ConversionFailure, FloatingPointFault) and leaves in place whatever it had already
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
  Extended ParseField(std::string_view field) const;
  void StoreReadings();
  void StoreAltitudeInFeet();
  void StoreAltitudeFactor();
  void StoreSpeedFactor();
  void WriteResult(std::size_t face);

  FormAccess& form_;
  TCompensationState state_{};
  char separator_ = ',';
};

}  // namespace orbelin::core
