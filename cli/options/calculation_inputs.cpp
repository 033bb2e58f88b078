#include "cli/options/calculation_inputs.h"

#include <algorithm>
#include <array>

#include "cli/concat.h"
#include "core/engine_models.h"
#include "core/failures.h"
#include "core/pressure_units.h"

namespace orbelin::cli {

namespace {

std::string_view WithoutBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// ASCII letters only, as the labels are, and inline: a batch looks up names on every row.
char Lowered(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return x == y || Lowered(x) == Lowered(y); });
}

// The 1-based number a text gives, if it is made of digits and names a row.
std::optional<int> RowNumbered(std::string_view text, std::size_t rows) {
  if (text.empty() || text.size() > 3 ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  int number = 0;
  for (const char digit : text) number = number * 10 + (digit - '0');
  if (number < 1 || static_cast<std::size_t>(number) > rows) return std::nullopt;
  return number - 1;
}

template <typename Table>
std::optional<int> RowNamed(std::string_view name, const Table& table) {
  name = WithoutBlanks(name);
  for (std::size_t row = 0; row < table.size(); ++row) {
    if (SameIgnoringCase(name, table[row].Label)) return static_cast<int>(row);
  }
  return RowNumbered(name, table.size());
}

struct AltitudeUnitName {
  std::string_view Label;
  core::AltitudeUnit Unit;
};

constexpr std::array<AltitudeUnitName, 10> kAltitudeUnitNames{{
    {"Meters", core::AltitudeUnit::Meters},
    {"Feet", core::AltitudeUnit::Feet},
    {"m", core::AltitudeUnit::Meters},
    {"meter", core::AltitudeUnit::Meters},
    {"metres", core::AltitudeUnit::Meters},
    {"metre", core::AltitudeUnit::Meters},
    {"ft", core::AltitudeUnit::Feet},
    {"foot", core::AltitudeUnit::Feet},
    {"1", core::AltitudeUnit::Meters},
    {"2", core::AltitudeUnit::Feet},
}};

// Whether the core refuses the minimum's text when it is read alone.
bool MinimumRefused(std::string_view minimum, int unit, char separator) {
  try {
    core::UserLimits(minimum, {}, unit, separator);
    return false;
  } catch (const core::ConversionFailure&) {
    return true;
  }
}

}  // namespace

std::optional<int> EngineNamed(std::string_view name) {
  return RowNamed(name, orbelin::core::EngineModels);
}

std::optional<int> PressureUnitNamed(std::string_view name) {
  return RowNamed(name, orbelin::core::PressureUnits);
}

std::optional<core::AltitudeUnit> AltitudeUnitNamed(std::string_view name) {
  name = WithoutBlanks(name);
  for (const AltitudeUnitName& entry : kAltitudeUnitNames) {
    if (SameIgnoringCase(name, entry.Label)) return entry.Unit;
  }
  return std::nullopt;
}

core::CalculationInputs RequestFromOptions(const Invocation& invocation) {
  core::CalculationInputs request;
  if (invocation.engine) {
    const auto engine = EngineNamed(*invocation.engine);
    if (!engine)
      throw UsageError(Concat({"unknown engine '", *invocation.engine, "' (see --list-engines)"}));
    request.engine = *engine;
  }
  if (invocation.pressureUnit) {
    const auto unit = PressureUnitNamed(*invocation.pressureUnit);
    if (!unit)
      throw UsageError(
          Concat({"unknown unit '", *invocation.pressureUnit, "' (see --list-units)"}));
    request.pressureUnit = *unit;
  }
  if (invocation.rpm && !invocation.rpm->empty()) request.rpm = *invocation.rpm;
  if (invocation.feet) {
    request.altitudeUnit = core::AltitudeUnit::Feet;
    request.altitude = core::kStartUpFeet;
  }
  if (invocation.altitude && !invocation.altitude->empty()) request.altitude = *invocation.altitude;
  return request;
}

std::optional<core::Limits> UserLimitsOf(LimitTexts texts, int unit, char separator,
                                         const LimitNames& names, std::string& failure) {
  failure.clear();
  if (texts.minimum.empty() && texts.chamberSpread.empty()) return std::nullopt;
  try {
    return core::UserLimits(texts.minimum, texts.chamberSpread, unit, separator);
  } catch (const core::ConversionFailure& refused) {
    const bool minimum = MinimumRefused(texts.minimum, unit, separator);
    failure = Concat({minimum ? names.minimum : names.chamberSpread, ": ", refused.Message(),
                      " (a figure with at most two decimals after '",
                      std::string_view(&separator, 1), "')"});
    return std::nullopt;
  }
}

LimitTexts LimitTextsFromOptions(const Invocation& invocation) {
  LimitTexts texts;
  if (invocation.minimum) texts.minimum = *invocation.minimum;
  if (invocation.chamberSpread) texts.chamberSpread = *invocation.chamberSpread;
  return texts;
}

}  // namespace orbelin::cli
