#include "core/compensation.h"

#include <array>
#include <string>

#include "core/checked_arithmetic.h"
#include "core/empirical_laws.h"
#include "core/engine_models.h"
#include "core/failures.h"
#include "core/field_names.h"
#include "core/number_text.h"
#include "core/pressure_units.h"

namespace orbelin::core {

namespace {

using checked::Add;
using checked::Divide;
using checked::Exp;
using checked::Multiply;
using checked::Store;

using laws::TSpeedLawCoefficients;

constexpr std::array kStoredReadings{&TCompensationState::Face1, &TCompensationState::Face2,
                                     &TCompensationState::Face3};
constexpr std::array kStoredResults{&TCompensationState::Result1, &TCompensationState::Result2,
                                    &TCompensationState::Result3};

// The table's row at a selector's index, or nullptr where the index names none (-1 when no
// entry is selected).
template <typename Table>
const typename Table::value_type* RowOf(const Table& table, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= table.size()) return nullptr;
  return &table[static_cast<std::size_t>(index)];
}

// The engine selector's row decides the law; no selection means the common law A.
const TSpeedLawCoefficients& SpeedLawOfEngineRow(int row) {
  const TEngineModel* engine = RowOf(EngineModels, row);
  const bool lawB = engine != nullptr && engine->SpeedLaw == TSpeedLaw::B;
  return lawB ? laws::kSpeedLawB : laws::kSpeedLawA;
}

}  // namespace

std::string ResultText(double storedResult, const TPressureUnit& unit, char separator) {
  return FormatNumber(kTwoDecimalsPattern, Multiply(storedResult, unit.Factor), separator);
}

void Compensation::ResetForNewWindow() {
  state_.RatioFactor = EngineModels[0].RatioFactor;
  for (const auto result : kStoredResults) state_.*result = 0;
}

void Compensation::Calculate() {
  StoreReadings();
  StoreAltitudeInFeet();
  StoreAltitudeFactor();
  state_.Rpm = Store(ParseField(fields::kCrankingSpeed));
  StoreSpeedFactor();
  for (std::size_t face = 0; face < kStoredResults.size(); ++face) WriteResult(face);
  // The PSI texts are already in place; other units are rewritten from the stored results.
  const int unit = form_.SelectorIndex(fields::kPressureUnitSelector);
  if (unit > 0) ShowResultsIn(unit);
}

void Compensation::SelectEngine(int index) {
  if (const TEngineModel* engine = RowOf(EngineModels, index)) {
    state_.RatioFactor = engine->RatioFactor;
    form_.SetFieldText(fields::kCompressionRatio, std::string(engine->RatioText));
  }
  Calculate();
}

void Compensation::ShowResultsIn(int index) {
  const TPressureUnit* unit = RowOf(PressureUnits, index);
  if (unit == nullptr) return;
  for (std::size_t face = 0; face < kStoredResults.size(); ++face) {
    form_.SetFieldText(fields::kFaceResults[face],
                       ResultText(state_.*kStoredResults[face], *unit, separator_));
  }
}

void Compensation::ChangePressureUnit(int index) {
  ShowResultsIn(index);
  Calculate();
}

Extended Compensation::ParseField(std::string_view field) const {
  try {
    return ParseNumber(form_.FieldText(field), separator_);
  } catch (ConversionFailure& failure) {
    failure.SetField(field);
    throw;
  }
}

void Compensation::StoreReadings() {
  for (std::size_t face = 0; face < kStoredReadings.size(); ++face) {
    state_.*kStoredReadings[face] = Store(ParseField(fields::kFaceReadings[face]));
  }
}

// The meters field is read whatever unit the operator types in: it always follows the feet.
void Compensation::StoreAltitudeInFeet() {
  state_.Altitude = Store(ParseField(fields::kAltitudeMeters));
  state_.Altitude = Store(Multiply(laws::kFeetPerMeter, state_.Altitude));
}

void Compensation::StoreAltitudeFactor() {
  state_.AltitudeFactor = Store(Exp(Multiply(laws::kAltitudeRatePerFoot, state_.Altitude)));
  state_.AltitudeFactor = Store(
      Divide(Multiply(laws::kAltitudeScale, state_.AltitudeFactor), laws::kAltitudeReference));
  state_.AltitudeFactor = Store(Divide(1, state_.AltitudeFactor));
}

void Compensation::StoreSpeedFactor() {
  const TSpeedLawCoefficients& law =
      SpeedLawOfEngineRow(form_.SelectorIndex(fields::kEngineSelector));
  state_.SpeedFactor =
      Store(Divide(Add(Multiply(law.Slope, state_.Rpm), law.Intercept), law.Reference));
  state_.SpeedFactor = Store(Divide(1, state_.SpeedFactor));
}

// Each face's result is what its field shows, so a redisplay in another unit starts from the
// rounded figure the operator saw.
void Compensation::WriteResult(std::size_t face) {
  const double ratioCorrected = Store(Multiply(state_.*kStoredReadings[face], state_.RatioFactor));
  const Extended corrected =
      Multiply(Multiply(ratioCorrected, state_.AltitudeFactor), state_.SpeedFactor);
  const std::string_view field = fields::kFaceResults[face];
  form_.SetFieldText(field, FormatNumber(kTwoDecimalsPattern, corrected, separator_));
  state_.*kStoredResults[face] = Store(ParseField(field));
}

}  // namespace orbelin::core
