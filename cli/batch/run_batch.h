#pragma once

#include <cstddef>
#include <optional>

#include "cli/batch/output.h"
#include "cli/formats/byte_stream.h"
#include "cli/inputs/judge_options.h"
#include "cli/inputs/user_limits.h"
#include "core/calculation/calculation.h"

namespace orbelin::cli {

struct BatchSettings {
  std::optional<char> delimiter;         // found from the header when not given
  std::optional<char> decimalSeparator;  // else ',' for ';' files, the cells' for ',' files
  char userDecimalSeparator = '.';       // for tab-separated files
  BatchFormat format = BatchFormat::Csv;
  core::CalculationInputs defaults;  // for the columns a file lacks
  bool verdict = false;              // judge every row that gives results
  LimitTexts limits;                 // the options' limits, for blank min and max_spread cells
  JudgeOptionTexts judgeOptions;     // the tester and tolerances, for every row
};

struct BatchSummary {
  std::size_t rows = 0;
  std::size_t failedRows = 0;
  // Rows are numbered by the line of the file they start on, the first line being 1, as a
  // spreadsheet numbers them when no cell holds a line break.
  std::size_t firstFailedRow = 0;
  std::size_t failedVerdicts = 0;
  std::size_t firstFailedVerdictRow = 0;
};

// Reads a batch with its header, calculates every row and writes each back with its results
// (and their verdict, when asked for) or its failure; blank lines keep their places. Throws
// UsageError for an input with no header or no reading columns, in UTF-16 or UTF-32, with both
// decimal separators in the cells that decide it, and for an option's limit that the core
// refuses; throws StreamFailure when the input cannot be read, a row is too long or a write
// fails, after writing the rows read whole before it.
BatchSummary RunBatch(ByteSource& in, ByteSink& out, const BatchSettings& settings);

}  // namespace orbelin::cli
