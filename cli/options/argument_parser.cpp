#include "cli/options/argument_parser.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "cli/concat.h"

namespace orbelin::cli {

namespace {

using Apply = void (*)(Invocation&, const std::string&);

// Whether an option takes a value: never, always, or only attached as "--name=value".
enum class Value { None, Required, Optional };

// Options of the first release keep the prefixes they answered to when later ones came.
enum class Release { First, Later };

struct Option {
  std::string_view longName;
  char shortName;  // '\0' for none
  Value value;
  Apply apply;
  Release release;
  ValueKind kind;
  std::string_view summary;  // for the shell completions; --help says more
};

// Later modes win over earlier ones: --help asked anywhere is answered alone.
void Ask(Invocation& invocation, Mode mode) {
  invocation.mode = std::max(invocation.mode, mode);
}

template <std::size_t size>
std::optional<char> CharacterNamed(const std::string& name,
                                   const std::array<CharacterName, size>& names) {
  for (const CharacterName& entry : names) {
    if (entry.name == name) return entry.character;
  }
  return std::nullopt;
}

char DecimalSeparatorNamed(const std::string& name) {
  if (const auto separator = CharacterNamed(name, kDecimalSeparatorNames)) return *separator;
  throw UsageError(Concat({"invalid decimal separator '", name, "' (use ',' or '.')"}));
}

char DelimiterNamed(const std::string& name) {
  if (const auto delimiter = CharacterNamed(name, kDelimiterNames)) return *delimiter;
  throw UsageError(Concat({"invalid delimiter '", name, "' (use ',', ';' or 'tab')"}));
}

constexpr std::array<Option, 21> kOptions{{
    {"engine", 'e', Value::Required, [](Invocation& in, const std::string& v) { in.engine = v; },
     Release::First, ValueKind::Engine, "engine entry, by its label or number"},
    {"rpm", 'r', Value::Required, [](Invocation& in, const std::string& v) { in.rpm = v; },
     Release::First, ValueKind::Figure, "cranking speed (default 250)"},
    {"altitude", 'a', Value::Required,
     [](Invocation& in, const std::string& v) { in.altitude = v; }, Release::First,
     ValueKind::Figure, "altitude of the test site (default 300 meters)"},
    {"feet", 'f', Value::None, [](Invocation& in, const std::string&) { in.feet = true; },
     Release::First, ValueKind::None, "the altitude is in feet"},
    {"unit", 'u', Value::Required,
     [](Invocation& in, const std::string& v) { in.pressureUnit = v; }, Release::First,
     ValueKind::PressureUnit, "unit of the results (default PSI)"},
    {"separator", 's', Value::Required,
     [](Invocation& in, const std::string& v) { in.separator = DecimalSeparatorNamed(v); },
     Release::First, ValueKind::DecimalSeparator,
     "decimal separator (default: your regional setting)"},
    {"batch", 'b', Value::Optional,
     [](Invocation& in, const std::string& file) {
       Ask(in, Mode::Batch);
       if (!file.empty()) in.operands.push_back(file);
     },
     Release::First, ValueKind::File, "read tests from a CSV file, standard input for none or -"},
    {"json", 'j', Value::None, [](Invocation& in, const std::string&) { in.json = true; },
     Release::First, ValueKind::None, "write JSON"},
    {"delimiter", 'd', Value::Required,
     [](Invocation& in, const std::string& v) { in.delimiter = DelimiterNamed(v); }, Release::First,
     ValueKind::Delimiter, "field delimiter of the batch (default: found from the header)"},
    {"verdict", '\0', Value::None, [](Invocation& in, const std::string&) { in.verdict = true; },
     Release::Later, ValueKind::None, "judge the results against the published limits"},
    {"min", '\0', Value::Required,
     [](Invocation& in, const std::string& v) {
       in.verdict = true;
       in.minimum = v;
     },
     Release::Later, ValueKind::Figure,
     "your own minimum for each face, in the unit of the results"},
    {"max-spread", '\0', Value::Required,
     [](Invocation& in, const std::string& v) {
       in.verdict = true;
       in.chamberSpread = v;
     },
     Release::Later, ValueKind::Figure, "your own largest difference between the faces"},
    {"tester", '\0', Value::Required,
     [](Invocation& in, const std::string& v) {
       in.verdict = true;
       in.tester = v;
     },
     Release::Later, ValueKind::Figure,
     "the tester used: maker (default), results, or its factor from 1 to 1.5"},
    {"gauge-tolerance", '\0', Value::Required,
     [](Invocation& in, const std::string& v) {
       in.verdict = true;
       in.gaugeTolerance = v;
     },
     Release::Later, ValueKind::Figure, "the gauge's tolerance, in PSI (a retest when close)"},
    {"speed-tolerance", '\0', Value::Required,
     [](Invocation& in, const std::string& v) {
       in.verdict = true;
       in.speedTolerance = v;
     },
     Release::Later, ValueKind::Figure, "the cranking speed's tolerance, in rpm"},
    {"fail-on-verdict", '\0', Value::None,
     [](Invocation& in, const std::string&) { in.verdict = in.failOnVerdict = true; },
     Release::Later, ValueKind::None, "exit with status 3 unless every verdict is a pass"},
    {"explain", '\0', Value::None, [](Invocation& in, const std::string&) { in.explain = true; },
     Release::Later, ValueKind::None, "show how the results were worked out"},
    {"list-engines", '\0', Value::None,
     [](Invocation& in, const std::string&) { Ask(in, Mode::ListEngines); }, Release::First,
     ValueKind::None, "list the engine entries"},
    {"list-units", '\0', Value::None,
     [](Invocation& in, const std::string&) { Ask(in, Mode::ListUnits); }, Release::First,
     ValueKind::None, "list the result units"},
    {"version", 'V', Value::None,
     [](Invocation& in, const std::string&) { Ask(in, Mode::Version); }, Release::First,
     ValueKind::None, "show the version and the limits of a batch, and exit"},
    {"help", 'h', Value::None, [](Invocation& in, const std::string&) { Ask(in, Mode::Help); },
     Release::First, ValueKind::None, "show the help and exit"},
}};

// The option a long name names: itself, the one option it is a prefix of, or the one option of
// the first release among several ("--f" is still --feet, "--ver" still --version).
const Option& LongOption(std::string_view name) {
  std::vector<const Option*> candidates;
  for (const Option& option : kOptions) {
    if (option.longName == name) return option;
    if (!name.empty() && option.longName.starts_with(name)) candidates.push_back(&option);
  }
  const std::string shownName = Concat({"'--", name, "'"});
  if (candidates.empty()) throw UsageError(Concat({"unrecognized option ", shownName}));
  if (candidates.size() == 1) return *candidates.front();
  const auto first = [](const Option* option) { return option->release == Release::First; };
  if (std::count_if(candidates.begin(), candidates.end(), first) == 1) {
    return **std::find_if(candidates.begin(), candidates.end(), first);
  }
  std::string listed;
  for (const Option* option : candidates) listed += Concat({" '--", option->longName, "'"});
  throw UsageError(Concat({"option ", shownName, " is ambiguous; possibilities:", listed}));
}

const Option& ShortOption(char name) {
  for (const Option& option : kOptions) {
    if (option.shortName != '\0' && option.shortName == name) return option;
  }
  throw UsageError(std::string("invalid option -- '") + name + "'");
}

class ArgumentReader {
 public:
  explicit ArgumentReader(std::span<const std::string> arguments) : arguments_(arguments) {}

