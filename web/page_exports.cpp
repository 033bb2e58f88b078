// The functions the page calls, with C linkage and texts in and out, so the page needs no
// binding library: a request is one text of lines, and so is the answer. Each answer stays
// valid until the next call.
#include <algorithm>
#include <array>
#include <charconv>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/calculation/calculation.h"
#include "core/tables/engine_models.h"
#include "core/tables/pressure_units.h"
#include "core/text/hundredths.h"
#include "core/text/typing_rules.h"
#include "core/verdict/verdict.h"
#include "web/page_altitude.h"
#include "web/page_calculator.h"

namespace {

using orbelin::web::AltitudeOutcome;
using orbelin::web::PageCalculator;
using orbelin::web::PageOutcome;
using orbelin::web::PageTest;

std::string answer;

const char* Answer(const std::vector<std::string_view>& lines) {
  answer.clear();
  for (const std::string_view line : lines) {
    if (!answer.empty()) answer += '\n';
    answer.append(line);
  }
  return answer.c_str();
}

std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return lines;
    start = end + 1;
  }
}

int Index(std::string_view text) {
  int index = -1;
  std::from_chars(text.data(), text.data() + text.size(), index);
  return index;
}

// separator, engine row, unit row, the altitude text, its unit ("meters" or "feet"; "meters from
// feet" for the meters field showing the conversion of feet typed), the user's minimum and spread,
// the number of rotors (1 or 2), then each rotor's three readings and cranking speed, then the
// tester and the gauge's and cranking speed's tolerances (empty texts when the lines are missing).
PageTest TestOf(const std::vector<std::string_view>& lines) {
  PageTest test;
  test.separator = lines.at(0) == "." ? '.' : ',';
  test.engine = Index(lines.at(1));
  test.pressureUnit = Index(lines.at(2));
  test.altitude = lines.at(3);
  test.altitudeUnit = lines.at(4) == "feet" ? orbelin::core::AltitudeUnit::Feet
                                            : orbelin::core::AltitudeUnit::Meters;
  test.altitudeTyped = lines.at(4) != "meters from feet";
  test.limits = {lines.at(5), lines.at(6)};
  const int rotors = Index(lines.at(7));
  for (std::size_t rotor = 0; rotor < static_cast<std::size_t>(rotors == 2 ? 2 : 1); ++rotor) {
    const std::size_t at = 8 + 4 * rotor;
    test.rotors.push_back({{lines.at(at), lines.at(at + 1), lines.at(at + 2)}, lines.at(at + 3)});
  }
  const std::size_t judging = 8 + 4 * test.rotors.size();
  const auto line = [&lines](std::size_t at) {
    return at < lines.size() ? lines[at] : std::string_view();
  };
  test.judging = {line(judging), line(judging + 1), line(judging + 2)};
  return test;
}

// Texts an answer points into, kept in place until the answer is built.
struct Counts {
  std::deque<std::string> texts;
  std::string_view Of(std::size_t count) { return texts.emplace_back(std::to_string(count)); }
};

void AppendList(std::vector<std::string_view>& lines, Counts& counts,
                const std::vector<std::string>& list) {
  lines.push_back(counts.Of(list.size()));
  lines.insert(lines.end(), list.begin(), list.end());
}

// The answer: the number of rotors; for each, "current" or "stale", the three results, the
// refused input ("reading1", "reading2", "reading3", "rpm", "altitude"; empty for an arithmetic
// fault), the message, the number of working lines and the lines (none when it failed); the
// messages for the user's minimum and spread (empty when the text can be read); the verdict's
// standing ("pass", "fail", "retest", "not judged", "no published limit"; empty when a rotor is
// not current: no verdict then), its headline, its source and its minimum as shown in the unit
// (empty when there is none), the number of reasons and the reasons; the messages for the tester
// and the gauge's and speed's tolerances (empty when the core takes the text); the number of
// rotors whose faces were judged against the minimum and each one's three faces' standings.
const char* AnswerOf(const PageOutcome& outcome) {
  Counts counts;
  std::vector<std::string_view> shown{counts.Of(outcome.rotors.size())};
  for (const orbelin::web::RotorOutcome& rotor : outcome.rotors) {
    shown.insert(shown.end(),
                 {rotor.current ? "current" : "stale", rotor.results[0], rotor.results[1],
                  rotor.results[2], rotor.refusedInput, rotor.message});
    AppendList(shown, counts, rotor.working);
  }
  shown.push_back(outcome.minimumMessage);
  shown.push_back(outcome.chamberSpreadMessage);
  const orbelin::core::Verdict none;
  const orbelin::core::Verdict& verdict = outcome.verdict ? *outcome.verdict : none;
  shown.push_back(outcome.verdict ? orbelin::core::StandingName(verdict.standing) : "");
  shown.insert(shown.end(), {verdict.headline, verdict.source, verdict.minimumShown});
  AppendList(shown, counts, verdict.reasons);
  shown.insert(shown.end(), {outcome.testerMessage, outcome.gaugeToleranceMessage,
                             outcome.speedToleranceMessage});
  shown.push_back(counts.Of(verdict.faces.size()));
  for (const std::array<orbelin::core::Standing, 3>& faces : verdict.faces) {
    for (const orbelin::core::Standing face : faces) {
      shown.push_back(orbelin::core::StandingName(face));
    }
  }
  return Answer(shown);
}

