#include "cli/formats/csv.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include "cli/concat.h"
#include "cli/stream_failure.h"

namespace orbelin::cli {

namespace {

constexpr std::size_t kBlockSize = 1 << 16;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

CsvReader::CsvReader(std::istream& in, std::optional<char> delimiter)
    : in_(in), buffer_(kBlockSize) {
  Fill();
  SkipByteOrderMark();
  LookAtHeaderLine();
  if (delimiter) delimiter_ = *delimiter;
}

// Keeps what is not yet read and appends the next block; false when nothing more came.
bool CsvReader::Fill() {
  if (begin_ > 0) {
    std::copy(buffer_.begin() + static_cast<std::ptrdiff_t>(begin_),
              buffer_.begin() + static_cast<std::ptrdiff_t>(end_), buffer_.begin());
    end_ -= begin_;
    begin_ = 0;
  }
  if (buffer_.size() - end_ < kBlockSize) buffer_.resize(end_ + kBlockSize);
  // A failed read is no end of the input: the records read whole before it are given, the one
  // it cut short never is. (A stream that fails inside a block may lose the whole block.)
  if (!readFailure_.empty()) {
    throw StreamFailure(Concat({"cannot read the batch", records_ > 0 ? " past row " : "",
                                records_ > 0 ? std::to_string(records_) : "", ": ", readFailure_}));
  }
  errno = 0;
  in_.read(buffer_.data() + end_, static_cast<std::streamsize>(buffer_.size() - end_));
  const int error = errno;
  const auto got = static_cast<std::size_t>(in_.gcount());
  end_ += got;
  if (in_.bad()) {
    readFailure_ = Concat({SystemReason(error), error == EBADF ? " (the input is closed)" : ""});
    if (got == 0) return Fill();
  }
  return got > 0;
}

bool CsvReader::AtEnd() {
  return begin_ == end_ && !Fill();
}

void CsvReader::SkipByteOrderMark() {
  const std::string_view start(buffer_.data(), std::min(end_, kByteOrderMark.size()));
  if (start == kByteOrderMark) {
    byteOrderMark_ = true;
    begin_ += kByteOrderMark.size();
  }
}

// Counts the candidate delimiters of the header line in the first block.
void CsvReader::LookAtHeaderLine() {
  std::array<std::size_t, 3> counts{};
  constexpr std::array<char, 3> kCandidates{',', ';', '\t'};
  bool quoted = false;
  for (std::size_t at = begin_; at < end_; ++at) {
    const char c = buffer_[at];
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == '\n' || c == '\r') {
      crlf_ = c == '\r' && at + 1 < end_ && buffer_[at + 1] == '\n';
      break;
    }
    for (std::size_t candidate = 0; candidate < kCandidates.size(); ++candidate) {
      if (c == kCandidates[candidate]) ++counts[candidate];
    }
  }
  const auto most = std::max_element(counts.begin(), counts.end());
  if (*most > 0) delimiter_ = kCandidates[static_cast<std::size_t>(most - counts.begin())];
}

bool CsvReader::TakeLineEnd() {
  if (begin_ == end_ && !Fill()) return false;
  const char c = buffer_[begin_];
  if (c == '\n') {
    ++begin_;
    return true;
  }
  if (c != '\r') return false;
  ++begin_;
  if ((begin_ < end_ || Fill()) && buffer_[begin_] == '\n') ++begin_;
  return true;
}

void CsvReader::Count(std::size_t bytes) {
  recordBytes_ += bytes;
  if (recordBytes_ > kMaxRecordBytes) {
    throw StreamFailure(Concat({"row ", std::to_string(records_ + 1), " is longer than ",
                                std::to_string(kMaxRecordBytes), " bytes (1 MiB)"}));
  }
}

bool CsvReader::Next(CsvRecord& record) {
  while (TakeLineEnd()) {
  }
  record.fields.clear();
  record.unterminatedQuote = false;
  recordBytes_ = 0;
  if (AtEnd()) return false;
  while (true) {
    std::string& field = record.fields.emplace_back();
    if (buffer_[begin_] == '"') {
      ++begin_;
      ReadQuoted(field, record);
    }
    ReadUnquoted(field);
    if (AtEnd() || TakeLineEnd()) {
      ++records_;
      return true;
    }
    ++begin_;  // the delimiter
    Count(1);
    if (AtEnd()) {
      record.fields.emplace_back();
      ++records_;
      return true;
    }
  }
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
  const bool quoted = std::any_of(field.begin(), field.end(), [delimiter](char c) {
    return c == delimiter || c == '"' || c == '\n' || c == '\r';
  });
  if (!quoted) {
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
