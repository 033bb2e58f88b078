#pragma once

#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orbelin::cli {

// The most bytes one record may hold: 1 MiB.
inline constexpr std::size_t kMaxRecordBytes = std::size_t{1} << 20;

struct CsvRecord {
  std::vector<std::string> fields;
  bool unterminatedQuote = false;  // the input ended inside a quoted field
};

// Reads RFC 4180 records as spreadsheets write them: fields in double quotes may hold the
// delimiter, line breaks and doubled quotes; records end with CRLF, LF or CR; a UTF-8 byte
// order mark at the start is skipped. Without a delimiter given, the header line decides:
// the most frequent of ',', ';' and tab outside quotes (',' when none occurs). Lines with
// nothing on them are no records. Reads the input in large blocks. A record (its line, with
// the line breaks of its quoted fields) holds at most kMaxRecordBytes; a longer one, and a
// failed read, throw StreamFailure, so that memory stays bounded and no row is cut short.
class CsvReader {
 public:
  CsvReader(std::istream& in, std::optional<char> delimiter);

  char Delimiter() const { return delimiter_; }
  bool HadByteOrderMark() const { return byteOrderMark_; }
  // "\r\n" when the header line ends so, else "\n".
  std::string_view LineEnd() const { return crlf_ ? "\r\n" : "\n"; }

  // The next record, or false at the end of the input.
  bool Next(CsvRecord& record);

 private:
  bool Fill();
  bool AtEnd();
  void SkipByteOrderMark();
  void LookAtHeaderLine();
  void ReadQuoted(std::string& field, CsvRecord& record);
  void ReadUnquoted(std::string& field);
  // Counts bytes taken into the current record; throws past kMaxRecordBytes.
  void Count(std::size_t bytes);
  // Takes a line ending at the read position, if one is there.
  bool TakeLineEnd();

  std::istream& in_;
  std::vector<char> buffer_;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  char delimiter_ = ',';
  bool byteOrderMark_ = false;
  bool crlf_ = false;
  std::string readFailure_;      // why the input failed, once it has
  std::size_t records_ = 0;      // records given so far
  std::size_t recordBytes_ = 0;  // of the record being read
};

// Appends one field as RFC 4180 writes it: in double quotes, with its quotes doubled, when it
// holds the delimiter, a quote or a line break; as it is otherwise.
void AppendCsvField(std::string& out, std::string_view field, char delimiter);

}  // namespace orbelin::cli
