#pragma once

#include <optional>
#include <string_view>

#include "cli/options/argument_parser.h"
#include "core/calculation.h"

namespace orbelin::cli {

// Selector rows named by a user: an entry's label, compared without regard to case and to
// blanks around it, or its 1-based number. Empty when the name matches no entry.
std::optional<int> EngineNamed(std::string_view name);
std::optional<int> PressureUnitNamed(std::string_view name);
// "Meters" or "Feet" (also "m", "metres", "ft", "foot"), or 1 or 2.
std::optional<core::AltitudeUnit> AltitudeUnitNamed(std::string_view name);

// The inputs the options give, over the window's start-up state; the readings are left to the
// operands or the batch rows. An empty speed or altitude counts as not given; --feet without an
// altitude is the start-up altitude in feet. Throws UsageError for an engine or unit that the
// selectors do not have.
core::CalculationInputs RequestFromOptions(const Invocation& invocation);

}  // namespace orbelin::cli
