// What the web page must show, from the native core: reads the cases the browser test types into
// the page, one per line, and prints for each the texts the window's rules give, in the browser
// test's format. The cases run as one session, as they do in the page: the altitude fields keep
// what earlier cases left in them.
//
// A case: separator, engine row, unit row, altitude mode (meters or feet), the three readings,
// the altitude typed into the editable altitude field, the cranking speed, the user's minimum
// and spread, the number of rotors (1 or 2), the rear rotor's three readings and its cranking
// speed, the tester ("maker", "results" or a factor), the gauge's and the cranking speed's
// tolerances, tab-separated. Readings, limits, the factor and the tolerances are typed key by
// key, so the other decimal key gives the page's separator.
// The answer: the ratio shown, the meters and feet fields, the three results ("-" each when
// they are not current), "stale" or "current", then the message next to each of the three
// readings, the cranking speed, meters and feet, and the message of an arithmetic fault; the
// messages next to the user's minimum and spread; the verdict's standing ("none" when the
// results of a rotor are not current, and every verdict text empty then), headline, reasons and
// source, and the front working lines, each list joined with " | "; then for two rotors the
// rear rotor's results, state, the messages next to its readings and cranking speed, its fault
// and its working lines (nine empty texts for one rotor); then the messages next to the tester
// and the two tolerances, and each face's standing against the minimum as its result box shows
// it ("pass", "fail", "retest"; empty with no verdict or no minimum judged), front then rear (six
// texts).
//
// Usage: page_expectations < cases > expected

#include <array>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/calculation/altitude_conversion.h"
#include "core/calculation/calculation.h"
#include "core/report/working.h"
#include "core/tables/engine_models.h"
#include "core/text/failures.h"
#include "core/verdict/judge_options.h"
#include "core/verdict/verdict.h"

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
  int rotors = 1;
  std::array<std::string, 3> rearFaces;
  std::string rearRpm;
  std::string tester;
  std::string gaugeTolerance;
  std::string speedTolerance;
};

// The other decimal key typed into a reading or a limit gives the page's separator.
std::string Typed(std::string reading, char separator) {
  for (char& character : reading) {
    if (character == ',' || character == '.') character = separator;
  }
  return reading;
}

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
  c.minimum = Typed(parts.at(9), c.separator);
  c.spread = Typed(parts.at(10), c.separator);
  c.rotors = std::stoi(parts.at(11));
  c.rearFaces = {parts.at(12), parts.at(13), parts.at(14)};
  c.rearRpm = parts.at(15);
  c.tester = Typed(parts.at(16), c.separator);
  c.gaugeTolerance = Typed(parts.at(17), c.separator);
  c.speedTolerance = Typed(parts.at(18), c.separator);
  for (std::string& face : c.faces) face = Typed(face, c.separator);
  for (std::string& face : c.rearFaces) face = Typed(face, c.separator);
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

// One rotor's calculation as the page shows it.
struct Rotor {
  orbelin::core::CalculationOutcome outcome;
  std::string refusedField;  // face1, face2, face3 (rear-face1, ...), meters or rpm (rear-rpm)
  std::string fault;         // the message of an arithmetic fault
  std::vector<std::string> working;
};

