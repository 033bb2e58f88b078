// The calculation every front end calls gives what the window shows: the vectors' cases, in
// meters and in feet, run through the window's own steps on its fields (the operator picks the
// engine and the unit, types the texts, presses CALCULATE) and through the core's calculation.

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>

#include "cli/concat.h"
#include "core/calculation/altitude_conversion.h"
#include "core/calculation/calculation.h"
#include "core/form/compensation.h"
#include "core/text/failures.h"
#include "tests/core/form/in_memory_form.h"
#include "tests/vectors/calculation_cases.h"

namespace orbelin::core {
namespace {

using test::CalculationCase;

// The window's error box or its three result fields.
struct Shown {
  std::array<std::string, 3> results;
  std::string error;
  bool operator==(const Shown&) const = default;
};

template <typename Operation>
void IgnoringFailure(Operation operation) {
  try {
    operation();
  } catch (const std::runtime_error&) {
    // The window shows the box and goes on; what was stored stays.
  }
}

Shown ThroughTheWindow(const CalculationCase& in, bool feet) {
  test::InMemoryForm form;
  Compensation compensation(form);
  compensation.SetDecimalSeparator(in.separator);
  compensation.ResetForNewWindow();
  if (in.engine >= 0) {
    form.Select("ComboBox1", in.engine);
    IgnoringFailure([&] { compensation.SelectEngine(in.engine); });
  }
  if (in.unit >= 0) {
    form.Select("ComboBox3", in.unit);
    IgnoringFailure([&] { compensation.ChangePressureUnit(in.unit); });
  }
  form.Type("Edit1", in.faces[0]);
  form.Type("Edit2", in.faces[1]);
  form.Type("Edit3", in.faces[2]);
  try {
    if (feet) {
      form.Type("Edit9", in.meters);
      form.Type("Edit4", FeetTextToMetersFieldText(in.meters, in.separator));
    } else {
      form.Type("Edit4", in.meters);
    }
    form.Type("Edit10", in.rpm);
    compensation.Calculate();
  } catch (const std::runtime_error& failure) {
    return {{}, ErrorReportText(failure)};
  }
  return {{form.FieldText("Edit5"), form.FieldText("Edit6"), form.FieldText("Edit7")}, ""};
}

Shown ThroughTheCalculation(const CalculationCase& in, bool feet) {
  CalculationInputs inputs = in.Inputs();
  if (feet) inputs.altitudeUnit = AltitudeUnit::Feet;
  const CalculationOutcome outcome = Calculate(inputs);
  if (outcome.failure) return {{}, outcome.failure->message};
  return {outcome.results, ""};
}

void ExpectTheSame(const CalculationCase& in, int number) {
  for (const bool feet : {false, true}) {
    SCOPED_TRACE(cli::Concat({"case ", std::to_string(number), feet ? " in feet" : " in meters"}));
    EXPECT_EQ(ThroughTheCalculation(in, feet), ThroughTheWindow(in, feet));
  }
}

TEST(WindowPath, RealisticCasesShowTheSameTexts) {
  test::Random random(20261215);
  for (int number = 0; number < 6000; ++number) ExpectTheSame(test::RealisticCase(random), number);
}

TEST(WindowPath, ExtremeCasesShowTheSameTextsAndMessages) {
  test::Random random(20261216);
  for (int number = 0; number < 3000; ++number) ExpectTheSame(test::ExtremeCase(random), number);
}

}  // namespace
}  // namespace orbelin::core
