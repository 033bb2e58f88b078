#include "cli/completion/completion_values.h"

#include <string_view>

#include "cli/concat.h"
#include "core/tables/engine_models.h"
#include "core/tables/pressure_units.h"

namespace orbelin::cli {

namespace {

// Each entry by its label, with `describe` saying what it is, then by its number, described by
// its label.
template <typename Table, typename Describe>
std::vector<CompletionValue> Entries(const Table& table, Describe describe) {
  std::vector<CompletionValue> values;
  for (const auto& entry : table) values.push_back({std::string(entry.Label), describe(entry)});
  for (std::size_t row = 0; row < table.size(); ++row) {
    values.push_back({std::to_string(row + 1), std::string(table[row].Label)});
  }
  return values;
}

std::string_view CharacterWord(char character) {
  switch (character) {
    case ',':
      return "comma";
    case '.':
      return "point";
    case ';':
      return "semicolon";
    default:
      return "tab";
  }
}

// The names that are words of their own; a symbol is described by the word for it.
template <typename Names>
std::vector<CompletionValue> Characters(const Names& names) {
  std::vector<CompletionValue> values;
  for (const CharacterName& entry : names) {
    if (entry.name == "\t") continue;
    const std::string_view word = CharacterWord(entry.character);
    values.push_back({std::string(entry.name), entry.name == word ? "" : std::string(word)});
  }
  return values;
}

}  // namespace

std::vector<CompletionValue> CompletionValues(ValueKind kind) {
  switch (kind) {
    case ValueKind::Engine:
      return Entries(core::EngineModels, [](const core::TEngineModel& engine) {
        return Concat({"ratio ", engine.RatioText});
      });
    case ValueKind::PressureUnit:
      return Entries(core::PressureUnits, [](const auto&) { return std::string(); });
    case ValueKind::DecimalSeparator:
      return Characters(kDecimalSeparatorNames);
    case ValueKind::Delimiter:
      return Characters(kDelimiterNames);
    case ValueKind::None:
    case ValueKind::File:
    case ValueKind::Figure:
      break;
  }
  return {};
}

std::string SingleQuoted(std::string_view text) {
  std::string quoted = "'";
  for (const char c : text) {
    if (c == '\'') {
      quoted.append("'\\''");
    } else {
      quoted.push_back(c);
    }
  }
  quoted.push_back('\'');
  return quoted;
}

std::string BackslashEscaped(std::string_view text, std::string_view special) {
  std::string escaped;
  for (const char c : text) {
    if (special.find(c) != std::string_view::npos) escaped.push_back('\\');
    escaped.push_back(c);
  }
  return escaped;
}

std::string ValuesFunctionName(std::string_view prefix, const OptionSpelling& option) {
  std::string name(prefix);
  for (const char c : option.longName) name.push_back(c == '-' ? '_' : c);
  return name;
}

}  // namespace orbelin::cli
