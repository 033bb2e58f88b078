#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "cli/batch/columns.h"

namespace orbelin::cli {

// The decimal separator that a number cell settles, ',' or '.', by the way it is written:
//   a fraction after the separator that no thousands separator could leave ("100,5", "0.250",
//   "1250,000", "1.5E3");
//   thousands separators and a fraction after the other separator ("12.345,5", "1,250.75");
//   more than one thousands separator ("1.250.000" settles the comma).
// None for any other text, for a whole number, and for a number that may be read either way:
// one to three digits, not starting with 0, then one separator and exactly three digits
// ("1,250", "-2.500").
std::optional<char> DecimalSeparatorOfNumber(std::string_view cell);

// Whether a cell is a number that may be read either way, as a decimal or with a thousands
// separator ("1,250", "-2.500").
bool EitherWayNumber(std::string_view cell);

// The number a cell holds without its thousands separators, when it is written with them
// around the decimal separator `decimal` ("12.345,5" is "12345,5" for ','; "1,250" is "1250"
// for '.'), into `plain`; false for any other cell, which is read as it is.
bool WithoutThousandsSeparators(std::string_view cell, char decimal, std::string& plain);

// A cell that may be read either way, and where it is.
struct EitherWayCell {
  std::size_t line = 0;
  std::size_t column = 0;
  std::string cell;
};

// A number cell that settles a decimal separator, and where it is.
struct SettlingCell {
  std::size_t line = 0;
  std::string cell;
};

// What a batch's own number cells say of its decimal separator: the first cell that settles
// each separator, and the first that may be read either way.
struct RowsSeparator {
  std::optional<SettlingCell> comma;
  std::optional<SettlingCell> point;
  std::optional<EitherWayCell> eitherWay;
};

// Looks at the rows in `ahead` (whole lines of the batch after its header, the first of them
// being line `firstLine`, with the batch's `delimiter`): at their cells in the reading, rpm,
// altitude, limit and result columns (only those the header has, for cells read either way).
RowsSeparator DecimalSeparatorOfRows(std::string_view ahead, std::size_t firstLine, char delimiter,
                                     const BatchColumns& columns);

// The usage error for a batch with numbers settling both separators, naming both cells and
// --separator.
[[noreturn]] void RefuseBoth(const SettlingCell& comma, const SettlingCell& point);

// The usage error for a cell that may be read either way in a batch whose decimal separator
// nothing settles: it names the row, the cell, its column and --separator.
[[noreturn]] void RefuseEitherWay(const EitherWayCell& where, const BatchColumns& columns);

}  // namespace orbelin::cli
