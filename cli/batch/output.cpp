#include "cli/batch/output.h"

#include <unordered_map>
#include <unordered_set>

#include "cli/concat.h"
#include "cli/formats/csv.h"
#include "cli/formats/json.h"
#include "cli/stream_failure.h"

namespace orbelin::cli {

namespace {

constexpr std::size_t kFlushSize = 1 << 16;

}  // namespace

BatchOutput::BatchOutput(ByteSink& out, BatchFormat format, const BatchColumns& columns,
                         const CsvReader& dialect)
    : out_(out),
      format_(format),
      columns_(columns),
      delimiter_(dialect.Delimiter()),
      lineEnd_(dialect.LineEnd()),
      byteOrderMark_(dialect.HadByteOrderMark()) {
  pending_.reserve(kFlushSize + 4096);
  MakeRoles();
  if (format_ == BatchFormat::JsonLines) MakeJsonKeys();
}

void BatchOutput::MakeRoles() {
  roles_.assign(columns_.outputHeader.size(), Role::Cell);
  roles_[columns_.results[0]] = Role::Result1;
  roles_[columns_.results[1]] = Role::Result2;
  roles_[columns_.results[2]] = Role::Result3;
  roles_[columns_.error] = Role::Error;
  if (columns_.verdict) roles_[*columns_.verdict] = Role::Verdict;
  if (columns_.reasons) roles_[*columns_.reasons] = Role::Reasons;
}

// Names are compared as JSON writes them, so that two bytes that are no UTF-8 (both written as
// U+FFFD) do not give one key twice.
void BatchOutput::MakeJsonKeys() {
  std::unordered_set<std::string> used = {"extra"};
  std::unordered_map<std::string, std::size_t> nextSuffix;  // so that many equal names stay quick
  for (const std::string& name : columns_.outputHeader) {
    std::string written;
    AppendJsonString(written, name);
    const std::string base = written.substr(1, written.size() - 2);
    std::string key = base;
    if (used.contains(key)) {
      std::size_t& suffix = nextSuffix.try_emplace(base, 2).first->second;
      do {
        key = Concat({base, "_", std::to_string(suffix++)});
      } while (used.contains(key));
    }
    used.insert(key);
    jsonKeys_.push_back(Concat({"\"", key, "\":"}));
  }
}

// The rows answered before a batch stops are written all the same.
BatchOutput::~BatchOutput() {
  if (!failed_) Flush();
}

// JSON Lines have no header: each object names its fields.
void BatchOutput::Header(std::size_t blankLinesBefore) {
  if (format_ == BatchFormat::JsonLines) return;
  if (byteOrderMark_) pending_ += "\xEF\xBB\xBF";
  for (std::size_t blank = 0; blank < blankLinesBefore; ++blank) pending_ += lineEnd_;
  for (std::size_t column = 0; column < columns_.outputHeader.size(); ++column) {
    if (column > 0) pending_ += delimiter_;
    AppendCsvField(pending_, columns_.outputHeader[column], delimiter_);
  }
  pending_ += lineEnd_;
  EndLine(0);
}

void BatchOutput::BlankLine() {
  if (format_ == BatchFormat::JsonLines) return;
  pending_ += lineEnd_;
  EndLine(0);
  if (pending_.size() >= kFlushSize) Write();
}

void BatchOutput::Row(const CsvRecord& row, const CalculationAnswer& outcome) {
  if (format_ == BatchFormat::JsonLines) {
    JsonRow(row, outcome);
  } else {
    CsvRow(row, outcome);
  }
  EndLine(row.line);
  if (pending_.size() >= kFlushSize) Write();
}

void BatchOutput::Write() {
  if (Flush()) return;
  throw StreamFailure(Concat({"cannot write the results: ", failure_, WrittenRows()}));
}

void BatchOutput::EndLine(std::size_t row) {
  lineEnds_.push_back({pending_.size(), row});
}

bool BatchOutput::Flush() {
  std::size_t written = 0;
  const bool good = out_.Write(pending_, written, failure_);
  std::size_t wholeBytes = 0;
  for (const LineEnd& line : lineEnds_) {
    if (line.end > written) break;
    wholeBytes = line.end;
    if (line.row == 0) continue;
    ++writtenRows_;
    lastRowWritten_ = line.row;
  }
  writtenBytes_ += wholeBytes;
  pending_.clear();
  lineEnds_.clear();
  if (good) return true;
  failed_ = true;
  out_.CutTo(writtenBytes_);
  return false;
}

// The rows that went out whole before a write failed.
std::string BatchOutput::WrittenRows() const {
  if (writtenRows_ == 0) return " (no row written)";
  return Concat({" (", std::to_string(writtenRows_), writtenRows_ == 1 ? " row" : " rows",
                 " written, up to row ", std::to_string(lastRowWritten_), ")"});
}

std::string_view BatchOutput::CellOf(const CsvRecord& row, const CalculationAnswer& outcome,
                                     std::size_t column) const {
  switch (roles_[column]) {
    case Role::Result1:
      return outcome.results[0];
    case Role::Result2:
      return outcome.results[1];
    case Role::Result3:
      return outcome.results[2];
    case Role::Error:
      return outcome.error;
    case Role::Verdict:
      return outcome.verdict ? std::string_view(outcome.verdict->headline) : std::string_view();
    case Role::Reasons:
      return reasons_;
    case Role::Cell:
      break;
  }
  return column < row.fields.size() ? std::string_view(row.fields[column]) : std::string_view();
}

void BatchOutput::CsvRow(const CsvRecord& row, const CalculationAnswer& outcome) {
  reasons_.clear();
  if (outcome.verdict) AppendJoinedReasons(reasons_, *outcome.verdict);
  for (std::size_t column = 0; column < columns_.outputHeader.size(); ++column) {
    if (column > 0) pending_ += delimiter_;
    AppendCsvField(pending_, CellOf(row, outcome, column), delimiter_);
  }
  for (std::size_t surplus = columns_.inputWidth; surplus < row.fields.size(); ++surplus) {
    pending_ += delimiter_;
    AppendCsvField(pending_, row.fields[surplus], delimiter_);
  }
  pending_ += lineEnd_;
}

// Results of a failed row, and the error of a good one, are null.
void BatchOutput::JsonRow(const CsvRecord& row, const CalculationAnswer& outcome) {
  pending_ += '{';
  for (std::size_t column = 0; column < columns_.outputHeader.size(); ++column) {
    if (column > 0) pending_ += ',';
    pending_ += jsonKeys_[column];
    const Role role = roles_[column];
    if (role == Role::Verdict || role == Role::Reasons) {
      JsonVerdict(outcome, column);
      continue;
    }
    const bool isError = role == Role::Error;
    const bool isResult = role == Role::Result1 || role == Role::Result2 || role == Role::Result3;
    if ((isError && !outcome.Failed()) || (isResult && outcome.Failed())) {
      pending_ += "null";
    } else {
      AppendJsonString(pending_, CellOf(row, outcome, column));
    }
  }
  JsonExtra(row);
  pending_ += "}\n";
}

// The headline, or the reasons as an array; null without a verdict.
void BatchOutput::JsonVerdict(const CalculationAnswer& outcome, std::size_t column) {
  if (!outcome.verdict) {
    pending_ += "null";
  } else if (column == columns_.verdict) {
    AppendJsonString(pending_, outcome.verdict->headline);
  } else {
    AppendJsonStrings(pending_, outcome.verdict->reasons);
  }
}

// The cells beyond the header's width, which have no name to go by.
void BatchOutput::JsonExtra(const CsvRecord& row) {
  if (row.fields.size() <= columns_.inputWidth) return;
  pending_ += ",\"extra\":[";
  for (std::size_t surplus = columns_.inputWidth; surplus < row.fields.size(); ++surplus) {
    if (surplus > columns_.inputWidth) pending_ += ',';
    AppendJsonString(pending_, row.fields[surplus]);
  }
  pending_ += ']';
}

}  // namespace orbelin::cli
