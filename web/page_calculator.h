#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/calculation/calculation.h"
#include "core/verdict/verdict.h"

namespace orbelin::web {

// The user's own limits as typed in the limits form, in the results' unit with the page's
// separator; an empty text gives no figure.
struct UserLimitTexts {
  std::string_view minimum;
  std::string_view chamberSpread;
};

// How the readings were taken, as typed: the tester ("maker", "results" or a factor) and the
// gauge's and cranking speed's tolerances; an empty text is not given.
struct JudgeTexts {
  std::string_view tester;
  std::string_view gaugeTolerance;
  std::string_view speedTolerance;
};

// One rotor's texts as typed: its three readings and its cranking speed.
struct RotorTexts {
  std::array<std::string_view, 3> readings;
  std::string_view rpm;
};

// A test as the page holds it: one rotor, or the front and rear rotors of one engine, which
// share the engine, the altitude, the unit and the separator. The page's own fields give the
// meters field's text, which is what the window's calculation reads in either altitude mode; a
// saved test gives the text typed and its unit.
struct PageTest {
  char separator = ',';
  int engine = -1;
  int pressureUnit = 0;
  std::string_view altitude;
  core::AltitudeUnit altitudeUnit = core::AltitudeUnit::Meters;
  // The altitude text is the one typed, not the meters field's conversion of feet typed.
  bool altitudeTyped = true;
  UserLimitTexts limits;
  JudgeTexts judging;
  std::vector<RotorTexts> rotors;
};

// What the page shows for one rotor. When its calculation fails, the results are the last good
// ones, shown in the unit asked for, and are no longer current.
struct RotorOutcome {
  std::array<std::string, 3> results;
  bool current = true;
  std::string
      refusedInput;     // the input whose text was refused ("reading1", ...); empty for a fault
  std::string message;  // worded as the window's error report words it
  std::vector<std::string> working;  // a current calculation's working; none after a failure
  core::CalculationInputs inputs;
  core::CalculationOutcome calculated;
};

struct PageOutcome {
  std::vector<RotorOutcome> rotors;
  // Why a limit of the form cannot be read, under the field it came from; empty when it can.
  std::string minimumMessage;
  std::string chamberSpreadMessage;
  // Why the core refuses the tester's or a tolerance's text, under its field; empty when it
  // takes it.
  std::string testerMessage;
  std::string gaugeToleranceMessage;
  std::string speedToleranceMessage;
  // The verdict on the rotors, once every rotor is current; none otherwise.
  std::optional<core::Verdict> verdict;
};

// The calculator behind the page: each rotor's calculation is the core's, on a window just
// started, and the stored values of each rotor's last one that succeeded are kept.
class PageCalculator {
 public:
  // The user's limits take the place of the published ones once both texts can be read; a
  // text that cannot is explained under its field and the verdict is the one without them. So
  // with the tester and the tolerances: a text refused is explained under its field and judged
  // as not given.
  PageOutcome Calculate(const PageTest& test);

 private:
  RotorOutcome CalculateRotor(const PageTest& test, std::size_t rotor);

  std::array<std::optional<core::TCompensationState>, 2> lastGood_;
};

// The plain-text report of a test, calculated afresh.
std::string ReportOf(const PageTest& test);

}  // namespace orbelin::web
