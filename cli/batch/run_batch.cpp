#include "cli/batch/run_batch.h"

#include "cli/batch/columns.h"
#include "cli/calculation_answer.h"
#include "cli/formats/csv.h"
#include "cli/options/argument_parser.h"

namespace orbelin::cli {

namespace {

// Spreadsheets that separate fields with ';' do so because their decimal separator is ','.
char DecimalSeparatorOf(const BatchSettings& settings, char delimiter) {
  if (settings.decimalSeparator) return *settings.decimalSeparator;
  if (delimiter == ';') return ',';
  if (delimiter == ',') return '.';
  return settings.userDecimalSeparator;
}

}  // namespace

BatchSummary RunBatch(std::istream& in, std::ostream& out, const BatchSettings& settings) {
  CsvReader reader(in, settings.delimiter);
  CsvRecord record;
  if (!reader.Next(record)) throw UsageError("the batch has no header line");
  const BatchColumns columns = BatchColumns::FromHeader(record.fields, settings.verdict);
  core::CalculationInputs defaults = settings.defaults;
  defaults.separator = DecimalSeparatorOf(settings, reader.Delimiter());
  std::string refused;
  UserLimitsOf(settings.limits, defaults.pressureUnit, defaults.separator, kLimitOptions, refused);
  if (!refused.empty()) throw UsageError(refused);
  BatchOutput output(out, settings.format, columns, reader);
  output.Header();

  core::CalculationInputs request;
  core::CalculationOutcome calculation;
  std::optional<core::Limits> userLimits;
  CalculationAnswer outcome;
  BatchSummary summary;
  while (reader.Next(record)) {
    ++summary.rows;
    outcome.error = RequestFromRow(record, columns, defaults, request);
    if (outcome.error.empty() && settings.verdict) {
      outcome.error = LimitsFromRow(record, columns, settings.limits, request, userLimits);
    }
    if (outcome.error.empty()) {
      core::Calculate(request, calculation);
      outcome.Take(calculation);
      if (settings.verdict) outcome.Judge(request, calculation, userLimits);
    } else {
      for (std::string& result : outcome.results) result.clear();
      outcome.verdict.reset();
    }
    if (outcome.Failed() && summary.failedRows++ == 0) summary.firstFailedRow = summary.rows + 1;
    if (outcome.VerdictFailed() && summary.failedVerdicts++ == 0) {
      summary.firstFailedVerdictRow = summary.rows + 1;
    }
    output.Row(record, outcome);
  }
  output.Write();
  return summary;
}

}  // namespace orbelin::cli
