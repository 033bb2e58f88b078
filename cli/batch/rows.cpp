#include "cli/batch/rows.h"

#include <optional>
#include <string_view>

#include "cli/concat.h"
#include "cli/options/selector_entries.h"

namespace orbelin::cli {

namespace {

std::optional<std::string_view> Cell(const CsvRecord& row, std::optional<std::size_t> column) {
  if (!column) return std::nullopt;
  if (*column >= row.fields.size()) return std::string_view();
  return row.fields[*column];
}

// What a cell other than a reading gives: nothing when it is blank, empty or absent.
std::optional<std::string_view> Given(std::optional<std::string_view> cell) {
  if (!cell || cell->find_first_not_of(" \t") == std::string_view::npos) return std::nullopt;
  return cell;
}

// A selector cell: its entry, the default when the cell gives nothing, or the failure.
template <typename Entry, typename Lookup>
std::string ChooseEntry(std::optional<std::string_view> cell, Lookup lookup, std::string_view what,
                        Entry& chosen) {
  cell = Given(cell);
  if (!cell) return {};
  if (const auto entry = lookup(*cell)) {
    chosen = *entry;
    return {};
  }
  std::string failure = "unknown ";
  failure.append(what).append(" '").append(*cell).append("'");
  return failure;
}

}  // namespace

std::string RequestFromRow(const CsvRecord& row, const BatchColumns& columns,
                           const core::CalculationInputs& defaults,
                           core::CalculationInputs& request) {
  if (row.unterminatedQuote) return "the row ends inside a quoted field";
  if (row.fields.size() > columns.inputWidth) {
    return Concat({"the row has ", std::to_string(row.fields.size()), " fields, the header ",
                   std::to_string(columns.inputWidth)});
  }
  request = defaults;
  for (std::size_t face = 0; face < request.readings.size(); ++face) {
    request.readings[face] = *Cell(row, columns.readings[face]);
  }
  if (const auto rpm = Given(Cell(row, columns.rpm))) request.rpm = *rpm;
  std::string failure =
      ChooseEntry(Cell(row, columns.engine), EngineNamed, "engine", request.engine);
  if (failure.empty()) {
    failure = ChooseEntry(Cell(row, columns.pressureUnit), PressureUnitNamed, "pressure unit",
                          request.pressureUnit);
  }
  core::AltitudeUnit altitudeUnit = defaults.altitudeUnit;
  if (failure.empty()) {
    failure = ChooseEntry(Cell(row, columns.altitudeUnit), AltitudeUnitNamed, "altitude unit",
                          altitudeUnit);
  }
  // The unit belongs to the altitude it comes with: without one, both are the defaults.
  if (const auto altitude = Given(Cell(row, columns.altitude))) {
    request.altitude = *altitude;
    request.altitudeUnit = altitudeUnit;
  }
  return failure;
}

}  // namespace orbelin::cli
