#include "cli/formats/csv.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "cli/concat.h"
#include "cli/stream_failure.h"

namespace orbelin::cli {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct WideByteOrderMark {
  std::string_view bytes;
  std::string_view encoding;
};

// UTF-32LE's mark starts with UTF-16LE's, so it is looked for first.
constexpr std::array<WideByteOrderMark, 4> kWideByteOrderMarks{{
    {std::string_view("\xFF\xFE\0\0", 4), "UTF-32LE"},
    {std::string_view("\0\0\xFE\xFF", 4), "UTF-32BE"},
    {"\xFF\xFE", "UTF-16LE"},
    {"\xFE\xFF", "UTF-16BE"},
}};

constexpr std::array<char, 3> kCandidateDelimiters{',', ';', '\t'};

// The wide encoding whose zero bytes the first two characters show, taking them for ASCII
// characters other than NUL: no UTF-8 text starts so.
std::string_view WideEncodingWithoutMark(std::string_view start) {
  const auto zero = [&](std::size_t at) { return start[at] == '\0'; };
  if (start.size() >= 8 && !zero(0) && zero(1) && zero(2) && zero(3) && !zero(4) && zero(5) &&
      zero(6) && zero(7)) {
    return "UTF-32LE";
  }
  if (start.size() >= 8 && zero(0) && zero(1) && zero(2) && !zero(3) && zero(4) && zero(5) &&
      zero(6) && !zero(7)) {
    return "UTF-32BE";
  }
  if (start.size() >= 4 && !zero(0) && zero(1) && !zero(2) && zero(3)) return "UTF-16LE";
  if (start.size() >= 4 && zero(0) && !zero(1) && zero(2) && !zero(3)) return "UTF-16BE";
  return {};
}

// The line breaks in a text as the reader counts lines: LF, CRLF and CR alone, one each.
std::size_t LineBreaksIn(std::string_view text) {
  std::size_t breaks = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const bool crlf = text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n';
    if ((text[at] == '\n' || text[at] == '\r') && !crlf) ++breaks;
  }
  return breaks;
}

// Every character above '"' but the delimiter (digits and letters) is passed over at once: the
// batch writes every cell of every row through here.
bool NeedsQuotes(std::string_view field, char delimiter) {
  for (const char c : field) {
    if (static_cast<unsigned char>(c) > '"' && c != delimiter) continue;
    if (c == delimiter || c == '"' || c == '\n' || c == '\r') return true;
  }
  return false;
}

// Whether a text is a number as a spreadsheet reads one: a sign, digits with ',' or '.'
// among them, an exponent.
bool IsNumberText(std::string_view text) {
  std::size_t at = 0;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  bool digits = false;
  while (at < text.size() &&
         ((text[at] >= '0' && text[at] <= '9') || text[at] == ',' || text[at] == '.')) {
    digits = digits || (text[at] >= '0' && text[at] <= '9');
    ++at;
  }
  if (!digits) return false;
  if (at < text.size() && (text[at] == 'E' || text[at] == 'e')) {
    ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    const std::size_t exponent = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
    if (at == exponent) return false;
  }
  return at == text.size();
}

// A text a spreadsheet may take for a formula, after any quotes before it.
bool LooksLikeFormula(std::string_view text) {
  const std::size_t start = text.find_first_not_of('\'');
  if (start == std::string_view::npos) return false;
  const std::string_view rest = text.substr(start);
  const char first = rest[0];
  const bool trigger = first == '=' || first == '+' || first == '-' || first == '@' ||
                       first == '\t' || first == '\r';
  return trigger && !IsNumberText(rest);
}

}  // namespace

std::string FormulaGuarded(std::string_view text) {
  if (!LooksLikeFormula(text)) return std::string(text);
  return Concat({"'", text});
}

std::string_view FormulaUnguarded(std::string_view cell) {
  if (cell.starts_with('\'') && LooksLikeFormula(cell.substr(1))) return cell.substr(1);
  return cell;
}

CsvReader::CsvReader(ByteSource& in, std::optional<char> delimiter)
    : in_(in), buffer_(kReadBlockBytes) {
  Start(delimiter);
}

CsvReader::CsvReader(std::istream& in, std::optional<char> delimiter)
    : ownSource_(std::make_unique<StreamSource>(in)), in_(*ownSource_), buffer_(kReadBlockBytes) {
  Start(delimiter);
}

