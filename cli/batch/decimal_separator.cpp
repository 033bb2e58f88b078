#include "cli/batch/decimal_separator.h"

#include <sstream>
#include <string>
#include <vector>

#include "cli/concat.h"
#include "cli/formats/csv.h"
#include "cli/inputs/usage_error.h"

namespace orbelin::cli {

namespace {

std::size_t LeadingDigits(std::string_view text) {
  std::size_t digits = 0;
  while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') ++digits;
  return digits;
}

std::string_view WithoutBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Whether a text is an exponent: 'E' or 'e', a sign, digits.
bool IsExponent(std::string_view text) {
  if (text.empty() || (text[0] != 'E' && text[0] != 'e')) return false;
  text.remove_prefix(1);
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) text.remove_prefix(1);
  return !text.empty() && LeadingDigits(text) == text.size();
}

char OtherSeparator(char separator) {
  return separator == ',' ? '.' : ',';
}

// How a number cell is written with its separators.
struct NumberForm {
  enum class Kind { Other, Decimal, EitherWay, Grouped } kind = Kind::Other;
  char decimal = 0;   // Decimal, Grouped: the decimal separator the cell settles
  char grouping = 0;  // EitherWay, Grouped: the separator that groups thousands
};

// Blanks, a sign, then runs of digits with one ',' or '.' between them, and an exponent after
// a fraction with no thousands separator.
NumberForm FormOf(std::string_view cell) {
  using Kind = NumberForm::Kind;
  cell = WithoutBlanks(cell);
  if (!cell.empty() && (cell[0] == '+' || cell[0] == '-')) cell.remove_prefix(1);
  const std::size_t whole = LeadingDigits(cell);
  if (whole == 0 || whole == cell.size()) return {};
  const bool mayLeadGroups = whole <= 3 && cell[0] != '0';
  std::vector<std::size_t> runs;  // the digits after each separator
  std::vector<char> separators;
  std::string_view rest = cell.substr(whole);
  while (!rest.empty() && (rest[0] == ',' || rest[0] == '.')) {
    separators.push_back(rest[0]);
    rest.remove_prefix(1);
    const std::size_t digits = LeadingDigits(rest);
    if (digits == 0) return {};
    runs.push_back(digits);
    rest.remove_prefix(digits);
  }
  if (separators.empty()) return {};
  const bool exponent = !rest.empty();
  if (exponent && !IsExponent(rest)) return {};
  if (separators.size() == 1) {
    if (!exponent && mayLeadGroups && runs[0] == 3) return {Kind::EitherWay, 0, separators[0]};
    return {Kind::Decimal, separators[0], 0};
  }
  // Thousands separators, all the same, each followed by three digits; the last separator may
  // be the other one, before the fraction.
  if (exponent || !mayLeadGroups) return {};
  const char grouping = separators[0];
  const bool fraction = separators.back() != grouping;
  const std::size_t groups = separators.size() - (fraction ? 1 : 0);
  for (std::size_t group = 0; group < groups; ++group) {
    if (separators[group] != grouping || runs[group] != 3) return {};
  }
  return {Kind::Grouped, OtherSeparator(grouping), grouping};
}

// The columns whose cells are numbers written with the file's decimal separator.
std::vector<std::size_t> NumberColumns(const BatchColumns& columns) {
  std::vector<std::size_t> numbers(columns.readings.begin(), columns.readings.end());
  for (const auto column :
       {columns.rpm, columns.altitude, columns.minimum, columns.chamberSpread}) {
    if (column) numbers.push_back(*column);
  }
  for (const std::size_t result : columns.results) {
    if (result < columns.inputWidth) numbers.push_back(result);
  }
  return numbers;
}

}  // namespace

std::optional<char> DecimalSeparatorOfNumber(std::string_view cell) {
  const NumberForm form = FormOf(cell);
  if (form.kind == NumberForm::Kind::Decimal || form.kind == NumberForm::Kind::Grouped) {
    return form.decimal;
  }
  return std::nullopt;
}

bool EitherWayNumber(std::string_view cell) {
  return FormOf(cell).kind == NumberForm::Kind::EitherWay;
}

bool WithoutThousandsSeparators(std::string_view cell, char decimal, std::string& plain) {
  const NumberForm form = FormOf(cell);
  const bool grouped = (form.kind == NumberForm::Kind::Grouped && form.decimal == decimal) ||
                       (form.kind == NumberForm::Kind::EitherWay && form.grouping != decimal);
  if (!grouped) return false;
  plain.clear();
  for (const char c : cell) {
    if (c != form.grouping) plain += c;
  }
  return true;
}

RowsSeparator DecimalSeparatorOfRows(std::string_view ahead, std::size_t firstLine, char delimiter,
                                     const BatchColumns& columns) {
  const std::vector<std::size_t> numberColumns = NumberColumns(columns);
  std::istringstream in{std::string(ahead)};
  CsvReader reader(in, delimiter);
  CsvRecord record;
  RowsSeparator found;
  while (reader.Next(record) && !record.unterminatedQuote) {
    for (const std::size_t column : numberColumns) {
      if (column >= record.fields.size()) continue;
      const std::string& cell = record.fields[column];
      const std::size_t line = firstLine + record.line - 1;
      const std::optional<char> separator = DecimalSeparatorOfNumber(cell);
      std::optional<SettlingCell>& witness = separator == ',' ? found.comma : found.point;
      if (separator && !witness) witness = SettlingCell{line, cell};
      if (!separator && !found.eitherWay && column < columns.inputWidth && EitherWayNumber(cell)) {
        found.eitherWay = EitherWayCell{line, column, cell};
      }
    }
    if (found.comma && found.point && found.eitherWay) break;
  }
  return found;
}

void RefuseBoth(const SettlingCell& comma, const SettlingCell& point) {
  throw UsageError(
      Concat({"the batch has numbers with the decimal comma (row ", std::to_string(comma.line),
              ": '", comma.cell, "') and with the decimal point (row ", std::to_string(point.line),
              ": '", point.cell, "'); give --separator=, or --separator=. to say which it uses"}));
}

void RefuseEitherWay(const EitherWayCell& where, const BatchColumns& columns) {
  const char grouping = FormOf(where.cell).grouping;
  std::string grouped;
  WithoutThousandsSeparators(where.cell, OtherSeparator(grouping), grouped);
  throw UsageError(Concat({"row ", std::to_string(where.line), ", column '",
                           columns.outputHeader[where.column], "': '", where.cell, "' may be ",
                           WithoutBlanks(grouped), " with a thousands separator or a number with ",
                           grouping == ',' ? "the decimal comma" : "the decimal point",
                           ", and no number in the batch says which; give --separator=, for a "
                           "batch with the decimal comma, --separator=. for one with the point"}));
}

}  // namespace orbelin::cli
