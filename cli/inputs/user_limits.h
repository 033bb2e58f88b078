#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/verdict/limits.h"

namespace orbelin::cli {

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

}  // namespace orbelin::cli