  Invocation Read() {
    bool optionsEnded = false;
    while (next_ < arguments_.size()) {
      const std::string& argument = arguments_[next_++];
      if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
        invocation_.operands.push_back(argument);
      } else if (argument == "--") {
        optionsEnded = true;
      } else if (argument[1] == '-') {
        ReadLong(std::string_view(argument).substr(2));
      } else {
        ReadShortGroup(std::string_view(argument).substr(1));
      }
    }
    return invocation_;
  }

 private:
  void ReadLong(std::string_view text) {
    const std::size_t equals = text.find('=');
    const Option& option = LongOption(text.substr(0, equals));
    const std::string shownName = Concat({"--", option.longName});
    if (equals != std::string_view::npos) {
      if (option.value == Value::None) {
        throw UsageError(Concat({"option '", shownName, "' takes no value"}));
      }
      Apply(option, shownName, std::string(text.substr(equals + 1)));
    } else {
      Apply(option, shownName,
            option.value == Value::Required ? NextValue(shownName) : std::string());
    }
  }

  // "-fj" is "-f -j"; "-e7" and "-e 7" both give the engine 7; an optional value is only
  // ever attached: "-bFILE" reads FILE, "-b FILE" reads FILE as an operand.
  void ReadShortGroup(std::string_view group) {
    for (std::size_t at = 0; at < group.size(); ++at) {
      const Option& option = ShortOption(group[at]);
      if (option.value == Value::None) {
        option.apply(invocation_, std::string());
        continue;
      }
      const std::string_view attached = group.substr(at + 1);
      const bool takesNext = attached.empty() && option.value == Value::Required;
      const std::string shownName = std::string("-") + option.shortName;
      Apply(option, shownName, takesNext ? NextValue(shownName) : std::string(attached));
      return;
    }
  }

  // An empty value is refused rather than taken for the default: "--rpm=$RPM" with RPM unset
  // must not calculate at 250 rpm. (--batch= is still standard input.)
  void Apply(const Option& option, const std::string& shownName, const std::string& value) {
    if (option.value == Value::Required && value.empty()) {
      throw UsageError(Concat({"option '", shownName, "' was given an empty value"}));
    }
    option.apply(invocation_, value);
  }

  std::string NextValue(const std::string& shownName) {
    if (next_ >= arguments_.size()) {
      throw UsageError(Concat({"option '", shownName, "' needs a value"}));
    }
    return arguments_[next_++];
  }

  std::span<const std::string> arguments_;
  std::size_t next_ = 0;
  Invocation invocation_;
};

}  // namespace

std::vector<OptionSpelling> OptionSpellings() {
  std::vector<OptionSpelling> spellings;
  for (const Option& option : kOptions) {
    spellings.push_back({option.longName, option.shortName, option.kind,
                         option.value == Value::Optional, option.summary});
  }
  return spellings;
}

Invocation ParseArguments(std::span<const std::string> arguments) {
  return ArgumentReader(arguments).Read();
}

}  // namespace orbelin::cli