struct Calculation {
  std::vector<Rotor> rotors;
  std::string minimumMessage;
  std::string spreadMessage;
  std::string testerMessage;
  std::string gaugeMessage;
  std::string speedMessage;
  std::optional<orbelin::core::Verdict> verdict;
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

// Each text of how the readings were taken read alone, so that its message goes under its own
// field; a text refused is judged as not given.
std::string JudgeMessage(const std::string& tester, const std::string& gauge,
                         const std::string& speed, const Case& c) {
  try {
    orbelin::core::JudgeOptionsOf(tester, gauge, speed, c.separator);
  } catch (const orbelin::core::RefusedJudgeOption& refused) {
    return refused.what();
  }
  return "";
}

orbelin::core::JudgeOptions Options(const Case& c, Calculation& outcome) {
  outcome.testerMessage = JudgeMessage(c.tester, "", "", c);
  outcome.gaugeMessage = JudgeMessage("", c.gaugeTolerance, "", c);
  outcome.speedMessage = JudgeMessage("", "", c.speedTolerance, c);
  return orbelin::core::JudgeOptionsOf(outcome.testerMessage.empty() ? c.tester : "",
                                       outcome.gaugeMessage.empty() ? c.gaugeTolerance : "",
                                       outcome.speedMessage.empty() ? c.speedTolerance : "",
                                       c.separator);
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string joined;
  for (const std::string& line : lines) joined += (joined.empty() ? "" : " | ") + line;
  return joined;
}

// The page's field of each input the core can refuse: the calculation reads the meters field in
// either altitude mode.
std::string PageFieldOf(orbelin::core::Input input, const std::string& prefix) {
  switch (input) {
    case orbelin::core::Input::Reading1:
      return prefix + "face1";
    case orbelin::core::Input::Reading2:
      return prefix + "face2";
    case orbelin::core::Input::Reading3:
      return prefix + "face3";
    case orbelin::core::Input::Rpm:
      return prefix + "rpm";
    case orbelin::core::Input::Altitude:
      return "meters";
  }
  return "";
}

// The window's calculation of one rotor on the page's texts, the meters field read in either
// mode.
Rotor CalculateRotor(const Case& c, const std::array<std::string, 3>& faces, const std::string& rpm,
                     const std::string& meters, const std::string& prefix) {
  orbelin::core::CalculationInputs inputs;
  inputs.readings = {faces[0], faces[1], faces[2]};
  inputs.altitude = meters;
  inputs.rpm = rpm;
  inputs.engine = c.engine;
  inputs.pressureUnit = c.unit;
  inputs.separator = c.separator;
  Rotor rotor{orbelin::core::Calculate(inputs), "", "", {}};
  if (!rotor.outcome.failure) {
    rotor.working = orbelin::core::WorkingLines(inputs, rotor.outcome);
    // In meters mode the altitude is shown as typed, before the feet the law takes.
    if (!c.feetMode) {
      std::string& line = rotor.working.at(1);
      line.insert(line.find(" (") + 2, meters + " m = ");
    }
  } else if (rotor.outcome.failure->input) {
    rotor.refusedField = PageFieldOf(*rotor.outcome.failure->input, prefix);
  } else {
    rotor.fault = rotor.outcome.failure->message;
  }
  return rotor;
}

Calculation Calculate(const Case& c, const std::string& meters) {
  Calculation calculation;
  const std::optional<orbelin::core::Limits> limits = UserLimits(c, calculation);
  const orbelin::core::JudgeOptions options = Options(c, calculation);
  calculation.rotors.push_back(CalculateRotor(c, c.faces, c.rpm, meters, ""));
  if (c.rotors == 2) {
    calculation.rotors.push_back(CalculateRotor(c, c.rearFaces, c.rearRpm, meters, "rear-"));
  }
  for (const Rotor& rotor : calculation.rotors) {
    if (rotor.outcome.failure) return calculation;
  }
  const auto& front = calculation.rotors.front().outcome.state;
  calculation.verdict =
      c.rotors == 2 ? orbelin::core::JudgeEngine(front, calculation.rotors.back().outcome.state,
                                                 c.engine, c.unit, c.separator, limits, options)
                    : orbelin::core::Judge(front, c.engine, c.unit, c.separator, limits, options);
  return calculation;
}

// The window shows the table's text, with a comma whatever the separator.
std::string RatioShown(const Case& c) {
  return std::string(orbelin::core::EngineModels.at(static_cast<std::size_t>(c.engine)).RatioText);
}

using Messages = std::map<std::string, std::string>;

// A rotor is stale when its own inputs, the shared altitude or its arithmetic failed.
bool Stale(const Rotor& rotor, Messages& messages, const std::string& prefix) {
  bool stale = !rotor.fault.empty() || !messages["meters"].empty() || !messages["feet"].empty();
  for (const char* name : {"face1", "face2", "face3", "rpm"}) {
    stale = stale || !messages[prefix + name].empty();
  }
  return stale;
}

// A rotor's results ("-" each when stale), its state, then the messages next to its fields.
void AppendRotor(std::vector<std::string>& shown, const Rotor& rotor, bool stale,
                 Messages& messages, const std::string& prefix) {
  for (std::size_t face = 0; face < 3; ++face) {
    shown.push_back(stale ? "-" : rotor.outcome.results.at(face));
  }
  shown.push_back(stale ? "stale" : "current");
  for (const char* name : {"face1", "face2", "face3", "rpm"}) {
    shown.push_back(messages[prefix + name]);
  }
}

// The verdict as the page shows it on current results: nothing on results that are not.
void AppendVerdict(std::vector<std::string>& shown, const Calculation& calculation, bool anyStale) {
  if (anyStale || !calculation.verdict) {
    shown.insert(shown.end(), {"none", "", "", "", ""});
    return;
  }
  const orbelin::core::Verdict& verdict = *calculation.verdict;
  shown.insert(shown.end(), {std::string(orbelin::core::StandingName(verdict.standing)),
                             verdict.headline, Joined(verdict.reasons), verdict.source,
                             Joined(calculation.rotors.front().working)});
}

// Each face's standing as its result box shows it, front then rear; none on results that are not
// current.
void AppendFaces(std::vector<std::string>& shown, const Calculation& calculation, bool anyStale) {
  for (std::size_t rotor = 0; rotor < 2; ++rotor) {
    for (std::size_t face = 0; face < 3; ++face) {
      const bool judged =
          !anyStale && calculation.verdict && rotor < calculation.verdict->faces.size();
      shown.push_back(
          judged ? std::string(orbelin::core::StandingName(calculation.verdict->faces[rotor][face]))
                 : "");
    }
  }
}

}  // namespace

