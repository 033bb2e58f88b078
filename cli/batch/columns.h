#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/formats/csv.h"
#include "cli/inputs/user_limits.h"
#include "core/calculation/calculation.h"
#include "core/verdict/limits.h"

namespace orbelin::cli {

// Where a batch's header puts each input column, and where the results go: into columns of
// those names if the header already has them (a batch written by this program read again),
// else into columns appended after the last one. Names are matched without regard to case,
// blanks, '_' and '-': "Reading 1", "reading_1" and "READING1" are one column. The user's
// limits (min, max_spread) and the verdict's columns (verdict, reasons, after the error) are
// looked for only when the verdict is asked for; otherwise they are columns like any other.
struct BatchColumns {
  std::array<std::size_t, 3> readings{};
  std::optional<std::size_t> engine;
  std::optional<std::size_t> rpm;
  std::optional<std::size_t> altitude;
  std::optional<std::size_t> altitudeUnit;
  std::optional<std::size_t> pressureUnit;
  std::optional<std::size_t> minimum;
  std::optional<std::size_t> chamberSpread;
  std::array<std::size_t, 3> results{};
  std::size_t error = 0;
  std::optional<std::size_t> verdict;
  std::optional<std::size_t> reasons;
  std::size_t inputWidth = 0;  // fields of the header as read
  // The fields of the file's short rows, when all those read with the header have as many (a
  // sheet whose last columns are empty throughout): a row of that width has empty cells at the
  // end. 0 when they have not, and a short row is a faulty row.
  std::size_t shortRowWidth = 0;
  std::vector<std::string> outputHeader;

  // Throws UsageError when a reading column is missing or a column of these names is there twice.
  static BatchColumns FromHeader(const std::vector<std::string>& header, bool verdict);
};

// The number of fields that the rows of `ahead` (whole lines of the batch after its header, with
// its `delimiter`) with fewer fields than the header's `headerWidth` all have, when they all
// have the same and there are at least two of them, so that one short row alone is never taken
// for the file's shape; 0 otherwise. Blank lines are no rows.
std::size_t ShortRowWidthOf(std::string_view ahead, char delimiter, std::size_t headerWidth);

// Reads a batch's number cells (readings, rpm, altitude, limits) by its decimal separator. When
// the separator is settled (by --separator or by the batch's own numbers), thousands separators
// around it are taken out ("1.250" is 1250 in a batch with the decimal comma); when it is not, a
// cell that may be read either way ("1.250") stops the batch with a UsageError naming it.
class NumberCells {
 public:
  NumberCells(char separator, bool settled)
      : grouping_(separator == ',' ? '.' : ','), separator_(separator), settled_(settled) {}

  // The number text of the row's cell in `column`, rewritten into `slot` when it held thousands
  // separators; the storage of slot 0 to 6 lasts until the next row's cells are read into it.
  std::string_view Read(const CsvRecord& row, const BatchColumns& columns, std::size_t column,
                        std::string_view cell, std::size_t slot);

 private:
  char grouping_;
  char separator_;
  bool settled_;
  std::array<std::string, 7> plain_;
};

// Sets up a calculation from one batch row: a cell of an input column gives that input; a
// column the header lacks, or an empty or blank cell other than a reading, takes the value of
// `defaults`; an altitude-unit cell applies to the row's own altitude only. Returns what is wrong
// with the row itself (empty when nothing is): a quoted field left open, more fields than the
// header has, fewer than it has (unless the row has the file's shortRowWidth, when the missing
// ones count as empty cells), a name that is no selector entry.
std::string RequestFromRow(const CsvRecord& row, const BatchColumns& columns,
                           const core::CalculationInputs& defaults, NumberCells& numbers,
                           core::CalculationInputs& request);

// The user's limits for one row, in the row's unit and with its separator: a min or max_spread
// cell gives that figure; a column the header lacks, or a blank cell, takes the option's text
// in `options`. None when neither gives a figure, so that the published limits apply. Returns
// what is wrong with a cell the core refuses (empty when nothing is).
std::string LimitsFromRow(const CsvRecord& row, const BatchColumns& columns, LimitTexts options,
                          const core::CalculationInputs& request, NumberCells& numbers,
                          std::optional<core::Limits>& limits);

}  // namespace orbelin::cli
