// The functions the page calls, with C linkage and texts in and out, so the page needs no
// binding library: a request is one text of lines, and so is the answer. Each answer stays
// valid until the next call.
#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine_models.h"
#include "core/pressure_units.h"
#include "core/verdict.h"
#include "web/page_altitude.h"
#include "web/page_calculator.h"

namespace {

using orbelin::core::CalculationInputs;
using orbelin::web::AltitudeOutcome;
using orbelin::web::PageCalculator;
using orbelin::web::PageOutcome;
using orbelin::web::UserLimitTexts;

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

// separator, engine row, unit row, the three readings, meters, cranking speed. The page sends
// the meters field in either altitude mode: it is what the window's calculation reads, and a
// feet text the page could not convert leaves it as it was, as in the window.
CalculationInputs InputsOf(const std::vector<std::string_view>& lines) {
  CalculationInputs inputs;
  inputs.separator = lines.at(0) == "." ? '.' : ',';
  inputs.engine = Index(lines.at(1));
  inputs.pressureUnit = Index(lines.at(2));
  for (std::size_t face = 0; face < inputs.readings.size(); ++face) {
    inputs.readings[face] = lines.at(3 + face);
  }
  inputs.altitude = lines.at(6);
  inputs.rpm = lines.at(7);
  return inputs;
}

// After the cranking speed, the user's minimum and spread as typed in the limits form.
UserLimitTexts LimitsOf(const std::vector<std::string_view>& lines) {
  return {lines.at(8), lines.at(9)};
}

// A list as its count, then its lines.
void AppendList(std::vector<std::string_view>& lines, std::string& count,
                const std::vector<std::string>& list) {
  count = std::to_string(list.size());
  lines.push_back(count);
  lines.insert(lines.end(), list.begin(), list.end());
}

PageCalculator& Calculator() {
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

const char* orbelin_units() {
  std::vector<std::string_view> labels;
  for (const orbelin::core::TPressureUnit& unit : orbelin::core::PressureUnits)
    labels.push_back(unit.Label);
  return Answer(labels);
}

// The request as InputsOf and LimitsOf read it. The answer, one line each:
//   "current" or "stale", the three results, the refused input ("reading1", "reading2",
//   "reading3", "rpm", "altitude"; empty for an arithmetic fault) and the message;
//   the messages for the user's minimum and spread (empty when the text can be read);
//   the verdict's standing ("pass", "fail", "not judged", "no published limit"; empty when the
//   calculation failed: no verdict then), its headline and its source (empty when there is no
//   limit);
//   the number of reasons, then the reasons;
//   the number of working lines, then the working lines (none when the calculation failed).
const char* orbelin_calculate(const char* request) {
  const std::vector<std::string_view> lines = Lines(request);
  const PageOutcome outcome = Calculator().Calculate(InputsOf(lines), LimitsOf(lines));
  std::vector<std::string_view> shown{outcome.current ? "current" : "stale",
                                      outcome.results[0],
                                      outcome.results[1],
                                      outcome.results[2],
                                      outcome.refusedInput,
                                      outcome.message,
                                      outcome.minimumMessage,
                                      outcome.chamberSpreadMessage};
  const orbelin::core::Verdict none;
  const orbelin::core::Verdict& verdict = outcome.verdict ? *outcome.verdict : none;
  shown.push_back(outcome.verdict ? orbelin::core::StandingName(verdict.standing) : "");
  shown.push_back(verdict.headline);
  shown.push_back(verdict.source);
  std::string reasonCount;
  std::string workingCount;
  AppendList(shown, reasonCount, verdict.reasons);
  AppendList(shown, workingCount, outcome.working);
  return Answer(shown);
}

// "converted" and the other field's text, or "failed" and the message.
const char* orbelin_convert_altitude(const char* text, char separator, int toFeet) {
  const AltitudeOutcome outcome = toFeet != 0 ? orbelin::web::ConvertMetersToFeet(text, separator)
                                              : orbelin::web::ConvertFeetToMeters(text, separator);
  if (outcome.converted) return Answer({"converted", outcome.text});
  return Answer({"failed", outcome.message});
}

}  // extern "C"
