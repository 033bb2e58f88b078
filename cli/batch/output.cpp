#include "cli/batch/output.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "cli/concat.h"
#include "cli/formats/csv.h"
#include "cli/formats/json.h"
#include "cli/inputs/usage_error.h"
#include "cli/stream_failure.h"

namespace orbelin::cli {

namespace {

constexpr std::size_t kFlushSize = 1 << 16;

bool Continuation(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// A text that is no UTF-8 as a message shows it: around its first such byte, with every byte
// that belongs to no UTF-8 character (and every control character) written as \xHH.
std::string ShownText(std::string_view text, std::size_t fault) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  constexpr std::size_t kBefore = 24;
  constexpr std::size_t kAfter = 16;
  std::size_t begin = fault > kBefore ? fault - kBefore : 0;
  while (begin < fault && Continuation(text[begin])) ++begin;
  std::size_t end = std::min(text.size(), fault + kAfter);
  while (end > fault + 1 && end < text.size() && Continuation(text[end])) --end;
  std::string shown = begin > 0 ? "..." : "";
  for (std::size_t at = begin; at < end;) {
    const auto c = static_cast<unsigned char>(text[at]);
    if (c >= 0x20 && c < 0x7F) {
      shown += static_cast<char>(c);
      ++at;
      continue;
    }
    std::size_t length = 2;  // of the UTF-8 character starting here, if one does
    while (c >= 0x80 && length <= 4 && at + length <= end &&
           Utf8FaultAt(text.substr(at, length)) != std::string_view::npos) {
      ++length;
    }
    if (c >= 0x80 && length <= 4 && at + length <= end) {
      shown.append(text.substr(at, length));
      at += length;
      continue;
    }
    shown +=
        Concat({"\\x", std::string_view(&kHex[c >> 4], 1), std::string_view(&kHex[c & 15], 1)});
    ++at;
  }
  if (end < text.size()) shown += "...";
  return shown;
}

// What JSON Lines need of a batch that is not all UTF-8.
constexpr std::string_view kSaveAsUtf8 =
    " is not UTF-8 text, and JSON holds UTF-8 alone: save the batch again as CSV in UTF-8 (the "
    "\"CSV UTF-8\" file type, or the character set \"Unicode (UTF-8)\"), or convert it with "
    "iconv, or leave out --json";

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

// A name that is no UTF-8 is refused, as a cell is: JSON could only give it changed. Names are
// compared as JSON writes them.
void BatchOutput::MakeJsonKeys() {
  std::unordered_set<std::string> used = {"extra"};
  std::unordered_map<std::string, std::size_t> nextSuffix;  // so that many equal names stay quick
  for (std::size_t column = 0; column < columns_.outputHeader.size(); ++column) {
    const std::string& name = columns_.outputHeader[column];
    std::string written;
    if (!AppendJsonCell(written, name)) {
      throw UsageError(Concat({"the header's column ", std::to_string(column + 1), " ('",
                               ShownText(name, Utf8FaultAt(name)), "')", kSaveAsUtf8}));
    }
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

// The texts the companion writes itself (the error, the verdict and its reasons) are guarded
// against a spreadsheet running them as formulas; the user's cells come back as they were, and
// the results are numbers, which are never guarded.
void BatchOutput::CsvRow(const CsvRecord& row, const CalculationAnswer& outcome) {
  reasons_.clear();
  if (outcome.verdict) AppendJoinedReasons(reasons_, *outcome.verdict);
  for (std::size_t column = 0; column < columns_.outputHeader.size(); ++column) {
    if (column > 0) pending_ += delimiter_;
    std::string_view cell = CellOf(row, outcome, column);
    const Role role = roles_[column];
    if (!cell.empty() && (role == Role::Error || role == Role::Verdict || role == Role::Reasons)) {
      guarded_ = FormulaGuarded(cell);
      cell = guarded_;
    }
    AppendCsvField(pending_, cell, delimiter_);
  }
  for (std::size_t surplus = columns_.inputWidth; surplus < row.fields.size(); ++surplus) {
    pending_ += delimiter_;
    AppendCsvField(pending_, row.fields[surplus], delimiter_);
  }
  pending_ += lineEnd_;
}

// Results of a failed row, and the error of a good one, are null. A row with a cell that is no
// UTF-8 stops the batch, with nothing of it written.
void BatchOutput::JsonRow(const CsvRecord& row, const CalculationAnswer& outcome) {
  const std::size_t rowStart = pending_.size();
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
    } else if (!AppendJsonCell(pending_, CellOf(row, outcome, column))) {
      pending_.resize(rowStart);
      RefuseRow(row);
    }
  }
  if (!JsonExtra(row)) {
    pending_.resize(rowStart);
    RefuseRow(row);
  }
  pending_ += "}\n";
}

// The error names the row's first cell that is no UTF-8: the error column's message can only
// hold such bytes by quoting one.
void BatchOutput::RefuseRow(const CsvRecord& row) const {
  for (std::size_t column = 0; column < row.fields.size(); ++column) {
    const std::string& cell = row.fields[column];
    const std::size_t fault = Utf8FaultAt(cell);
    if (fault == std::string_view::npos) continue;
    const std::string where =
        column < columns_.inputWidth
            ? Concat({"column '", columns_.outputHeader[column], "'"})
            : Concat({"field ", std::to_string(column + 1), ", after the header's ",
                      std::to_string(columns_.inputWidth), " columns"});
    throw UsageError(Concat({"row ", std::to_string(row.line), ", ", where, ": '",
                             ShownText(cell, fault), "'", kSaveAsUtf8}));
  }
  throw UsageError(Concat({"row ", std::to_string(row.line), kSaveAsUtf8}));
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

// The cells beyond the header's width, which have no name to go by; false for one that is no
// UTF-8.
bool BatchOutput::JsonExtra(const CsvRecord& row) {
  if (row.fields.size() <= columns_.inputWidth) return true;
  pending_ += ",\"extra\":[";
  for (std::size_t surplus = columns_.inputWidth; surplus < row.fields.size(); ++surplus) {
    if (surplus > columns_.inputWidth) pending_ += ',';
    if (!AppendJsonCell(pending_, row.fields[surplus])) return false;
  }
  pending_ += ']';
  return true;
}

}  // namespace orbelin::cli
