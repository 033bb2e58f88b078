#include "core/form/compensation.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/text/failures.h"
#include "tests/core/form/in_memory_form.h"
#include "tests/core/support/comma_process_locale.h"
#include "tests/core/support/table_rows.h"

namespace orbelin::core {
namespace {

using test::CommaProcessLocale;
using test::InMemoryForm;
using test::RowAndSeparatorName;
using test::RowName;
using test::WithSeparator;
using Write = InMemoryForm::Write;

std::vector<double> Results(const TCompensationState& state) {
  return {state.Result1, state.Result2, state.Result3};
}

std::vector<std::string> ResultTexts(const InMemoryForm& form) {
  return {form.FieldText("Edit5"), form.FieldText("Edit6"), form.FieldText("Edit7")};
}

// The state fields in the order a calculation stores them.
std::vector<double> InStoringOrder(const TCompensationState& state) {
  return {state.Face1, state.Face2,       state.Face3,   state.Altitude, state.AltitudeFactor,
          state.Rpm,   state.SpeedFactor, state.Result1, state.Result2,  state.Result3};
}

class CompensationTest : public ::testing::Test {
 protected:
  void SetUp() override { compensation.ResetForNewWindow(); }

  void Enter(const std::array<std::string, 3>& faces, const std::string& meters,
             const std::string& rpm) {
    form.Type("Edit1", faces[0]);
    form.Type("Edit2", faces[1]);
    form.Type("Edit3", faces[2]);
    form.Type("Edit4", meters);
    form.Type("Edit10", rpm);
  }

  // 5, 6 and 7 PSI at 300 m and 250 rpm with the start-up factor: 5,3 6,36 7,42.
  void CalculateFirstExample() {
    Enter({"5", "6", "7"}, "300", "250");
    compensation.Calculate();
    form.ForgetWrites();
  }

  void ExpectNothingNonFinite() const {
    for (const double value : InStoringOrder(compensation.State())) {
      EXPECT_TRUE(std::isfinite(value)) << value;
    }
    for (const Write& write : form.Writes()) {
      EXPECT_EQ(write.Text.find_first_of("iInN"), std::string::npos)
          << write.Field << ": " << write.Text;
    }
  }

