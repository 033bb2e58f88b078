#include "cli/batch/columns.h"

#include <cctype>
#include <sstream>
#include <string_view>

#include "cli/batch/decimal_separator.h"
#include "cli/concat.h"
#include "cli/inputs/entry_names.h"
#include "cli/inputs/usage_error.h"

namespace orbelin::cli {

namespace {

using core::Input;
using core::InputName;

constexpr std::array<Input, 3> kReadings{Input::Reading1, Input::Reading2, Input::Reading3};
constexpr std::string_view kEngineName = "engine";
constexpr std::string_view kAltitudeUnitName = "altitude_unit";
constexpr std::string_view kPressureUnitName = "pressure_unit";
constexpr std::array<std::string_view, 3> kResultNames{"result1", "result2", "result3"};
constexpr std::string_view kErrorName = "error";
constexpr std::array<std::string_view, 2> kVerdictNames{"verdict", "reasons"};

std::string Key(std::string_view name) {
  std::string key;
  for (const char c : name) {
    if (c == ' ' || c == '_' || c == '-' || c == '\t') continue;
    key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return key;
}

class HeaderIndex {
 public:
  explicit HeaderIndex(const std::vector<std::string>& header) {
    for (const std::string& name : header) keys_.push_back(Key(name));
  }

  // The one column of that name; a second one would leave unclear which the user meant.
  std::optional<std::size_t> Find(std::string_view name) const {
    const std::string key = Key(name);
    std::optional<std::size_t> found;
    for (std::size_t column = 0; column < keys_.size(); ++column) {
      if (keys_[column] != key) continue;
      if (found) throw UsageError(Concat({"the header names the column '", name, "' twice"}));
      found = column;
    }
    return found;
  }

 private:
  std::vector<std::string> keys_;
};

// The header's own columns, as a user would look for them in the file: the first dozen.
std::string ColumnsOf(const std::vector<std::string>& header) {
  constexpr std::size_t kShown = 12;
  std::string listed;
  for (std::size_t column = 0; column < header.size() && column < kShown; ++column) {
    listed += Concat({column > 0 ? ", '" : "'", header[column], "'"});
  }
  if (header.size() > kShown) {
    listed += Concat({", ... (", std::to_string(header.size()), " columns)"});
  }
  return listed;
}

std::array<std::size_t, 3> ReadingColumns(const HeaderIndex& index,
                                          const std::vector<std::string>& header) {
  std::array<std::size_t, 3> readings{};
  for (std::size_t face = 0; face < kReadings.size(); ++face) {
    const auto column = index.Find(InputName(kReadings[face]));
    if (!column) {
      throw UsageError(Concat({"the header has no column '", InputName(kReadings[face]),
                               "' (its columns: ", ColumnsOf(header), "; a batch needs ",
                               InputName(Input::Reading1), ", ", InputName(Input::Reading2),
                               " and ", InputName(Input::Reading3), ")"}));
    }
    readings[face] = *column;
  }
  return readings;
}

// The results and the error, then the verdict, go into the columns of their names, else after
// the last column.
void PlaceOutputs(const HeaderIndex& index, bool verdict, BatchColumns& columns) {
  const auto place = [&](std::string_view name) {
    if (const auto column = index.Find(name)) return *column;
    columns.outputHeader.emplace_back(name);
    return columns.outputHeader.size() - 1;
  };
  for (std::size_t face = 0; face < kResultNames.size(); ++face) {
    columns.results[face] = place(kResultNames[face]);
  }
  columns.error = place(kErrorName);
  if (verdict) {
    columns.verdict = place(kVerdictNames[0]);
    columns.reasons = place(kVerdictNames[1]);
  }
}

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

// What is wrong with the row as read, whatever its cells hold. A row with fewer fields than the
// header may have lost cells (a line cut short, a delimiter left out): it is taken as having
// empty ones at the end only when the file's other short rows are short the same way.
std::string ShapeFailure(const CsvRecord& row, const BatchColumns& columns) {
  if (row.unterminatedQuote) return "the row ends inside a quoted field";
  const std::size_t width = row.fields.size();
  if (width == columns.inputWidth || (width != 0 && width == columns.shortRowWidth)) return {};
  std::string failure = Concat({"the row has ", std::to_string(width), " fields, the header ",
                                std::to_string(columns.inputWidth)});
  if (width < columns.inputWidth && columns.shortRowWidth != 0) {
    failure += Concat({", the file's short rows ", std::to_string(columns.shortRowWidth)});
  }
  return failure;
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
  return Concat({"unknown ", what, " '", *cell, "'"});
}

// The unit belongs to the altitude it comes with: without one, both stay the defaults.
std::string ChooseAltitude(const CsvRecord& row, const BatchColumns& columns, NumberCells& numbers,
                           core::CalculationInputs& request) {
  core::AltitudeUnit unit = request.altitudeUnit;
  std::string failure =
      ChooseEntry(Cell(row, columns.altitudeUnit), AltitudeUnitNamed, "altitude unit", unit);
  if (const auto altitude = Given(Cell(row, columns.altitude))) {
    request.altitude = numbers.Read(row, columns, *columns.altitude, *altitude, 4);
    request.altitudeUnit = unit;
  }
  return failure;
}

}  // namespace

BatchColumns BatchColumns::FromHeader(const std::vector<std::string>& header, bool verdict) {
  const HeaderIndex index(header);
  BatchColumns columns;
  columns.readings = ReadingColumns(index, header);
  columns.engine = index.Find(kEngineName);
  columns.rpm = index.Find(InputName(Input::Rpm));
  columns.altitude = index.Find(InputName(Input::Altitude));
  columns.altitudeUnit = index.Find(kAltitudeUnitName);
  columns.pressureUnit = index.Find(kPressureUnitName);
  if (verdict) {
    columns.minimum = index.Find(kLimitColumns.minimum);
    columns.chamberSpread = index.Find(kLimitColumns.chamberSpread);
  }
  columns.inputWidth = header.size();
  columns.outputHeader = header;
  PlaceOutputs(index, verdict, columns);
  return columns;
}

std::size_t ShortRowWidthOf(std::string_view ahead, char delimiter, std::size_t headerWidth) {
  std::istringstream in{std::string(ahead)};
  CsvReader reader(in, delimiter);
  CsvRecord record;
  std::size_t width = 0;
  std::size_t rows = 0;
  while (reader.Next(record)) {
    if (record.unterminatedQuote) break;  // cut by the end of what was read ahead
    const std::size_t fields = record.fields.size();
    if (record.Blank() || fields >= headerWidth) continue;
    if (rows > 0 && fields != width) return 0;
    width = fields;
    ++rows;
  }
  return rows >= 2 ? width : 0;
}

std::string_view NumberCells::Read(const CsvRecord& row, const BatchColumns& columns,
                                   std::size_t column, std::string_view cell, std::size_t slot) {
  if (settled_) {
    if (cell.find(grouping_) == std::string_view::npos) return cell;
    return WithoutThousandsSeparators(cell, separator_, plain_[slot]) ? plain_[slot] : cell;
  }
  if (cell.find_first_of(",.") != std::string_view::npos && EitherWayNumber(cell)) {
    RefuseEitherWay(EitherWayCell{row.line, column, std::string(cell)}, columns);
  }
  return cell;
}

std::string RequestFromRow(const CsvRecord& row, const BatchColumns& columns,
                           const core::CalculationInputs& defaults, NumberCells& numbers,
                           core::CalculationInputs& request) {
  std::string failure = ShapeFailure(row, columns);
  if (!failure.empty()) return failure;
  request = defaults;
  for (std::size_t face = 0; face < request.readings.size(); ++face) {
    const std::size_t column = columns.readings[face];
    request.readings[face] = numbers.Read(row, columns, column, *Cell(row, column), face);
  }
  if (const auto rpm = Given(Cell(row, columns.rpm))) {
    request.rpm = numbers.Read(row, columns, *columns.rpm, *rpm, 3);
  }
  failure = ChooseEntry(Cell(row, columns.engine), EngineNamed, "engine", request.engine);
  if (failure.empty()) {
    failure = ChooseEntry(Cell(row, columns.pressureUnit), PressureUnitNamed, "pressure unit",
                          request.pressureUnit);
  }
  if (failure.empty()) failure = ChooseAltitude(row, columns, numbers, request);
  return failure;
}

std::string LimitsFromRow(const CsvRecord& row, const BatchColumns& columns, LimitTexts options,
                          const core::CalculationInputs& request, NumberCells& numbers,
                          std::optional<core::Limits>& limits) {
  LimitTexts texts = options;
  if (const auto minimum = Given(Cell(row, columns.minimum))) {
    texts.minimum = numbers.Read(row, columns, *columns.minimum, *minimum, 5);
  }
  if (const auto spread = Given(Cell(row, columns.chamberSpread))) {
    texts.chamberSpread = numbers.Read(row, columns, *columns.chamberSpread, *spread, 6);
  }
  std::string failure;
  limits = UserLimitsOf(texts, request.pressureUnit, request.separator, kLimitColumns, failure);
  return failure;
}

}  // namespace orbelin::cli
