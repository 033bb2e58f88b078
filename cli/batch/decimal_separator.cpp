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

// The first cell found written with one separator, and its line.
struct Witness {
  std::size_t line = 0;
  std::string cell;
};

[[noreturn]] void RefuseBoth(const Witness& comma, const Witness& point) {
  throw UsageError(
      Concat({"the batch has numbers with the decimal comma (row ", std::to_string(comma.line),
              ": '", comma.cell, "') and with the decimal point (row ", std::to_string(point.line),
              ": '", point.cell, "'); give --separator=, or --separator=. to say which it uses"}));
}

}  // namespace

std::optional<char> DecimalSeparatorOfNumber(std::string_view cell) {
  cell = WithoutBlanks(cell);
  if (!cell.empty() && (cell[0] == '+' || cell[0] == '-')) cell.remove_prefix(1);
  const std::size_t whole = LeadingDigits(cell);
  if (whole == 0 || whole == cell.size()) return std::nullopt;
  const char separator = cell[whole];
  if (separator != ',' && separator != '.') return std::nullopt;
  const std::string_view rest = cell.substr(whole + 1);
  const std::size_t fraction = LeadingDigits(rest);
  if (fraction == 0) return std::nullopt;
  const std::string_view exponent = rest.substr(fraction);
  if (!exponent.empty() && !IsExponent(exponent)) return std::nullopt;
  const bool mayGroupThousands = exponent.empty() && whole <= 3 && fraction == 3 && cell[0] != '0';
  if (mayGroupThousands) return std::nullopt;
  return separator;
}

std::optional<char> DecimalSeparatorOfRows(std::string_view ahead, std::size_t firstLine,
                                           const BatchColumns& columns) {
  const std::vector<std::size_t> numberColumns = NumberColumns(columns);
  std::istringstream in{std::string(ahead)};
  CsvReader reader(in, ',');
  CsvRecord record;
  std::optional<Witness> comma;
  std::optional<Witness> point;
  while (reader.Next(record) && !record.unterminatedQuote) {
    for (const std::size_t column : numberColumns) {
      if (column >= record.fields.size()) continue;
      const std::optional<char> separator = DecimalSeparatorOfNumber(record.fields[column]);
      std::optional<Witness>& witness = separator == ',' ? comma : point;
      if (separator && !witness)
        witness = Witness{firstLine + record.line - 1, record.fields[column]};
    }
    if (comma && point) RefuseBoth(*comma, *point);
  }
  if (comma) return ',';
  if (point) return '.';
  return std::nullopt;
}

}  // namespace orbelin::cli