  InMemoryForm form;
  Compensation compensation{form};
};

// ---- The worked examples, in both decimal separators ----

struct CalculationCase {
  const char* name;
  std::array<std::string, 3> faces;
  std::string meters;
  std::string rpm;
  int engineRow;  // -1: no engine picked, the start-up factor applies
  std::array<std::string, 3> shown;
  std::vector<double> stored;
};

// Test listings and failure messages name a row, not its raw bytes.
void PrintTo(const CalculationCase& row, std::ostream* out) {
  *out << row.name;
}

// clang-format off
const CalculationCase kCalculationCases[] = {
    {"StartUpTexts", {"5,0", "5,0", "5,0"}, "300", "250", -1,
     {"5,3", "5,3", "5,3"}, {5.3, 5.3, 5.3}},
    {"FirstEngine", {"5", "6", "7"}, "300", "250", 0,
     {"5,3", "6,36", "7,42"}, {5.3, 6.36, 7.42}},
    {"SecondEngineFasterCranking", {"5", "6", "7"}, "300", "300", 1,
     {"4,62", "5,55", "6,47"}, {4.62, 5.55, 6.47}},
    {"SeaLevel", {"5", "6", "7"}, "0", "250", 3,
     {"5,05", "6,05", "7,06"}, {5.05, 6.05, 7.06}},
    {"LastEngineSpeedLawB", {"5", "6", "7"}, "0", "250", 9,
     {"5,13", "6,16", "7,19"}, {5.13, 6.16, 7.19}},
};
// clang-format on

class CalculationTable : public CompensationTest,
                         public ::testing::WithParamInterface<std::tuple<CalculationCase, char>> {
 protected:
  void RunAndCheck() {
    const auto& [example, separator] = GetParam();
    compensation.SetDecimalSeparator(separator);
    Enter({WithSeparator(example.faces[0], separator), WithSeparator(example.faces[1], separator),
           WithSeparator(example.faces[2], separator)},
          example.meters, example.rpm);
    std::vector<std::string> written{"Edit5", "Edit6", "Edit7"};
    if (example.engineRow < 0) {
      compensation.Calculate();
    } else {
      form.Select("ComboBox1", example.engineRow);
      compensation.SelectEngine(example.engineRow);
      written.insert(written.begin(), "Edit8");
    }
    const std::vector<std::string> shown{WithSeparator(example.shown[0], separator),
                                         WithSeparator(example.shown[1], separator),
                                         WithSeparator(example.shown[2], separator)};
    EXPECT_EQ(ResultTexts(form), shown);
    // The kept results are the figures shown, not the unrounded products.
    EXPECT_EQ(Results(compensation.State()), example.stored);
    EXPECT_EQ(form.WrittenFields(), written);
  }
};

TEST_P(CalculationTable, ShowsAndKeepsTwoDecimalResults) {
  RunAndCheck();
}

// The separator is the program's own setting; the process locale must not leak into the
// reading or writing of numbers.
TEST_P(CalculationTable, SameUnderACommaProcessLocale) {
  const CommaProcessLocale locale;
  if (!locale.Switched()) GTEST_SKIP() << CommaProcessLocale::kNoneInstalled;
  RunAndCheck();
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples, CalculationTable,
                         ::testing::Combine(::testing::ValuesIn(kCalculationCases),
                                            ::testing::Values(',', '.')),
                         RowAndSeparatorName());

TEST_F(CompensationTest, AltitudeFactorAtSeaLevelIsBelowOne) {
  Enter({"5", "6", "7"}, "0", "250");
  compensation.Calculate();
  EXPECT_DOUBLE_EQ(compensation.State().AltitudeFactor, 5.9 / 5.983051463);
  EXPECT_LT(compensation.State().AltitudeFactor, 1.0);
}

// Each step works at extended precision and rounds once, when it stores; the same steps in
// double arithmetic would keep 1.0292750360557374 and 0.98780463099553484.
TEST_F(CompensationTest, StoresEachStepRoundedFromExtendedPrecision) {
  CalculateFirstExample();
  const TCompensationState& state = compensation.State();
  EXPECT_EQ(state.Altitude, 984.25197000000003);  // feet
  EXPECT_EQ(state.AltitudeFactor, 1.0292750360557372);
  EXPECT_EQ(state.Rpm, 250);
  EXPECT_EQ(state.SpeedFactor, 0.98780463099553462);
  EXPECT_EQ(state.RatioFactor, 1.042);
}

TEST_F(CompensationTest, ResetForNewWindowRestoresFactorAndZeroesOnlyTheResults) {
  form.Select("ComboBox1", 9);
  compensation.SelectEngine(9);
  form.ForgetWrites();
  const TCompensationState before = compensation.State();

  compensation.ResetForNewWindow();

  const TCompensationState& after = compensation.State();
  EXPECT_EQ(after.RatioFactor, 1.042);
  EXPECT_EQ(Results(after), (std::vector<double>{0, 0, 0}));
  EXPECT_EQ(after.Face1, before.Face1);
  EXPECT_EQ(after.AltitudeFactor, before.AltitudeFactor);
  EXPECT_EQ(after.SpeedFactor, before.SpeedFactor);
  EXPECT_TRUE(form.Writes().empty());
}

// ---- Failures keep what earlier steps stored and wrote ----

// Each case spoils one field of a second calculation whose other inputs all differ from the
// first one; the failure must leave the first fields of the second run stored, the rest as
// the first run left them, and the result fields untouched.
struct SpoiledInputCase {
  const char* name;
  const char* field;
  const char* text;
  const char* message;
  std::size_t storedBeforeFailure;  // how many state fields, in storing order, are new
};

void PrintTo(const SpoiledInputCase& row, std::ostream* out) {
  *out << row.name;
}

const SpoiledInputCase kSpoiledInputCases[] = {
    {"EmptyFace1", "Edit1", "", "'' is not a valid floating point value", 0},
    {"PointInFace2", "Edit2", "9.0", "'9.0' is not a valid floating point value", 1},
    {"LettersInFace3", "Edit3", "ten", "'ten' is not a valid floating point value", 2},
    {"TwoCommasInAltitude", "Edit4", "1,,0", "'1,,0' is not a valid floating point value", 3},
    {"EmptyRpm", "Edit10", "", "'' is not a valid floating point value", 5},
    {"Face2BeyondDoubleRange", "Edit2", "1E309", "Floating point overflow", 1},
    {"AltitudeBeyondDoubleRange", "Edit4", "-2E308", "Floating point overflow", 3},
    {"RpmBeyondDoubleRange", "Edit10", "1,8E308", "Floating point overflow", 5},
};

class SpoiledInputTable : public CompensationTest,
                          public ::testing::WithParamInterface<SpoiledInputCase> {};

TEST_P(SpoiledInputTable, EndsAtThatStepAndKeepsEarlierSteps) {
  const SpoiledInputCase& spoiled = GetParam();
  CalculateFirstExample();
  const std::vector<double> firstRun = InStoringOrder(compensation.State());

  InMemoryForm secondForm;
  Compensation second{secondForm};
  second.ResetForNewWindow();
  for (InMemoryForm* target : {&form, &secondForm}) {
    target->Type("Edit1", "8");
    target->Type("Edit2", "9");
    target->Type("Edit3", "10");
    target->Type("Edit4", "0");
    target->Type("Edit10", "300");
  }
  second.Calculate();
  const std::vector<double> secondRun = InStoringOrder(second.State());

  form.Type(spoiled.field, spoiled.text);
  try {
    compensation.Calculate();
    FAIL() << "no failure";
  } catch (const std::runtime_error& failure) {
    EXPECT_STREQ(failure.what(), spoiled.message);
  }

  const std::vector<double> now = InStoringOrder(compensation.State());
  for (std::size_t field = 0; field < now.size(); ++field) {
    const bool stored = field < spoiled.storedBeforeFailure;
    EXPECT_EQ(now[field], stored ? secondRun[field] : firstRun[field]) << "state field " << field;
  }
  EXPECT_EQ(ResultTexts(form), (std::vector<std::string>{"5,3", "6,36", "7,42"}));
  EXPECT_TRUE(form.Writes().empty());
  ExpectNothingNonFinite();
}

INSTANTIATE_TEST_SUITE_P(Failures, SpoiledInputTable, ::testing::ValuesIn(kSpoiledInputCases),
                         RowName());

// ---- Floating-point faults inside the laws ----

class FaultTest : public CompensationTest {
 protected:
  void SetUp() override {
    CompensationTest::SetUp();
    CalculateFirstExample();
  }

