#pragma once

// The calculations the vectors ask the core about, realistic and extreme, drawn from a seeded
// generator so that every build and every test that takes them sees the same cases.

#include <array>
#include <string>

#include "cli/concat.h"
#include "core/calculation/calculation.h"
#include "tests/support/splitmix64.h"

namespace orbelin::test {

using Random = Splitmix64;

// "<digits>[,<digits>]" with up to `decimals` decimals.
inline std::string DecimalText(Random& random, int integerPart, int decimals, char separator) {
  std::string text = std::to_string(integerPart);
  const int shown = random.Below(decimals + 1);
  if (shown > 0) {
    text += separator;
    for (int i = 0; i < shown; ++i) text += static_cast<char>('0' + random.Below(10));
  }
  return text;
}

// A field text anywhere: numbers of every size and shape, and texts that are no number.
inline std::string AnyText(Random& random, char separator) {
  static const std::array<const char*, 12> kOddTexts = {"",     " ",   "-",  "+",  ",",    "-,",
                                                        "1,,0", "1.5", "E5", "1E", "0x10", " 7 "};
  switch (random.Below(6)) {
    case 0: {
      std::string text = kOddTexts[static_cast<std::size_t>(random.Below(12))];
      for (char& c : text) {
        if (c == ',') c = separator;
      }
      return text;
    }
    case 1:
      return cli::Concat({DecimalText(random, random.Between(0, 99999), 25, separator), "E",
                          std::to_string(random.Between(-4960, 4940))});
    case 2:
      return cli::Concat({random.Below(2) == 0 ? "-" : "",
                          DecimalText(random, random.Between(0, 999), 4, separator), "E",
                          std::to_string(random.Between(-330, 330))});
    default:
      return cli::Concat({random.Below(4) == 0 ? "-" : "",
                          DecimalText(random, random.Between(0, 1000000), 6, separator)});
  }
}

// One calculation's texts and rows, owned, in meters.
struct CalculationCase {
  std::array<std::string, 3> faces;
  std::string meters;
  std::string rpm;
  int engine = -1;
  int unit = 0;
  char separator = ',';

  core::CalculationInputs Inputs() const {
    core::CalculationInputs inputs;
    inputs.readings = {faces[0], faces[1], faces[2]};
    inputs.altitude = meters;
    inputs.rpm = rpm;
    inputs.engine = engine;
    inputs.pressureUnit = unit;
    inputs.separator = separator;
    return inputs;
  }
};

// Readings, altitudes and speeds as a workshop meets them; every engine and unit row, and the
// selectors' "nothing picked".
inline CalculationCase RealisticCase(Random& random) {
  CalculationCase in;
  in.separator = random.Below(2) == 0 ? ',' : '.';
  for (std::string& face : in.faces) {
    face = DecimalText(random, random.Between(60, 150), 2, in.separator);
  }
  in.meters = std::to_string(random.Between(0, 4500));
  in.rpm = std::to_string(random.Between(120, 400));
  in.engine = random.Between(-1, 9);
  in.unit = random.Between(-1, 3);
  return in;
}

// Any text in every field, and rows one past either end of the tables.
inline CalculationCase ExtremeCase(Random& random) {
  CalculationCase in;
  in.separator = random.Below(2) == 0 ? ',' : '.';
  for (std::string& face : in.faces) face = AnyText(random, in.separator);
  in.meters = AnyText(random, in.separator);
  in.rpm = AnyText(random, in.separator);
  in.engine = random.Between(-1, 10);
  in.unit = random.Between(-1, 4);
  return in;
}

}  // namespace orbelin::test