int main() {
  AltitudePair altitude;
  for (std::string line; std::getline(std::cin, line);) {
    if (line.empty()) continue;
    const Case c = CaseOf(line);
    altitude.Type(c);
    const Calculation calculation = Calculate(c, altitude.meters);
    Messages messages{{"meters", altitude.metersMessage}, {"feet", altitude.feetMessage}};
    for (const Rotor& rotor : calculation.rotors) {
      if (!rotor.refusedField.empty())
        messages[rotor.refusedField] = rotor.outcome.failure->message;
    }
    const Rotor& front = calculation.rotors.front();
    const bool frontStale = Stale(front, messages, "");
    const bool rearStale = c.rotors == 2 && Stale(calculation.rotors.back(), messages, "rear-");
    std::vector<std::string> shown{RatioShown(c), altitude.meters, altitude.feet};
    AppendRotor(shown, front, frontStale, messages, "");
    // The front rotor's messages end with the altitude fields' and its fault.
    shown.insert(shown.end(), {messages["meters"], messages["feet"], front.fault,
                               calculation.minimumMessage, calculation.spreadMessage});
    AppendVerdict(shown, calculation, frontStale || rearStale);
    if (c.rotors == 2) {
      const Rotor& rear = calculation.rotors.back();
      AppendRotor(shown, rear, rearStale, messages, "rear-");
      shown.insert(shown.end(), {rear.fault, frontStale || rearStale ? "" : Joined(rear.working)});
    } else {
      shown.insert(shown.end(), 9, "");
    }
    shown.insert(shown.end(),
                 {calculation.testerMessage, calculation.gaugeMessage, calculation.speedMessage});
    AppendFaces(shown, calculation, frontStale || rearStale);
    for (std::size_t i = 0; i < shown.size(); ++i) std::cout << (i ? "\t" : "") << shown[i];
    std::cout << '\n';
  }
}
