#pragma once

#include <string>
#include <vector>

#include "core/calculation/calculation.h"

namespace orbelin::core {

// How a successful calculation came to its results, as lines of text: the factors it applied
// (compression ratio, altitude, cranking speed) with the conditions under which each is 1,
// then each reading multiplied by them, equal to its result within the result's rounding.
std::vector<std::string> WorkingLines(const CalculationInputs& inputs,
                                      const CalculationOutcome& outcome);

}  // namespace orbelin::core
