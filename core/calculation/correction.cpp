#include "core/calculation/correction.h"

#include "core/calculation/checked_arithmetic.h"
#include "core/calculation/result_text.h"
#include "core/tables/empirical_laws.h"
#include "core/tables/pressure_units.h"
#include "core/text/number_text.h"

namespace orbelin::core {

namespace {

using checked::Add;
using checked::Divide;
using checked::Exp;
using checked::Multiply;
using checked::Store;
using numeric::Extended;

using laws::TSpeedLawCoefficients;

constexpr std::array kStoredReadings{&TCompensationState::Face1, &TCompensationState::Face2,
                                     &TCompensationState::Face3};
constexpr std::array kStoredResults{&TCompensationState::Result1, &TCompensationState::Result2,
                                    &TCompensationState::Result3};
constexpr std::array kReadingInputs{Input::Reading1, Input::Reading2, Input::Reading3};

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

double StoredInput(std::string_view text, Input input, char separator) {
  try {
    return Store(ParseNumber(text, separator));
  } catch (const ConversionFailure& failure) {
    throw RefusedInput(failure, input);
  }
}

// The meters text is read whatever unit the operator types in: it always follows the feet.
void StoreAltitudeInFeet(const CorrectionTexts& texts, TCompensationState& state) {
  state.Altitude = StoredInput(texts.meters, Input::Altitude, texts.separator);
  state.Altitude = Store(Multiply(laws::kFeetPerMeter, state.Altitude));
}

// Each face's result is what its field shows, so a redisplay in another unit starts from the
// rounded figure the operator saw.
void StoreResult(std::size_t face, char separator, TCompensationState& state,
                 ResultDisplay& display) {
  const double ratioCorrected = Store(Multiply(state.*kStoredReadings[face], state.RatioFactor));
  const Extended corrected =
      Multiply(Multiply(ratioCorrected, state.AltitudeFactor), state.SpeedFactor);
  const std::string shown =
      display.Show(face, FormatNumber(kTwoDecimalsPattern, corrected, separator));
  state.*kStoredResults[face] = Store(ParseNumber(shown, separator));
}

}  // namespace

std::string_view InputName(Input input) {
  switch (input) {
    case Input::Reading1:
      return "reading1";
    case Input::Reading2:
      return "reading2";
    case Input::Reading3:
      return "reading3";
    case Input::Rpm:
      return "rpm";
    case Input::Altitude:
      return "altitude";
  }
  return "";
}

void StoreAltitudeFactor(double altitudeInFeet, double& factor) {
  factor = Store(Exp(Multiply(laws::kAltitudeRatePerFoot, altitudeInFeet)));
  factor = Store(Divide(Multiply(laws::kAltitudeScale, factor), laws::kAltitudeReference));
  factor = Store(Divide(1, factor));
}

void StoreSpeedFactor(double rpm, int engineRow, double& factor) {
  const TSpeedLawCoefficients& law = SpeedLawOfEngineRow(engineRow);
  factor = Store(Divide(Add(Multiply(law.Slope, rpm), law.Intercept), law.Reference));
  factor = Store(Divide(1, factor));
}

void ResetForNewWindow(TCompensationState& state) {
  state.RatioFactor = EngineModels[0].RatioFactor;
  for (const auto result : kStoredResults) state.*result = 0;
}

const TEngineModel* ApplyEngine(TCompensationState& state, int row) {
  const TEngineModel* engine = RowOf(EngineModels, row);
  if (engine != nullptr) state.RatioFactor = engine->RatioFactor;
  return engine;
}

void Correct(const CorrectionTexts& texts, TCompensationState& state, ResultDisplay& display) {
  for (std::size_t face = 0; face < kStoredReadings.size(); ++face) {
    state.*kStoredReadings[face] =
        StoredInput(texts.readings[face], kReadingInputs[face], texts.separator);
  }
  StoreAltitudeInFeet(texts, state);
  StoreAltitudeFactor(state.Altitude, state.AltitudeFactor);
  state.Rpm = StoredInput(texts.rpm, Input::Rpm, texts.separator);
  StoreSpeedFactor(state.Rpm, texts.engine, state.SpeedFactor);
  for (std::size_t face = 0; face < kStoredResults.size(); ++face) {
    StoreResult(face, texts.separator, state, display);
  }
  // The PSI texts are already in place; other units are shown again from the stored results.
  if (texts.pressureUnit > 0) ShowResultsIn(state, texts.pressureUnit, texts.separator, display);
}

void ShowResultsIn(const TCompensationState& state, int pressureUnit, char separator,
                   ResultDisplay& display) {
  const TPressureUnit* unit = RowOf(PressureUnits, pressureUnit);
  if (unit == nullptr) return;
  for (std::size_t face = 0; face < kStoredResults.size(); ++face) {
    display.Show(face, ResultText(state.*kStoredResults[face], *unit, separator));
  }
}

}  // namespace orbelin::core