void CsvReader::Start(std::optional<char> delimiter) {
  Fill();
  LookAtByteOrderMark();
  LookAtHeaderLine();
  if (delimiter) delimiter_ = *delimiter;
}

// The next block after what is not yet read; false when nothing more came. A failed read is no
// end of the input: the records read whole before it are given, the one it cut short never is.
bool CsvReader::Fill() {
  if (readFailure_.empty() && ReadMore()) return true;
  if (readFailure_.empty()) return false;
  throw StreamFailure(Concat({"cannot read the batch", lastLine_ > 0 ? " past row " : "",
                              lastLine_ > 0 ? std::to_string(lastLine_) : "", ": ", readFailure_}));
}

// Keeps what is not yet read and appends the next block; false when nothing more came, at the
// end of the input or at a failed read, which is noted for Fill to report.
bool CsvReader::ReadMore() {
  if (!readFailure_.empty()) return false;
  if (begin_ > 0) {
    std::copy(buffer_.begin() + static_cast<std::ptrdiff_t>(begin_),
              buffer_.begin() + static_cast<std::ptrdiff_t>(end_), buffer_.begin());
    end_ -= begin_;
    begin_ = 0;
  }
  if (ended_) return false;
  if (buffer_.size() - end_ < kReadBlockBytes) buffer_.resize(end_ + kReadBlockBytes);
  const std::size_t wanted = buffer_.size() - end_;
  const std::size_t got = in_.Read(buffer_.data() + end_, wanted, readFailure_);
  end_ += got;
  ended_ = got < wanted && readFailure_.empty();
  return got > 0;
}

bool CsvReader::AtEnd() {
  return begin_ == end_ && !Fill();
}

void CsvReader::LookAtByteOrderMark() {
  const std::string_view start(buffer_.data() + begin_, end_ - begin_);
  if (start.starts_with(kByteOrderMark)) {
    byteOrderMark_ = true;
    begin_ += kByteOrderMark.size();
    return;
  }
  for (const WideByteOrderMark& mark : kWideByteOrderMarks) {
    if (start.starts_with(mark.bytes)) {
      wideEncoding_ = mark.encoding;
      wideByMark_ = true;
      return;
    }
  }
  wideEncoding_ = WideEncodingWithoutMark(start);
}

// Whether there is a byte `offset` bytes past the read position, reading on for it no further
// than a record may reach.
bool CsvReader::ByteAhead(std::size_t offset) {
  while (begin_ + offset >= end_) {
    if (offset >= kMaxRecordBytes || !ReadMore()) return false;
  }
  return true;
}

// The line end is the first line's; the delimiter is counted on the header line, the first
// with anything on it, outside quoted fields, which open with a quote at a field's start as the
// reader has them. Reads on to their ends, but no further than a record may reach.
void CsvReader::LookAtHeaderLine() {
  std::array<std::size_t, 3> counts{};
  bool inHeader = false;
  bool fieldStart = true;
  std::optional<std::string_view> firstLineEnd;
  for (std::size_t offset = 0; ByteAhead(offset); ++offset) {
    const char c = buffer_[begin_ + offset];
    if (c == '"' && fieldStart) {
      inHeader = true;
      fieldStart = false;
      if (!SkipQuotedAhead(offset)) break;
      continue;
    }
    if (c == '\n' || c == '\r') {
      if (!firstLineEnd) firstLineEnd = LineEndAhead(offset);
      if (inHeader) break;
      fieldStart = true;
      continue;
    }
    inHeader = true;
    const auto candidate = std::find(kCandidateDelimiters.begin(), kCandidateDelimiters.end(), c);
    fieldStart = candidate != kCandidateDelimiters.end();
    if (fieldStart) ++counts[static_cast<std::size_t>(candidate - kCandidateDelimiters.begin())];
  }
  if (firstLineEnd) lineEnd_ = *firstLineEnd;
  const auto most = std::max_element(counts.begin(), counts.end());
  if (*most > 0) delimiter_ = kCandidateDelimiters[static_cast<std::size_t>(most - counts.begin())];
}

// Moves `offset` from a quoted field's opening quote to its closing one, past doubled quotes;
// false when the field does not close within reach.
bool CsvReader::SkipQuotedAhead(std::size_t& offset) {
  while (ByteAhead(++offset)) {
    if (buffer_[begin_ + offset] != '"') continue;
    if (!ByteAhead(offset + 1) || buffer_[begin_ + offset + 1] != '"') return true;
    ++offset;
  }
  return false;
}

