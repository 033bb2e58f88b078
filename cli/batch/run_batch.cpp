#include "cli/batch/run_batch.h"

#include <string_view>

#include "cli/batch/columns.h"
#include "cli/batch/decimal_separator.h"
#include "cli/calculation_answer.h"
#include "cli/concat.h"
#include "cli/formats/csv.h"
#include "cli/inputs/usage_error.h"

namespace orbelin::cli {

namespace {

// A UTF-16 or UTF-32 file, with its byte order mark or without, would only give "no column
// 'reading1'": it is refused with what to do instead.
void RefuseWideText(const CsvReader& reader) {
  const std::string_view encoding = reader.WideEncoding();
  if (encoding.empty()) return;
  const std::string_view family = encoding.substr(0, 6);  // UTF-16 or UTF-32
  const std::string_view by =
      reader.WideByByteOrderMark()
          ? "by its byte order mark"
          : "by the zero bytes of its characters, without a byte order mark";
  throw UsageError(
      Concat({"the batch is ", family, " text (", encoding, ", ", by,
              "), not UTF-8: save it again as CSV in "
              "UTF-8 (the \"CSV UTF-8\" file type, or the character set \"Unicode "
              "(UTF-8)\"), or convert it: iconv -f ",
              // Without a mark, iconv is told the byte order.
              reader.WideByByteOrderMark() ? family : encoding, " -t UTF-8 FILE > NEW.csv"}));
}

// Reads the header, the first line with anything on it, and gives the blank lines before it.
std::size_t ReadHeader(CsvReader& reader, CsvRecord& header) {
  std::size_t blankLines = 0;
  while (reader.Next(header)) {
    if (!header.Blank()) return blankLines;
    ++blankLines;
  }
  throw UsageError("the batch has no header line");
}

// The batch's decimal separator, and whether it is settled: by --separator, or by the batch's
// own numbers in the rows read with the header. Spreadsheets that separate fields with ';' do
// so because they write the decimal comma: a ';' file is read with it, settled when a number
// shows it. A ',' or tab file is read with the separator its numbers show, and refused when
// they show both; with the user's setting when they show neither. A cell that may be read
// either way ("1.250") stops the batch when the separator is not settled.
NumberCells DecimalSeparatorOf(const BatchSettings& settings, const CsvReader& reader,
                               const BatchColumns& columns, char& separator) {
  if (settings.decimalSeparator) {
    separator = *settings.decimalSeparator;
    return NumberCells(separator, true);
  }
  const RowsSeparator rows =
      DecimalSeparatorOfRows(reader.ReadAhead(), reader.NextLine(), reader.Delimiter(), columns);
  bool settled = false;
  if (reader.Delimiter() == ';') {
    separator = ',';
    settled = rows.comma.has_value();
  } else {
    if (rows.comma && rows.point) RefuseBoth(*rows.comma, *rows.point);
    settled = rows.comma || rows.point;
    separator = rows.comma ? ',' : rows.point ? '.' : settings.userDecimalSeparator;
  }
  if (!settled && rows.eitherWay) RefuseEitherWay(*rows.eitherWay, columns);
  return NumberCells(separator, settled);
}

// Calculates the batch's rows one after the other, in storage that each row reuses.
class RowCalculator {
 public:
  RowCalculator(const BatchSettings& settings, const BatchColumns& columns,
                const core::CalculationInputs& defaults, const NumberCells& numbers,
                const core::JudgeOptions& judgeOptions)
      : settings_(settings),
        columns_(columns),
        defaults_(defaults),
        numbers_(numbers),
        judgeOptions_(judgeOptions) {}

  // The row's results (and verdict, when asked for) or its failure.
  const CalculationAnswer& Answer(const CsvRecord& row) {
    outcome_.error = RequestFromRow(row, columns_, defaults_, numbers_, request_);
    if (outcome_.error.empty() && settings_.verdict) {
      outcome_.error =
          LimitsFromRow(row, columns_, settings_.limits, request_, numbers_, userLimits_);
    }
    if (outcome_.error.empty()) {
      core::Calculate(request_, calculation_);
      outcome_.Take(calculation_);
      if (settings_.verdict) outcome_.Judge(request_, calculation_, userLimits_, judgeOptions_);
    } else {
      for (std::string& result : outcome_.results) result.clear();
      outcome_.verdict.reset();
    }
    return outcome_;
  }

 private:
  const BatchSettings& settings_;
  const BatchColumns& columns_;
  const core::CalculationInputs& defaults_;
  NumberCells numbers_;
  core::CalculationInputs request_;
  core::CalculationOutcome calculation_;
  std::optional<core::Limits> userLimits_;
  core::JudgeOptions judgeOptions_;
  CalculationAnswer outcome_;
};

// Counts a row answered, by the line it starts on.
void Tally(BatchSummary& summary, const CsvRecord& row, const CalculationAnswer& outcome) {
  ++summary.rows;
  if (outcome.Failed() && summary.failedRows++ == 0) summary.firstFailedRow = row.line;
  if (outcome.VerdictFailed() && summary.failedVerdicts++ == 0) {
    summary.firstFailedVerdictRow = row.line;
  }
}

}  // namespace

BatchSummary RunBatch(ByteSource& in, ByteSink& out, const BatchSettings& settings) {
  CsvReader reader(in, settings.delimiter);
  RefuseWideText(reader);
  CsvRecord record;
  const std::size_t blankLinesBefore = ReadHeader(reader, record);
  BatchColumns columns = BatchColumns::FromHeader(record.fields, settings.verdict);
  columns.shortRowWidth =
      ShortRowWidthOf(reader.ReadAhead(), reader.Delimiter(), columns.inputWidth);
  core::CalculationInputs defaults = settings.defaults;
  const NumberCells numbers = DecimalSeparatorOf(settings, reader, columns, defaults.separator);
  std::string refused;
  UserLimitsOf(settings.limits, defaults.pressureUnit, defaults.separator, kLimitOptions, refused);
  if (!refused.empty()) throw UsageError(refused);
  const core::JudgeOptions judgeOptions =
      JudgeOptionsOf(settings.judgeOptions, defaults.separator, kJudgeOptions, refused);
  if (!refused.empty()) throw UsageError(refused);
  BatchOutput output(out, settings.format, columns, reader);
  output.Header(blankLinesBefore);

  RowCalculator calculator(settings, columns, defaults, numbers, judgeOptions);
  BatchSummary summary;
  while (reader.Next(record)) {
    if (record.Blank()) {
      output.BlankLine();
      continue;
    }
    const CalculationAnswer& outcome = calculator.Answer(record);
    Tally(summary, record, outcome);
    output.Row(record, outcome);
  }
  output.Write();
  return summary;
}

}  // namespace orbelin::cli
