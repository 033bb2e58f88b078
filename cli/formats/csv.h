#pragma once

#include <cstddef>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/formats/byte_stream.h"

namespace orbelin::cli {

// The most bytes one record may hold: 1 MiB.
inline constexpr std::size_t kMaxRecordBytes = std::size_t{1} << 20;
// The input is read in blocks of 64 KiB; the first one is what ReadAhead() can show at most,
// unless the first line is longer.
inline constexpr std::size_t kReadBlockBytes = std::size_t{1} << 16;

struct CsvRecord {
  std::vector<std::string> fields;  // none for a blank line
  bool unterminatedQuote = false;   // the input ended inside a quoted field
  std::size_t line = 0;             // the line it starts on, the first line being 1

  bool Blank() const { return fields.empty(); }
};

// Reads RFC 4180 records as spreadsheets write them: fields in double quotes may hold the
// delimiter, line breaks and doubled quotes; records end with CRLF, LF or CR; a UTF-8 byte
// order mark at the start is skipped. Without a delimiter given, the header line (the first
// line with anything on it) decides: the most frequent of ',', ';' and tab outside quotes (','
// when none occurs). A line with nothing on it is a blank record, so that every line keeps its
// place and its number; a record's line is where it starts, its quoted line breaks counting
// as lines. Reads the input in blocks into its own buffer. A record (its line, with the line
// breaks of its quoted fields) holds at most kMaxRecordBytes; a longer one throws StreamFailure,
// so that memory stays bounded, and so does a failed read, once the records read whole before
// it are given: no row is cut short.
class CsvReader {
 public:
  CsvReader(ByteSource& in, std::optional<char> delimiter);
  CsvReader(std::istream& in, std::optional<char> delimiter);

  char Delimiter() const { return delimiter_; }
  bool HadByteOrderMark() const { return byteOrderMark_; }
  // How the first line ends: "\r\n", "\r" or "\n" ("\n" for an input of one line).
  std::string_view LineEnd() const { return lineEnd_; }
  // The encoding that a UTF-16 or UTF-32 byte order mark at the start names ("UTF-16LE",
  // "UTF-16BE", "UTF-32LE", "UTF-32BE"); empty when there is none.
  // A UTF-16 or UTF-32 text without a byte order mark is named too, by the zero bytes that
  // ASCII characters have in it (as "r\0e\0" starts "reading1" in UTF-16LE).
  std::string_view WideEncoding() const { return wideEncoding_; }
  bool WideByByteOrderMark() const { return wideByMark_; }

  // The next record, or false at the end of the input.
  bool Next(CsvRecord& record);

  // The bytes already read past the last record given, up to the last line end among them
  // (all of them when the input has ended): the lines after the header in the first block.
  std::string_view ReadAhead() const;
  // The number of the line the next record starts on.
  std::size_t NextLine() const { return line_; }

 private:
  void Start(std::optional<char> delimiter);
  bool Fill();
  bool ReadMore();
  bool AtEnd();
  void LookAtByteOrderMark();
  void LookAtHeaderLine();
  bool ByteAhead(std::size_t offset);
  bool SkipQuotedAhead(std::size_t& offset);
  std::string_view LineEndAhead(std::size_t offset);
  void ReadFields(CsvRecord& record);
  void ReadQuoted(std::string& field, CsvRecord& record);
  void ReadUnquoted(std::string& field);
  // Counts bytes taken into the current record; throws past kMaxRecordBytes.
  void Count(std::size_t bytes);
  // Takes a line ending at the read position, if one is there, and counts the line.
  bool TakeLineEnd();

  std::unique_ptr<ByteSource> ownSource_;  // a stream's, when given one
  ByteSource& in_;
  std::vector<char> buffer_;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  char delimiter_ = ',';
  bool byteOrderMark_ = false;
  std::string_view lineEnd_ = "\n";
  std::string_view wideEncoding_;
  bool wideByMark_ = false;
  std::string readFailure_;      // why the input failed, once it has
  bool ended_ = false;           // the input has ended
  std::size_t line_ = 1;         // where the read position is
  std::size_t lastLine_ = 0;     // the last line of the last record given
  std::size_t recordLine_ = 1;   // where the record being read starts
  std::size_t recordBytes_ = 0;  // of the record being read
};

// The guard against a text cell being run as a formula by a spreadsheet that opens the file: a
// leading "'" before a text that starts with '=', '+', '-', '@', a tab or a carriage return.
// A number ("-5", "+1,5E2") is never guarded. So that the guard can always be taken off again,
// a text of quotes before such a start ("'=1") gets one more: taking the guard off what
// FormulaGuarded wrote gives back the text, whatever it was.
std::string FormulaGuarded(std::string_view text);
// The text a guarded cell was written for; any other cell as it is.
std::string_view FormulaUnguarded(std::string_view cell);

// Appends one field as RFC 4180 writes it: in double quotes, with its quotes doubled, when it
// holds the delimiter, a quote or a line break; as it is otherwise.
void AppendCsvField(std::string& out, std::string_view field, char delimiter);

}  // namespace orbelin::cli
