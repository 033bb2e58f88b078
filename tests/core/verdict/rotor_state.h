#pragma once

// A rotor's state for the verdict tests, as the window keeps it after calculating typed texts.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/calculation/calculation.h"
#include "tests/core/support/table_rows.h"

namespace orbelin::test {

// The texts are written with the comma; the state is the calculation's with the separator.
inline core::TCompensationState RotorState(const std::array<const char*, 3>& readings,
                                           const char* rpm, const char* meters, int engine,
                                           char separator) {
  const std::array<std::string, 3> texts{WithSeparator(readings[0], separator),
                                         WithSeparator(readings[1], separator),
                                         WithSeparator(readings[2], separator)};
  const std::string rpmText = WithSeparator(rpm, separator);
  const std::string metersText = WithSeparator(meters, separator);
  core::CalculationInputs inputs;
  inputs.readings = {texts[0], texts[1], texts[2]};
  inputs.rpm = rpmText;
  inputs.altitude = metersText;
  inputs.engine = engine;
  inputs.separator = separator;
  const core::CalculationOutcome outcome = core::Calculate(inputs);
  EXPECT_FALSE(outcome.Failed()) << outcome.failure->message;
  return outcome.state;
}

}  // namespace orbelin::test
