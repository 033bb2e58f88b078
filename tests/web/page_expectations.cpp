// What the web page must show, from the native core: reads the cases the browser test types into
// the page, one per line, and prints for each the texts the window's rules give, in the browser
// test's format. The cases run as one session, as they do in the page: the altitude fields keep
// what earlier cases left in them.
//
// A case: separator, engine row, unit row, altitude mode (meters or feet), the three readings,
// the altitude typed into the editable altitude field, the cranking speed and the user's
// minimum and spread, tab-separated.
// The answer: the ratio shown, the meters and feet fields, the three results ("-" each when
// they are not current), "stale" or "current", then the message next to each of the three
// readings, the cranking speed, meters and feet, and the message of an arithmetic fault; the
// messages next to the user's minimum and spread; the verdict's standing ("none" when the
// results are not current, and every verdict text empty then), headline, reasons and source,
// and the working lines, each list joined with " | ".
//
// Usage: page_expectations < cases > expected

#include <array>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/altitude_conversion.h"
#include "core/calculation.h"
#include "core/engine_models.h"
#include "core/failures.h"
#include "core/verdict.h"
#include "core/working.h"

namespace {

struct Case {
  char separator = ',';
  int engine = 0;
  int unit = 0;
  bool feetMode = false;
  std::array<std::string, 3> faces;
  std::string altitude;
  std::string rpm;
  std::string minimum;
  std::string spread;
};

std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1) {
    parts.push_back(line.substr(start, tab - start));
  }
  parts.push_back(line.substr(start));
  return parts;
}

Case CaseOf(const std::string& line) {
  const std::vector<std::string> parts = Split(line);
  Case c;
  c.separator = parts.at(0).at(0);
  c.engine = std::stoi(parts.at(1));
  c.unit = std::stoi(parts.at(2));
  c.feetMode = parts.at(3) == "feet";
  c.faces = {parts.at(4), parts.at(5), parts.at(6)};
  c.altitude = parts.at(7);
  c.rpm = parts.at(8);
  c.minimum = parts.at(9);
  c.spread = parts.at(10);
  return c;
}

// The altitude pair through a session: the field typed into converts into the other one after
// every key; a text that does not convert leaves the other field as it was. A new altitude mode
// drops the failed conversion of the field no longer typed into.
class AltitudePair {
 public:
  std::string meters = "300";
  std::string feet = "984";
  std::string metersMessage;
  std::string feetMessage;

  void Type(const Case& c) {
    if (c.feetMode != feetMode_) {
      (feetMode_ ? feetMessage : metersMessage).clear();
      feetMode_ = c.feetMode;
    }
    std::string& typed = c.feetMode ? feet : meters;
    if (c.altitude.empty()) {
      typed = c.feetMode ? "150" : "50";  // an emptied field is refilled
      Convert(c);
      return;
    }
    for (std::size_t length = 1; length <= c.altitude.size(); ++length) {
      typed = c.altitude.substr(0, length);
      Convert(c);
    }
  }

 private:
  void Convert(const Case& c) {
    try {
      if (c.feetMode) {
        meters = orbelin::core::FeetTextToMetersFieldText(feet, c.separator);
      } else {
        feet = orbelin::core::MetersTextToFeetText(meters, c.separator);
      }
      metersMessage.clear();
      feetMessage.clear();
    } catch (const std::runtime_error& failure) {
      (c.feetMode ? feetMessage : metersMessage) = orbelin::core::ErrorReportText(failure);
    }
  }

  bool feetMode_ = false;
};

struct Calculation {
  std::optional<std::array<std::string, 3>> results;
  std::string refusedField;  // face1, face2, face3, meters or rpm
  std::string message;
  std::string minimumMessage;
  std::string spreadMessage;
  std::optional<orbelin::core::Verdict> verdict;
  std::vector<std::string> working;
};

// Each limit read alone, so that its message goes under its own field.
std::string LimitMessage(const std::string& minimum, const std::string& spread, const Case& c) {
  try {
    orbelin::core::UserLimits(minimum, spread, c.unit, c.separator);
  } catch (const orbelin::core::ConversionFailure& failure) {
    return orbelin::core::ErrorReportText(failure);
  }
  return "";
}

