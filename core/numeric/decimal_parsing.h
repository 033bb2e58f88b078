#pragma once

#include <optional>
#include <string_view>

#include "core/numeric/extended.h"

namespace orbelin::numeric {

// The extended value nearest to the decimal number integerDigits.fractionDigits x 10^exponent
// (digits '0' to '9' only, either part possibly empty), ties to even, for any number of digits;
// empty beyond the extended range. Below the range it gives a subnormal or zero.
std::optional<Extended> NearestExtended(std::string_view integerDigits,
                                        std::string_view fractionDigits, int exponent);

}  // namespace orbelin::numeric
