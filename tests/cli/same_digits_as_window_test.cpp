// The companion gives what the window shows: many random and edge-case calculations run through
// the core's calculation and through the companion's arguments and batches, for both
// separators, every engine and unit, meters and feet.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "cli/concat.h"
#include "cli/formats/csv.h"
#include "core/calculation/calculation.h"
#include "core/tables/engine_models.h"
#include "core/tables/pressure_units.h"
#include "tests/cli/companion_run.h"
#include "tests/support/splitmix64.h"

namespace orbelin::cli {
namespace {

using test::RunCompanion;

struct Case {
  std::array<std::string, 3> readings;
  std::string rpm;
  std::string altitude;
  bool feet = false;
  int engine = -1;  // -1: none picked
  int unit = -1;    // -1: none picked, PSI shown
};

// The window's error box or its three result fields.
struct Shown {
  std::array<std::string, 3> results;
  std::string error;
};

// The window's calculation, as the core gives it to every front end (which the core's own tests
// hold against the window's steps on its fields).
Shown ThroughTheWindow(const Case& test, char separator) {
  core::CalculationInputs inputs;
  inputs.readings = {test.readings[0], test.readings[1], test.readings[2]};
  inputs.rpm = test.rpm;
  inputs.altitude = test.altitude;
  inputs.altitudeUnit = test.feet ? core::AltitudeUnit::Feet : core::AltitudeUnit::Meters;
  inputs.engine = test.engine;
  inputs.pressureUnit = test.unit;
  inputs.separator = separator;
  const core::CalculationOutcome outcome = core::Calculate(inputs);
  if (outcome.failure) return {{}, outcome.failure->message};
  return {outcome.results, ""};
}

using Random = orbelin::test::Splitmix64;

std::string Decimal(Random& random, int below, char separator) {
  std::string text = std::to_string(random.Below(below));
  if (random.Below(2) == 0) {
    text += separator;
    text += std::to_string(random.Below(100));
  }
  return text;
}

// Mostly readings as typed in a workshop; now and then a text at an edge or no number at all,
// some with characters that a CSV file has to quote.
std::string Reading(Random& random, char separator) {
  static const std::array<std::string, 14> kOdd = {"",     " 7 ",   "-5",    "+6,5",   ",",
                                                   "1,,0", "1.5",   "1E400", "1E3",    "abc",
                                                   "5;0",  "\"5\"", "5\n0",  "1E-4000"};
  if (random.Below(8) > 0) return Decimal(random, 200, separator);
  std::string text = kOdd[static_cast<std::size_t>(random.Below(kOdd.size()))];
  for (char& c : text) {
    if (c == ',') c = separator;
  }
  return text;
}

std::vector<Case> Cases(char separator) {
  const auto comma = [separator](std::string text) {
    for (char& c : text) {
      if (c == ',') c = separator;
    }
    return text;
  };
  std::vector<Case> cases = {
      {{comma("5,0"), comma("5,0"), comma("5,0")}, "250", "300", false, -1, -1},
      {{"5", "6", "7"}, "300", "300", false, 1, 0},
      {{"5", "6", "7"}, "250", "0", false, 9, 3},
      {{"118", "121", "119"}, "250", "300", false, 6, 1},
      {{"5", "6", "7"}, "250", "984", true, 3, 2},
      {{"5", "6", "7"}, "250", "1", true, 0, -1},  // under half a meter: sea level
      {{"5", "6", "7"}, "250", comma("1,,0"), true, 0, 1},
      {{"5", "6", "7"}, comma("250,5"), "1E400", false, 2, 2},
      {{"1E308", "6", "7"}, "250", "300", false, 4, 1},
      {{"", "6", "7"}, "250", "300", false, 5, -1},
  };
  Random random(separator == ',' ? 20261215 : 20261216);
  for (int i = 0; i < 2000; ++i) {
    Case test;
    for (std::string& reading : test.readings) reading = Reading(random, separator);
    test.rpm = random.Below(10) == 0 ? Reading(random, separator) : Decimal(random, 500, separator);
    if (test.rpm.empty())
      test.rpm.push_back('0');  // GCC 12 at -O3 misreads = "0" here as an overlapping copy
    test.feet = random.Below(3) == 0;
    test.altitude = Decimal(random, test.feet ? 15000 : 4500, separator);
    test.engine = random.Below(11) - 1;
    test.unit = random.Below(5) - 1;
    cases.push_back(test);
  }
  return cases;
}

// Engines and units by label and by number, in any case, as a user would name them.
std::string EngineName(int row, int style) {
  if (style == 0) return std::to_string(row + 1);
  std::string label(orbelin::core::EngineModels[static_cast<std::size_t>(row)].Label);
  if (style == 2) {
    for (char& c : label) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return label;
}

std::string UnitName(int row, int style) {
  if (style == 0) return std::to_string(row + 1);
  std::string label(orbelin::core::PressureUnits[static_cast<std::size_t>(row)].Label);
  if (style == 2) {
    for (char& c : label) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return label;
}

std::vector<std::string> Arguments(const Case& test, char separator, int style) {
  std::vector<std::string> arguments = {"--separator", std::string(1, separator)};
  if (test.engine >= 0) arguments.push_back(Concat({"--engine=", EngineName(test.engine, style)}));
  if (test.unit >= 0) {
    arguments.push_back("-u");
    arguments.push_back(UnitName(test.unit, style));
  }
  if (test.feet) arguments.push_back("--feet");
  arguments.insert(arguments.end(),
                   {"--rpm", test.rpm, Concat({"--altitude=", test.altitude}), "--"});
  arguments.insert(arguments.end(), test.readings.begin(), test.readings.end());
  return arguments;
}

class SameDigitsAsWindow : public ::testing::TestWithParam<char> {};

TEST_P(SameDigitsAsWindow, FromArguments) {
  const char separator = GetParam();
  const std::vector<Case> cases = Cases(separator);
  for (std::size_t number = 0; number < cases.size(); ++number) {
    const Case& test = cases[number];
    const Shown window = ThroughTheWindow(test, separator);
    const auto run = RunCompanion(Arguments(test, separator, static_cast<int>(number % 3)));
    SCOPED_TRACE(Concat({"case ", std::to_string(number)}));
    if (window.error.empty()) {
      EXPECT_EQ(run.exitCode, 0) << run.err;
      EXPECT_EQ(run.out,
                window.results[0] + " " + window.results[1] + " " + window.results[2] + "\n");
      EXPECT_EQ(run.err, "");
    } else {
      EXPECT_EQ(run.exitCode, 1);
      EXPECT_EQ(run.out, "");
      EXPECT_EQ(run.err, window.error + "\n");
    }
  }
}

// All cases in one batch, in the CSV dialect of the separator: ';' with the decimal comma,
// ',' with the decimal point.
TEST_P(SameDigitsAsWindow, FromABatch) {
  const char separator = GetParam();
  const char delimiter = separator == ',' ? ';' : ',';
  const std::vector<Case> cases = Cases(separator);
  std::string csv =
      "reading1;reading2;reading3;engine;rpm;altitude;altitude unit;pressure unit\r\n";
  for (char& c : csv) {
    if (c == ';') c = delimiter;
  }
  for (std::size_t number = 0; number < cases.size(); ++number) {
    const Case& test = cases[number];
    const int style = static_cast<int>(number % 3);
    const std::array<std::string, 8> cells = {
        test.readings[0],
        test.readings[1],
        test.readings[2],
        test.engine >= 0 ? EngineName(test.engine, style) : "",
        test.rpm,
        test.altitude,
        test.feet ? "feet" : (style == 0 ? "" : "Meters"),
        test.unit >= 0 ? UnitName(test.unit, style) : ""};
    for (std::size_t column = 0; column < cells.size(); ++column) {
      if (column > 0) csv += delimiter;
      AppendCsvField(csv, cells[column], delimiter);
    }
    csv += "\r\n";
  }
  const auto run = RunCompanion({"--batch"}, csv, '.');
  std::istringstream written(run.out);
  CsvReader reader(written, std::nullopt);
  EXPECT_EQ(reader.Delimiter(), delimiter);
  CsvRecord row;
  ASSERT_TRUE(reader.Next(row));
  ASSERT_EQ(row.fields.size(), 12u);
  EXPECT_EQ(row.fields[8], "result1");
  EXPECT_EQ(row.fields[11], "error");
  bool anyFailed = false;
  for (std::size_t number = 0; number < cases.size(); ++number) {
    SCOPED_TRACE(Concat({"case ", std::to_string(number)}));
    ASSERT_TRUE(reader.Next(row));
    ASSERT_EQ(row.fields.size(), 12u);
    const Shown window = ThroughTheWindow(cases[number], separator);
    EXPECT_EQ(row.fields[0], cases[number].readings[0]);
    EXPECT_EQ(row.fields[8], window.results[0]);
    EXPECT_EQ(row.fields[9], window.results[1]);
    EXPECT_EQ(row.fields[10], window.results[2]);
    EXPECT_EQ(row.fields[11], window.error);
    anyFailed = anyFailed || !window.error.empty();
  }
  EXPECT_FALSE(reader.Next(row));
  EXPECT_EQ(run.exitCode, anyFailed ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(BothSeparators, SameDigitsAsWindow, ::testing::Values(',', '.'),
                         [](const auto& param) {
                           return std::string(param.param == ',' ? "Comma" : "Point");
                         });

}  // namespace
}  // namespace orbelin::cli