// The user's limits judge in place of the published ones when both texts can be read and one
// is given.
std::optional<orbelin::core::Limits> UserLimits(const Case& c, Calculation& outcome) {
  outcome.minimumMessage = LimitMessage(c.minimum, "", c);
  outcome.spreadMessage = LimitMessage("", c.spread, c);
  if ((c.minimum.empty() && c.spread.empty()) || !outcome.minimumMessage.empty() ||
      !outcome.spreadMessage.empty()) {
    return std::nullopt;
  }
  return orbelin::core::UserLimits(c.minimum, c.spread, c.unit, c.separator);
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string joined;
  for (const std::string& line : lines) joined += (joined.empty() ? "" : " | ") + line;
  return joined;
}

// The verdict as the page shows it on current results: nothing on results that are not.
std::vector<std::string> VerdictShown(const Calculation& calculation, bool stale) {
  if (stale) return {"none", "", "", "", ""};
  const orbelin::core::Verdict& verdict = *calculation.verdict;
  return {std::string(orbelin::core::StandingName(verdict.standing)), verdict.headline,
          Joined(verdict.reasons), verdict.source, Joined(calculation.working)};
}

// The page's field of each input the core can refuse: the calculation reads the meters field in
// either altitude mode.
std::string PageFieldOf(orbelin::core::Input input) {
  switch (input) {
    case orbelin::core::Input::Reading1:
      return "face1";
    case orbelin::core::Input::Reading2:
      return "face2";
    case orbelin::core::Input::Reading3:
      return "face3";
    case orbelin::core::Input::Rpm:
      return "rpm";
    case orbelin::core::Input::Altitude:
      return "meters";
  }
  return "";
}

// The window's calculation on the page's texts, the meters field read in either mode.
Calculation Calculate(const Case& c, const std::string& meters) {
  orbelin::core::CalculationInputs inputs;
  inputs.readings = {c.faces[0], c.faces[1], c.faces[2]};
  inputs.altitude = meters;
  inputs.rpm = c.rpm;
  inputs.engine = c.engine;
  inputs.pressureUnit = c.unit;
  inputs.separator = c.separator;
  const orbelin::core::CalculationOutcome calculated = orbelin::core::Calculate(inputs);
  Calculation outcome;
  const std::optional<orbelin::core::Limits> limits = UserLimits(c, outcome);
  if (!calculated.failure) {
    outcome.results = calculated.results;
    outcome.verdict = orbelin::core::Judge(calculated.state, c.engine, c.unit, c.separator, limits);
    outcome.working = orbelin::core::WorkingLines(inputs, calculated);
  } else {
    outcome.message = calculated.failure->message;
    if (calculated.failure->input) outcome.refusedField = PageFieldOf(*calculated.failure->input);
  }
  return outcome;
}

// The window shows the table's text, with a comma whatever the separator.
std::string RatioShown(const Case& c) {
  return std::string(orbelin::core::EngineModels.at(static_cast<std::size_t>(c.engine)).RatioText);
}

}  // namespace

int main() {
  AltitudePair altitude;
  for (std::string line; std::getline(std::cin, line);) {
    if (line.empty()) continue;
    const Case c = CaseOf(line);
    altitude.Type(c);
    const Calculation calculation = Calculate(c, altitude.meters);
    std::map<std::string, std::string> messages{{"meters", altitude.metersMessage},
                                                {"feet", altitude.feetMessage}};
    if (!calculation.refusedField.empty()) messages[calculation.refusedField] = calculation.message;
    const std::string fault = calculation.refusedField.empty() ? calculation.message : "";
    bool stale = !fault.empty();
    for (const auto& [name, message] : messages) stale = stale || !message.empty();
    std::vector<std::string> shown{RatioShown(c), altitude.meters, altitude.feet};
    for (std::size_t face = 0; face < 3; ++face) {
      shown.push_back(stale ? "-" : calculation.results->at(face));
    }
    shown.push_back(stale ? "stale" : "current");
    for (const char* name : {"face1", "face2", "face3", "rpm", "meters", "feet"}) {
      shown.push_back(messages[name]);
    }
    shown.push_back(fault);
    shown.push_back(calculation.minimumMessage);
    shown.push_back(calculation.spreadMessage);
    for (std::string& text : VerdictShown(calculation, stale)) shown.push_back(std::move(text));
    for (std::size_t i = 0; i < shown.size(); ++i) std::cout << (i ? "\t" : "") << shown[i];
    std::cout << '\n';
  }
}
