#pragma once

#include "cli/options/invocation.h"
#include "core/calculation.h"

namespace orbelin::cli {

// The inputs the options give, over the window's start-up state; the readings are left to the
// operands or the batch rows. An empty speed or altitude counts as not given; --feet without an
// altitude is the start-up altitude in feet. Throws UsageError for an engine or unit that the
// selectors do not have.
core::CalculationInputs RequestFromOptions(const Invocation& invocation);

}  // namespace orbelin::cli
