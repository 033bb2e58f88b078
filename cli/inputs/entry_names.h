#pragma once

#include <optional>
#include <string_view>

#include "core/calculation/calculation.h"

namespace orbelin::cli {

// Selector rows named by a user, on the command line or in a batch's cells: an entry's label,
// compared without regard to case and to blanks around it, or its 1-based number. Empty when
// the name matches no entry.
std::optional<int> EngineNamed(std::string_view name);
std::optional<int> PressureUnitNamed(std::string_view name);
// "Meters" or "Feet" (also "m", "metres", "ft", "foot"), or 1 or 2.
std::optional<core::AltitudeUnit> AltitudeUnitNamed(std::string_view name);

}  // namespace orbelin::cli
