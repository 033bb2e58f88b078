#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/inputs/usage_error.h"

namespace orbelin::cli {

// In rising precedence: of several asked, the last one listed is done.
enum class Mode { Calculate, Batch, ListUnits, ListEngines, Version, Help };

// A command line taken apart: what to do, the operands and the option texts as given.
struct Invocation {
  Mode mode = Mode::Calculate;
  std::vector<std::string> operands;  // the three readings, or the batch file
  std::optional<std::string> engine;
  std::optional<std::string> rpm;
  std::optional<std::string> altitude;
  std::optional<std::string> pressureUnit;
  bool feet = false;
  bool json = false;
  std::optional<char> separator;  // decimal separator
  std::optional<char> delimiter;  // batch field delimiter
  // The verdict: asked for itself, or by --min, --max-spread, --tester, a tolerance or
  // --fail-on-verdict.
  bool verdict = false;
  bool failOnVerdict = false;
  bool explain = false;
  std::optional<std::string> minimum;  // the user's limits, as typed
  std::optional<std::string> chamberSpread;
  std::optional<std::string> tester;  // how the readings were taken, as typed
  std::optional<std::string> gaugeTolerance;
  std::optional<std::string> speedTolerance;
};

// What an option's value is: none, an entry of a selector, a name of a character, a file or a
// figure.
enum class ValueKind { None, Engine, PressureUnit, DecimalSeparator, Delimiter, File, Figure };

// An option as it is spelt, with what its value is and what it does in a few words: what the
// shell completions are made from.
struct OptionSpelling {
  std::string_view longName;
  char shortName;  // '\0' for none
  ValueKind value;
  bool valueOnlyAttached;  // an optional value: "--batch=FILE" or "-bFILE"
  std::string_view summary;
};
std::vector<OptionSpelling> OptionSpellings();

// A name that --separator or --delimiter takes, and the character it names.
struct CharacterName {
  std::string_view name;
  char character;
};
inline constexpr std::array<CharacterName, 5> kDecimalSeparatorNames{
    {{",", ','}, {"comma", ','}, {".", '.'}, {"point", '.'}, {"dot", '.'}}};
inline constexpr std::array<CharacterName, 6> kDelimiterNames{
    {{",", ','}, {"comma", ','}, {";", ';'}, {"semicolon", ';'}, {"\t", '\t'}, {"tab", '\t'}}};

// Reads GNU-style arguments (without the program name): long options, also as an unambiguous
// prefix (a prefix that an option of the first release shares with later ones names the older
// option, as it always did), with "--name=value" or "--name value"; short options, also grouped
// ("-fj") or with an attached value ("-e7"; an optional value only so: "-bFILE"); options before
// and after operands; "--" ends the options; a lone "-" is an operand. Throws UsageError.
Invocation ParseArguments(std::span<const std::string> arguments);

}  // namespace orbelin::cli