  void ExpectFault(const char* message) {
    try {
      compensation.Calculate();
      ADD_FAILURE() << "no fault";
    } catch (const FloatingPointFault& fault) {
      EXPECT_STREQ(fault.what(), message);
    }
    ExpectNothingNonFinite();
  }
};

TEST_F(FaultTest, AltitudeTooHighForTheFactorIsADivisionByZero) {
  form.Type("Edit4", "1E7");  // e^-1428 leaves nothing in a double
  ExpectFault("Floating point division by zero");
  EXPECT_DOUBLE_EQ(compensation.State().Altitude, 1E7 * 3.2808399);
  EXPECT_EQ(compensation.State().AltitudeFactor, 0);
  EXPECT_EQ(compensation.State().Rpm, 250);
  EXPECT_TRUE(form.Writes().empty());
}

TEST_F(FaultTest, AltitudeFactorOfASubnormalOverflowsWhenInverted) {
  form.Type("Edit4", "5100000");  // e^-728 is still a subnormal double
  ExpectFault("Floating point overflow");
  EXPECT_GT(compensation.State().AltitudeFactor, 0);
  EXPECT_LT(compensation.State().AltitudeFactor, 1E-307);
}

struct AltitudeOverflowCase {
  const char* name;
  const char* meters;
};

void PrintTo(const AltitudeOverflowCase& row, std::ostream* out) {
  *out << row.name;
}

const AltitudeOverflowCase kAltitudeOverflowCases[] = {
    {"FeetBeyondDoubleRange", "1E308"},
    {"ExponentialBeyondDoubleRange", "-6000000"},
    {"ExponentialBeyondExtendedRange", "-1E8"},
};

class AltitudeOverflowTable : public FaultTest,
                              public ::testing::WithParamInterface<AltitudeOverflowCase> {};

TEST_P(AltitudeOverflowTable, OverflowsAndLeavesTheFactorsOfTheLastRun) {
  const double altitudeFactor = compensation.State().AltitudeFactor;
  form.Type("Edit4", GetParam().meters);
  ExpectFault("Floating point overflow");
  EXPECT_EQ(compensation.State().AltitudeFactor, altitudeFactor);
  EXPECT_TRUE(form.Writes().empty());
}

INSTANTIATE_TEST_SUITE_P(Faults, AltitudeOverflowTable, ::testing::ValuesIn(kAltitudeOverflowCases),
                         RowName());

TEST_F(FaultTest, ReadingTimesRatioFactorBeyondDoubleRangeOverflowsBeforeWriting) {
  form.Type("Edit1", "1,75E308");
  ExpectFault("Floating point overflow");
  EXPECT_EQ(compensation.State().Face1, 1.75E308);
  EXPECT_EQ(compensation.State().Rpm, 250);
  EXPECT_EQ(compensation.State().Result1, 5.3);
  EXPECT_TRUE(form.Writes().empty());
}

TEST_F(FaultTest, ResultBeyondDoubleRangeIsWrittenThenOverflowsOnReadingBack) {
  Enter({"5", "1E308", "7"}, "0", "0");  // slow cranking more than triples the reading
  ExpectFault("Floating point overflow");
  const std::vector<std::string> written = form.WrittenFields();
  ASSERT_EQ(written, (std::vector<std::string>{"Edit5", "Edit6"}));
  EXPECT_EQ(form.FieldText("Edit5"), "18,84");
  EXPECT_NE(form.FieldText("Edit6").find("E308"), std::string::npos) << form.FieldText("Edit6");
  EXPECT_EQ(form.FieldText("Edit7"), "7,42");
  EXPECT_EQ(Results(compensation.State()), (std::vector<double>{18.84, 6.36, 7.42}));
}

// ---- Engine selection ----

TEST_F(CompensationTest, LastEngineThenThirdSwitchesFactorRatioTextAndSpeedLaw) {
  Enter({"5", "6", "7"}, "0", "250");
  form.Select("ComboBox1", 9);
  compensation.SelectEngine(9);
  EXPECT_EQ(form.FieldText("Edit8"), "10,0");
  EXPECT_EQ(compensation.State().RatioFactor, 1.039);
  EXPECT_EQ(ResultTexts(form), (std::vector<std::string>{"5,13", "6,16", "7,19"}));

  form.Select("ComboBox1", 2);
  compensation.SelectEngine(2);
  EXPECT_EQ(form.FieldText("Edit8"), "9,2");
  EXPECT_EQ(compensation.State().RatioFactor, 1.035);
  EXPECT_EQ(ResultTexts(form), (std::vector<std::string>{"5,04", "6,05", "7,06"}));
}

TEST_F(CompensationTest, NoSelectedEngineKeepsFactorAndRatioTextAndUsesLawA) {
  Enter({"5", "6", "7"}, "0", "250");
  form.Select("ComboBox1", 9);
  compensation.SelectEngine(9);
  form.ForgetWrites();

  form.Select("ComboBox1", -1);
  compensation.SelectEngine(-1);

  EXPECT_EQ(compensation.State().RatioFactor, 1.039);
  EXPECT_EQ(form.FieldText("Edit8"), "10,0");
  EXPECT_EQ(ResultTexts(form), (std::vector<std::string>{"5,06", "6,07", "7,08"}));
  EXPECT_EQ(form.WrittenFields(), (std::vector<std::string>{"Edit5", "Edit6", "Edit7"}));
}

TEST_F(CompensationTest, EngineChangeStaysDoneWhenTheRecalculationFails) {
  CalculateFirstExample();
  form.Type("Edit3", "x");
  form.Select("ComboBox1", 5);
  EXPECT_THROW(compensation.SelectEngine(5), ConversionFailure);
  EXPECT_EQ(compensation.State().RatioFactor, 1.032);
  EXPECT_EQ(form.FieldText("Edit8"), "8,5");
  EXPECT_EQ(ResultTexts(form), (std::vector<std::string>{"5,3", "6,36", "7,42"}));
}

// ---- Pressure units ----

struct UnitCase {
  const char* name;
  int unit;
  std::vector<std::string> shown;
};

void PrintTo(const UnitCase& row, std::ostream* out) {
  *out << row.name;
}

// From the kept 5,3 6,36 7,42 PSI; the unrounded products would give 36,52 kPa for face 1.
const UnitCase kUnitCases[] = {
    {"Kilopascal", 1, {"36,54", "43,85", "51,16"}},
    {"Bar", 2, {"0,37", "0,44", "0,51"}},
    {"KilogramPerSquareCentimetre", 3, {"0,37", "0,45", "0,52"}},
};

class UnitTable : public CompensationTest, public ::testing::WithParamInterface<UnitCase> {};

TEST_P(UnitTable, CalculationEndsByShowingTheKeptResultsInTheUnit) {
  form.Select("ComboBox3", GetParam().unit);
  Enter({"5", "6", "7"}, "300", "250");
  compensation.Calculate();
  EXPECT_EQ(ResultTexts(form), GetParam().shown);
  EXPECT_EQ(Results(compensation.State()), (std::vector<double>{5.3, 6.36, 7.42}));
  EXPECT_EQ(form.WrittenFields(),
            (std::vector<std::string>{"Edit5", "Edit6", "Edit7", "Edit5", "Edit6", "Edit7"}));
}

TEST_P(UnitTable, UnitChangeShowsKeptResultsEvenWhenTheRecalculationFails) {
  CalculateFirstExample();
  form.Type("Edit2", "");
  form.Select("ComboBox3", GetParam().unit);
  EXPECT_THROW(compensation.ChangePressureUnit(GetParam().unit), ConversionFailure);
  EXPECT_EQ(ResultTexts(form), GetParam().shown);
  EXPECT_EQ(Results(compensation.State()), (std::vector<double>{5.3, 6.36, 7.42}));
}

INSTANTIATE_TEST_SUITE_P(Units, UnitTable, ::testing::ValuesIn(kUnitCases), RowName());

TEST_F(CompensationTest, UnitChangeBeforeAnyCalculationShowsZeroThenRecalculates) {
  Enter({"5", "6", "7"}, "300", "250");
  form.Select("ComboBox3", 1);
  compensation.ChangePressureUnit(1);
  const std::vector<Write> expected{
      {"Edit5", "0"},     {"Edit6", "0"},     {"Edit7", "0"},       // kept zero results
      {"Edit5", "5,3"},   {"Edit6", "6,36"},  {"Edit7", "7,42"},    // recalculated in PSI
      {"Edit5", "36,54"}, {"Edit6", "43,85"}, {"Edit7", "51,16"}};  // then in kPa
  EXPECT_EQ(form.Writes(), expected);
}

TEST_F(CompensationTest, UnitChangeBackToPsiShowsKeptResultsThenRecalculates) {
  form.Select("ComboBox3", 2);
  CalculateFirstExample();
  Enter({"8", "9", "10"}, "300", "250");
  form.Select("ComboBox3", 0);
  compensation.ChangePressureUnit(0);
  ASSERT_EQ(form.Writes().size(), 6u);
  EXPECT_EQ(form.Writes()[0], (Write{"Edit5", "5,3"}));
  EXPECT_EQ(form.Writes()[2], (Write{"Edit7", "7,42"}));
  EXPECT_EQ(form.Writes()[3].Text, "8,48");
}

TEST_F(CompensationTest, UnitOutsideTheTableWritesNothingBeforeRecalculating) {
  for (const int unit : {-1, 4}) {
    CalculateFirstExample();
    form.Select("ComboBox3", unit);
    compensation.ChangePressureUnit(unit);
    EXPECT_EQ(form.WrittenFields(), (std::vector<std::string>{"Edit5", "Edit6", "Edit7"}));
    EXPECT_EQ(ResultTexts(form), (std::vector<std::string>{"5,3", "6,36", "7,42"}));
  }
}

}  // namespace
}  // namespace orbelin::core
