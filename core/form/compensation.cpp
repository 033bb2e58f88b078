#include "core/form/compensation.h"

#include <array>
#include <string>

#include "core/calculation/correction.h"
#include "core/form/field_names.h"

namespace orbelin::core {

namespace {

// The result fields, written by name; what a field holds after the write is what is read back.
class ResultFields final : public ResultDisplay {
 public:
  explicit ResultFields(FormAccess& form) : form_(form) {}

  std::string Show(std::size_t face, const std::string& text) override {
    form_.SetFieldText(fields::kFaceResults[face], text);
    return form_.FieldText(fields::kFaceResults[face]);
  }

 private:
  FormAccess& form_;
};

}  // namespace

void Compensation::ResetForNewWindow() {
  core::ResetForNewWindow(state_);
}

void Compensation::Calculate() {
  const std::array readings{form_.FieldText(fields::kFaceReadings[0]),
                            form_.FieldText(fields::kFaceReadings[1]),
                            form_.FieldText(fields::kFaceReadings[2])};
  const std::string meters = form_.FieldText(fields::kAltitudeMeters);
  const std::string rpm = form_.FieldText(fields::kCrankingSpeed);
  ResultFields results(form_);
  Correct({{readings[0], readings[1], readings[2]},
           meters,
           rpm,
           form_.SelectorIndex(fields::kEngineSelector),
           form_.SelectorIndex(fields::kPressureUnitSelector),
           separator_},
          state_, results);
}

void Compensation::SelectEngine(int index) {
  if (const TEngineModel* engine = ApplyEngine(state_, index)) {
    form_.SetFieldText(fields::kCompressionRatio, std::string(engine->RatioText));
  }
  Calculate();
}

void Compensation::ShowResultsIn(int index) {
  ResultFields results(form_);
  core::ShowResultsIn(state_, index, separator_, results);
}

void Compensation::ChangePressureUnit(int index) {
  ShowResultsIn(index);
  Calculate();
}

}  // namespace orbelin::core
