#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cli/options/argument_parser.h"
#include "core/calculation.h"
#include "core/verdict.h"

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

// The user's own limits as typed: a minimum and a largest spread between the faces, either of
// which may be empty.
struct LimitTexts {
  std::string_view minimum;
  std::string_view chamberSpread;
};

// What the two texts are called where they were typed: the options or a batch's columns.
struct LimitNames {
  std::string_view minimum;
  std::string_view chamberSpread;
};
inline constexpr LimitNames kLimitOptions{"--min", "--max-spread"};
inline constexpr LimitNames kLimitColumns{"min", "max_spread"};

// The user's limits read by the core, in the results' unit with the calculation's separator;
// none when both texts are empty, so that the published limits apply. For a text the core
// refuses, none and `failure` says which, by its name and the core's message.
std::optional<core::Limits> UserLimitsOf(LimitTexts texts, int unit, char separator,
                                         const LimitNames& names, std::string& failure);

// The texts of --min and --max-spread, empty where not given.
LimitTexts LimitTextsFromOptions(const Invocation& invocation);

}  // namespace orbelin::cli
