#pragma once

#include "cli/inputs/judge_options.h"
#include "cli/inputs/user_limits.h"
#include "cli/options/argument_parser.h"
#include "core/calculation/calculation.h"

namespace orbelin::cli {

// The inputs the options give, over the window's start-up state; the readings are left to the
// operands or the batch rows. An empty speed or altitude counts as not given; --feet without an
// altitude is the start-up altitude in feet. Throws UsageError for an engine or unit that the
// selectors do not have.
core::CalculationInputs RequestFromOptions(const Invocation& invocation);

// The texts of --tester, --gauge-tolerance and --speed-tolerance, empty where not given.
JudgeOptionTexts JudgeOptionTextsFromOptions(const Invocation& invocation);

// The texts of --min and --max-spread, empty where not given.
LimitTexts LimitTextsFromOptions(const Invocation& invocation);

}  // namespace orbelin::cli
