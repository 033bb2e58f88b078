// What the web page must show, from the native core: reads the cases the browser test types into
// the page, one per line, and prints for each the texts the window's rules give, in the browser
// test's format. The cases run as one session, as they do in the page: the altitude fields keep
// what earlier cases left in them.
//
// A case: separator, engine row, unit row, altitude mode (meters or feet), the three readings,
// the altitude typed into the editable altitude field and the cranking speed, tab-separated.
// The answer: the ratio shown, the meters and feet fields, the three results ("-" each when
// they are not current), "stale" or "current", then the message next to each of the three
// readings, the cranking speed, meters and feet, and the message of an arithmetic fault.
//
// Usage: page_expectations < cases > expected

#include <array>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/altitude_conversion.h"
#include "core/compensation.h"
#include "core/engine_models.h"
#include "core/failures.h"
#include "core/number_text.h"
#include "tests/core/in_memory_form.h"

namespace {

struct Case {
  char separator = ',';
  int engine = 0;
  int unit = 0;
  bool feetMode = false;
  std::array<std::string, 3> faces;
  std::string altitude;
  std::string rpm;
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
  return c;
}

// The window's error report adds a period after a message that does not end in one.
std::string Reported(std::string message) {
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') message += '.';
  return message;
}

bool Parses(const std::string& text, char separator) {
  try {
    orbelin::core::ParseNumber(text, separator);
    return true;
  } catch (const orbelin::core::ConversionFailure&) {
    return false;
  }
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
        const std::string whole = orbelin::core::FeetTextToMetersText(feet, c.separator);
        meters = whole.empty() ? "0" : whole;  // the window writes a sea-level site as 0 m
      } else {
        feet = orbelin::core::MetersTextToFeetText(meters, c.separator);
      }
      metersMessage.clear();
      feetMessage.clear();
    } catch (const std::runtime_error& failure) {
      (c.feetMode ? feetMessage : metersMessage) = Reported(failure.what());
    }
  }

  bool feetMode_ = false;
};

struct Calculation {
  std::optional<std::array<std::string, 3>> results;
  std::string refusedField;  // face1, face2, face3, meters or rpm
  std::string message;
};

// The window: the engine picked, the unit picked, the texts typed, then CALCULATE.
Calculation Calculate(const Case& c, const std::string& meters) {
  orbelin::test::InMemoryForm form;
  const std::array<std::string, 5> names{"Edit1", "Edit2", "Edit3", "Edit4", "Edit10"};
  const std::array<std::string, 5> texts{c.faces[0], c.faces[1], c.faces[2], meters, c.rpm};
  for (std::size_t i = 0; i < names.size(); ++i) form.Type(names[i], texts[i]);
  form.Select("ComboBox1", c.engine);
  form.Select("ComboBox3", c.unit);
  orbelin::core::Compensation compensation(form);
  compensation.SetDecimalSeparator(c.separator);
  compensation.ResetForNewWindow();
  Calculation outcome;
  try {
    compensation.SelectEngine(c.engine);
    outcome.results = {form.FieldText("Edit5"), form.FieldText("Edit6"), form.FieldText("Edit7")};
  } catch (const orbelin::core::ConversionFailure& failure) {
    // The window reads the fields in this order and stops at the first it cannot read.
    const std::array<std::string, 5> pageNames{"face1", "face2", "face3", "meters", "rpm"};
    for (std::size_t i = 0; i < texts.size() && outcome.refusedField.empty(); ++i) {
      if (!Parses(texts[i], c.separator)) outcome.refusedField = pageNames[i];
    }
    outcome.message = Reported(failure.what());
  } catch (const orbelin::core::FloatingPointFault& fault) {
    outcome.message = Reported(fault.what());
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
    for (std::size_t i = 0; i < shown.size(); ++i) std::cout << (i ? "\t" : "") << shown[i];
    std::cout << '\n';
  }
}
