#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "cli/batch/columns.h"

namespace orbelin::cli {

// The decimal separator that a cell's number is written with: ',' or '.' for a number with a
// fraction (blanks, a sign, digits, the separator, digits, an exponent); none for any other
// text, for a whole number, and for a number whose separator may be a thousands separator
// instead: one to three digits, not starting with 0, then exactly three ("1,250", "2.500").
std::optional<char> DecimalSeparatorOfNumber(std::string_view cell);

// The decimal separator of a comma-delimited batch, from the rows in `ahead` (whole lines of
// the batch after its header, the first of them being line `firstLine`): of the cells in the
// reading, rpm, altitude, limit and result columns, ',' when one is a number with the decimal
// comma (written in quotes, since the comma also separates the fields) and none a number with
// the decimal point; '.' the other way round; none when no cell settles it. Throws UsageError,
// naming both cells and --separator, when both separators are there.
std::optional<char> DecimalSeparatorOfRows(std::string_view ahead, std::size_t firstLine,
                                           const BatchColumns& columns);

}  // namespace orbelin::cli