// The line end that starts `offset` bytes ahead.
std::string_view CsvReader::LineEndAhead(std::size_t offset) {
  if (buffer_[begin_ + offset] == '\n') return "\n";
  const bool crlf = ByteAhead(offset + 1) && buffer_[begin_ + offset + 1] == '\n';
  return crlf ? "\r\n" : "\r";
}

bool CsvReader::TakeLineEnd() {
  if (begin_ == end_ && !Fill()) return false;
  const char c = buffer_[begin_];
  if (c != '\n' && c != '\r') return false;
  ++begin_;
  if (c == '\r' && (begin_ < end_ || Fill()) && buffer_[begin_] == '\n') ++begin_;
  ++line_;
  return true;
}

void CsvReader::Count(std::size_t bytes) {
  recordBytes_ += bytes;
  if (recordBytes_ > kMaxRecordBytes) {
    throw StreamFailure(Concat({"row ", std::to_string(recordLine_), " is longer than ",
                                std::to_string(kMaxRecordBytes), " bytes (1 MiB)"}));
  }
}

// A blank line is a record without fields; any other line is read up to its line end, which
// is taken only once the record is whole.
bool CsvReader::Next(CsvRecord& record) {
  record.fields.clear();
  record.unterminatedQuote = false;
  if (AtEnd()) return false;
  record.line = recordLine_ = line_;
  recordBytes_ = 0;
  if (!TakeLineEnd()) {
    ReadFields(record);
    const std::size_t lastLine = line_;
    TakeLineEnd();
    lastLine_ = lastLine;
  } else {
    lastLine_ = record.line;
  }
  return true;
}

// The fields of a record, up to its line end or the end of the input.
void CsvReader::ReadFields(CsvRecord& record) {
  while (true) {
    std::string& field = record.fields.emplace_back();
    if (buffer_[begin_] == '"') {
      ++begin_;
      ReadQuoted(field, record);
      line_ += LineBreaksIn(field);
    }
    ReadUnquoted(field);
    if (AtEnd() || buffer_[begin_] == '\n' || buffer_[begin_] == '\r') return;
    ++begin_;  // the delimiter
    Count(1);
    if (AtEnd()) {
      record.fields.emplace_back();
      return;
    }
  }
}

std::string_view CsvReader::ReadAhead() const {
  const std::string_view ahead(buffer_.data() + begin_, end_ - begin_);
  if (ended_) return ahead;
  const std::size_t lastLineEnd = ahead.find_last_of("\r\n");
  return lastLineEnd == std::string_view::npos ? std::string_view()
                                               : ahead.substr(0, lastLineEnd + 1);
}

// Up to the closing quote; a doubled quote stands for one.
void CsvReader::ReadQuoted(std::string& field, CsvRecord& record) {
  while (true) {
    if (AtEnd()) {
      record.unterminatedQuote = true;
      return;
    }
    const char* start = buffer_.data() + begin_;
    const auto* quote = static_cast<const char*>(std::memchr(start, '"', end_ - begin_));
    if (quote == nullptr) {
      Count(end_ - begin_);
      field.append(start, end_ - begin_);
      begin_ = end_;
      continue;
    }
    Count(static_cast<std::size_t>(quote - start) + 1);
    field.append(start, static_cast<std::size_t>(quote - start));
    begin_ += static_cast<std::size_t>(quote - start) + 1;
    if ((begin_ < end_ || Fill()) && buffer_[begin_] == '"') {
      Count(1);
      field += '"';
      ++begin_;
      continue;
    }
    return;
  }
}

// Up to the delimiter or the line's end; anything after a closing quote, and a quote inside
// an unquoted field, are kept as they are.
void CsvReader::ReadUnquoted(std::string& field) {
  while (begin_ < end_ || Fill()) {
    std::size_t at = begin_;
    while (at < end_) {
      const char c = buffer_[at];
      if (static_cast<unsigned char>(c) > '\r' && c != delimiter_) {
        ++at;
        continue;
      }
      if (c == delimiter_ || c == '\n' || c == '\r') break;
      ++at;
    }
    Count(at - begin_);
    field.append(buffer_.data() + begin_, at - begin_);
    begin_ = at;
    if (at < end_) return;
  }
}

void AppendCsvField(std::string& out, std::string_view field, char delimiter) {
  if (!NeedsQuotes(field, delimiter)) {
    out.append(field);
    return;
  }
  out += '"';
  for (const char c : field) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

}  // namespace orbelin::cli
