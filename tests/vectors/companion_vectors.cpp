#include "tests/vectors/companion_vectors.h"

#include <array>
#include <cstdint>
#include <sstream>
#include <string_view>
#include <vector>

#include "cli/command_line.h"
#include "cli/concat.h"
#include "cli/formats/csv.h"
#include "tests/support/splitmix64.h"

namespace orbelin::cli::vectors {

namespace {

using Random = orbelin::test::Splitmix64;

std::string Escaped(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    if (c == '\n') {
      escaped += "\\n";
    } else if (c == '\r') {
      escaped += "\\r";
    } else {
      escaped += c;
    }
  }
  return escaped;
}

std::string Run(const std::vector<std::string>& arguments, const std::string& input,
                char userSeparator) {
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  Console console{in, out, err, userSeparator};
  const int exitCode = RunCommandLine(arguments, console);
  return Concat({"exit ", std::to_string(exitCode), " out[", Escaped(out.str()), "] err[",
                 Escaped(err.str()), "]"});
}

std::string Number(Random& random, int below, char separator) {
  std::string text = std::to_string(random.Below(below));
  if (random.Below(2) == 0) {
    text += separator;
    text += std::to_string(random.Below(1000));
  }
  return text;
}

// A reading now and then at an edge, or no number at all.
std::string Reading(Random& random, char separator) {
  static const std::array<std::string_view, 12> kOdd = {
      "", " 7 ", "-5", ",", "1,,0", "1.5", "1E400", "1E-400", "9E4931", "abc", "5;0", "\"5\""};
  if (random.Below(6) > 0) return Number(random, 200, separator);
  std::string text(kOdd[static_cast<std::size_t>(random.Below(static_cast<int>(kOdd.size())))]);
  for (char& c : text) {
    if (c == ',') c = separator;
  }
  return text;
}

struct Test {
  std::array<std::string, 3> readings;
  std::string engine;
  std::string rpm;
  std::string altitude;
  std::string altitudeUnit;
  std::string unit;
};

Test RandomTest(Random& random, char separator) {
  static const std::array<std::string_view, 6> kUnits = {"", "PSI", "kpa", "BAR", "kg/cm2", "4"};
  Test test;
  for (std::string& reading : test.readings) reading = Reading(random, separator);
  test.engine = random.Below(4) == 0 ? "" : std::to_string(random.Below(10) + 1);
  test.rpm = Number(random, 450, separator);
  test.altitudeUnit = random.Below(3) == 0 ? "feet" : "meters";
  test.altitude = Number(random, test.altitudeUnit == "feet" ? 15000 : 4500, separator);
  test.unit = kUnits[static_cast<std::size_t>(random.Below(static_cast<int>(kUnits.size())))];
  return test;
}

std::vector<std::string> Arguments(const Test& test, char separator) {
  std::vector<std::string> arguments = {"-s", std::string(1, separator)};
  if (!test.engine.empty()) arguments.push_back(Concat({"--engine=", test.engine}));
  if (!test.unit.empty()) arguments.insert(arguments.end(), {"--unit", test.unit});
  if (test.altitudeUnit == "feet") arguments.push_back("--feet");
  arguments.insert(arguments.end(), {"-r", test.rpm, "-a", test.altitude, "--"});
  arguments.insert(arguments.end(), test.readings.begin(), test.readings.end());
  return arguments;
}

void ArgumentLines(const std::function<void(const std::string&)>& line, Random& random) {
  const std::vector<std::vector<std::string>> fixed = {
      {"118", "121", "119", "--engine", "13B N/T 89-92", "--rpm", "250", "--altitude", "300",
       "--unit", "kPa"},
      {"5,0", "5,0", "5,0"},
      {"5", "6", "7", "-f", "-a", "1"},
      {"5", "6", "7", "--json", "-u", "2"},
      {"-5", "6", "7"},
      {"--list-engines"},
      {"--list-units"},
      {"--rpm"},
  };
  for (const auto& arguments : fixed) {
    std::string joined;
    for (const std::string& argument : arguments) joined += Concat({"[", argument, "]"});
    line(Concat({"cli args ", joined, " -> ", Run(arguments, "", ',')}));
  }
  for (int i = 0; i < 3000; ++i) {
    const char separator = random.Below(2) == 0 ? ',' : '.';
    const std::vector<std::string> arguments = Arguments(RandomTest(random, separator), separator);
    std::string joined;
    for (const std::string& argument : arguments) joined += Concat({"[", Escaped(argument), "]"});
    line(Concat({"cli args ", joined, " -> ", Run(arguments, "", '.')}));
  }
}

// One batch per dialect: ';' with the decimal comma and CRLF, ',' with the point and LF.
std::string Batch(Random& random, char delimiter, int rows) {
  const char separator = delimiter == ';' ? ',' : '.';
  const std::string_view lineEnd = delimiter == ';' ? "\r\n" : "\n";
  std::string csv = delimiter == ';' ? "\xEF\xBB\xBF" : "";
  const std::array<std::string_view, 8> header = {"reading1",      "reading2",     "reading3",
                                                  "engine",        "rpm",          "altitude",
                                                  "altitude unit", "pressure unit"};
  for (std::size_t column = 0; column < header.size(); ++column) {
    if (column > 0) csv += delimiter;
    csv += header[column];
  }
  csv += lineEnd;
  for (int row = 0; row < rows; ++row) {
    const Test test = RandomTest(random, separator);
    const std::array<std::string_view, 8> cells = {
        test.readings[0], test.readings[1], test.readings[2],  test.engine,
        test.rpm,         test.altitude,    test.altitudeUnit, test.unit};
    for (std::size_t column = 0; column < cells.size(); ++column) {
      if (column > 0) csv += delimiter;
      AppendCsvField(csv, cells[column], delimiter);
    }
    csv += lineEnd;
  }
  return csv;
}

void BatchLines(const std::function<void(const std::string&)>& line, Random& random) {
  for (const char delimiter : {';', ','}) {
    const std::string csv = Batch(random, delimiter, 1000);
    const std::string_view dialect(&delimiter, 1);
    line(Concat({"cli batch ", dialect, " csv -> ", Run({"--batch"}, csv, '.')}));
    line(Concat({"cli batch ", dialect, " json -> ", Run({"--batch", "--json"}, csv, '.')}));
  }
}

// The verdict, the user's limits and the working: a face at the 12A 83-85's published 85 PSI
// and a hundredth either side, a spread at a limit of the user's and a hundredth over, engines
// with nothing published, and a batch with limits in its cells.
void VerdictLines(const std::function<void(const std::string&)>& line) {
  const std::vector<std::vector<std::string>> fixed = {
      {"80,23", "84", "86", "-e2", "--verdict"},
      {"80,22", "84", "86", "-e2", "--fail-on-verdict", "--explain"},
      {"80,24", "84", "86", "-e2", "-u", "kPa", "--verdict", "--json"},
      {"90", "95", "100", "-e2", "--max-spread=10,59"},
      {"90", "95", "100", "-e2", "--max-spread=10,58", "--min", "90", "--fail-on-verdict"},
      {"118", "121", "119", "-e7", "-u2", "--min=858,6", "--explain", "--json"},
      {"90", "95", "100", "-e1", "--verdict"},
      {"90", "95", "100", "--verdict", "--explain", "-f", "-a", "2500"},
      {"1E20", "95", "100", "-e2", "--fail-on-verdict"},
      {"--min=8x", "5", "6", "7"},
      {"-b", "--explain"},
  };
  for (const auto& arguments : fixed) {
    std::string joined;
    for (const std::string& argument : arguments) joined += Concat({"[", argument, "]"});
    line(Concat({"cli args ", joined, " -> ", Run(arguments, "", ',')}));
  }
  const std::string csv =
      "reading1;reading2;reading3;engine;pressure_unit;min;max_spread\r\n"
      "80,23;84;86;2;;;\r\n"
      "80,22;84;86;2;kPa;;\r\n"
      "80,24;84;86;2;;;\r\n"
      "90;95;100;2;;;10,59\r\n"
      "90;95;100;2;;;10,58\r\n"
      "118;121;119;7;2;858,6;\r\n"
      "90;95;100;1;;;\r\n"
      "90;95;100;1;;95,35;20\r\n"
      "5;x;7;2;;;\r\n"
      "90;95;100;2;;9,9,9;\r\n";
  line(Concat({"cli batch ; verdict csv -> ", Run({"--batch", "--verdict"}, csv, '.')}));
  line(Concat({"cli batch ; verdict json -> ",
               Run({"--batch", "--json", "--fail-on-verdict", "--max-spread=20"}, csv, '.')}));
}

}  // namespace

void PrintCompanionVectors(const std::function<void(const std::string&)>& line) {
  Random random(20261216);
  ArgumentLines(line, random);
  BatchLines(line, random);
  VerdictLines(line);
}

}  // namespace orbelin::cli::vectors
