#pragma once

#include <string>

#include "cli/batch/columns.h"
#include "cli/formats/csv.h"
#include "core/calculation.h"

namespace orbelin::cli {

// Sets up a calculation from one batch row: a cell of an input column gives that input; a
// column the header lacks, or an empty or blank cell other than a reading, takes the value of
// `defaults`; an altitude-unit cell applies to the row's own altitude only. Returns what is wrong
// with the row itself (empty when nothing is): a quoted field left open, more fields than the
// header has, a name that is no selector entry. Fewer fields than the header has count as empty
// cells.
std::string RequestFromRow(const CsvRecord& row, const BatchColumns& columns,
                           const core::CalculationInputs& defaults,
                           core::CalculationInputs& request);

}  // namespace orbelin::cli
