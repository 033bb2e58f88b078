#include "cli/inputs/entry_names.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "core/tables/engine_models.h"
#include "core/tables/pressure_units.h"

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

}  // namespace

std::optional<int> EngineNamed(std::string_view name) {
  return RowNamed(name, core::EngineModels);
}

std::optional<int> PressureUnitNamed(std::string_view name) {
  return RowNamed(name, core::PressureUnits);
}

std::optional<core::AltitudeUnit> AltitudeUnitNamed(std::string_view name) {
  name = WithoutBlanks(name);
  for (const AltitudeUnitName& entry : kAltitudeUnitNames) {
    if (SameIgnoringCase(name, entry.Label)) return entry.Unit;
  }
  return std::nullopt;
}

}  // namespace orbelin::cli