std::string UnitLabel(int row) {
  const bool inTable =
      row >= 0 && static_cast<std::size_t>(row) < orbelin::core::PressureUnits.size();
  return std::string(
      orbelin::core::PressureUnits[inTable ? static_cast<std::size_t>(row) : 0].Label);
}

// One face's result in a later test less the earlier one's, when both are current; the earlier
// text is written with its own separator.
std::optional<std::string> FaceDifference(const orbelin::web::RotorOutcome& earlier,
                                          char earlierSeparator,
                                          const orbelin::web::RotorOutcome& later, char separator,
                                          std::size_t face) {
  if (!earlier.current || !later.current) return std::nullopt;
  std::string from = earlier.results[face];
  std::replace(from.begin(), from.end(), earlierSeparator, separator);
  return orbelin::core::DifferenceText(from, later.results[face], separator);
}

// The page's own fields: each rotor keeps the results of its last calculation that succeeded.
PageCalculator& Screen() {
  static PageCalculator calculator;
  return calculator;
}

}  // namespace

extern "C" {

// One line per engine: its label, a tab, its compression ratio as the table writes it, with a
// comma whatever the page's separator, as the window shows it.
const char* orbelin_engines() {
  std::vector<std::string> rows;
  for (const orbelin::core::TEngineModel& engine : orbelin::core::EngineModels) {
    rows.push_back(std::string(engine.Label) + '\t' + std::string(engine.RatioText));
  }
  return Answer({rows.begin(), rows.end()});
}

// What the fields start with and how they are typed into, one text a line: the altitude in
// meters and the cranking speed the window starts with (also what a blank cell of the
// companion's batch gives), the readings at start with a comma and with a point, the texts an
// emptied meters, feet and speed field is refilled with, then the characters the speed fields
// take and the message for another, and the same for the altitude fields.
const char* orbelin_start_up() {
  namespace typing = orbelin::core::typing;
  return Answer({orbelin::core::kStartUpMeters, orbelin::core::kStartUpRpm,
                 typing::kStartUpReadingComma, typing::kStartUpReadingPoint, typing::kRefillMeters,
                 typing::kRefillFeet, typing::kRefillRpm, typing::kSpeedKeys.characters,
                 typing::kSpeedKeys.message, typing::kAltitudeKeys.characters,
                 typing::kAltitudeKeys.message});
}

const char* orbelin_units() {
  std::vector<std::string_view> labels;
  for (const orbelin::core::TPressureUnit& unit : orbelin::core::PressureUnits)
    labels.push_back(unit.Label);
  return Answer(labels);
}

// The test on the page's fields (as TestOf reads it), answered as AnswerOf says.
const char* orbelin_calculate(const char* request) {
  return AnswerOf(Screen().Calculate(TestOf(Lines(request))));
}

// A test that is not on the page's fields (a saved one, a shared one), calculated afresh.
const char* orbelin_evaluate(const char* request) {
  return AnswerOf(PageCalculator().Calculate(TestOf(Lines(request))));
}

// The plain-text report of a test, calculated afresh.
const char* orbelin_report(const char* request) {
  return Answer({orbelin::web::ReportOf(TestOf(Lines(request)))});
}

// How far each corrected face of the second test is from the first's, both calculated afresh
// in the second's unit and separator: the unit's label, the number of rotors both have, then
// three signed differences per rotor ("+1,20"; "—" for a face that cannot be compared).
const char* orbelin_compare(const char* first, const char* second) {
  PageTest earlier = TestOf(Lines(first));
  const PageTest later = TestOf(Lines(second));
  earlier.pressureUnit = later.pressureUnit;
  const PageOutcome from = PageCalculator().Calculate(earlier);
  const PageOutcome to = PageCalculator().Calculate(later);
  const std::size_t rotors = std::min(from.rotors.size(), to.rotors.size());
  std::vector<std::string> texts{UnitLabel(later.pressureUnit), std::to_string(rotors)};
  for (std::size_t rotor = 0; rotor < rotors; ++rotor) {
    for (std::size_t face = 0; face < 3; ++face) {
      const std::optional<std::string> difference = FaceDifference(
          from.rotors[rotor], earlier.separator, to.rotors[rotor], later.separator, face);
      texts.push_back(difference ? *difference : "—");
    }
  }
  return Answer({texts.begin(), texts.end()});
}

// A limit of the limits form in the newly chosen unit: "converted" and its text, or "failed"
// for a text that is no figure.
const char* orbelin_limit_in_unit(const char* text, char separator, int fromUnit, int toUnit) {
  const std::optional<std::string> converted =
      orbelin::core::LimitInUnit(text, fromUnit, toUnit, separator);
  return converted ? Answer({"converted", *converted}) : Answer({"failed"});
}

// "converted" and the other field's text, or "failed" and the message.
const char* orbelin_convert_altitude(const char* text, char separator, int toFeet) {
  const AltitudeOutcome outcome = toFeet != 0 ? orbelin::web::ConvertMetersToFeet(text, separator)
                                              : orbelin::web::ConvertFeetToMeters(text, separator);
  if (outcome.converted) return Answer({"converted", outcome.text});
  return Answer({"failed", outcome.message});
}

}  // extern "C"
