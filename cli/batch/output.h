#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cli/batch/columns.h"
#include "cli/calculation_answer.h"
#include "cli/formats/byte_stream.h"
#include "cli/formats/csv.h"

namespace orbelin::cli {

// How the rows go back out: CSV in the dialect they came in, or one JSON object per row.
enum class BatchFormat { Csv, JsonLines };

// Writes a batch's header and rows through a large buffer. In CSV, the texts the companion writes
// itself (error, verdict, reasons) are written FormulaGuarded; the user's cells and the results
// never are. A failed write leaves only whole rows
// where the output can be cut back (a regular file): what went out of a row cut short is taken
// back. A blank line comes back
// as a blank line in CSV, so that every row keeps its line, and is left out of JSON Lines,
// which have no blank lines. A row comes back with
// its cells as read, the results and error put into their columns and, when asked for, the
// verdict into its own: the headline, and the reasons joined by "; " (in JSON an array); empty
// (null) for a row without results. Fewer cells than the header has are filled with empty ones;
// cells beyond the header's width are kept, after the last column in CSV and as the array
// "extra" in JSON, so that nothing the user gave is lost. Every JSON object has unique keys:
// a column whose name (as JSON writes it) is "extra" or an earlier column's takes the first
// of the name with "_2", "_3", ... appended that no earlier column has.
class BatchOutput {
 public:
  BatchOutput(ByteSink& out, BatchFormat format, const BatchColumns& columns,
              const CsvReader& dialect);
  BatchOutput(const BatchOutput&) = delete;
  BatchOutput& operator=(const BatchOutput&) = delete;
  ~BatchOutput();

  // The header, after the blank lines that came before it in the input.
  void Header(std::size_t blankLinesBefore);
  void BlankLine();
  void Row(const CsvRecord& row, const CalculationAnswer& outcome);
  // Writes out what is buffered; throws StreamFailure, with the system's reason and the rows
  // written whole, if a write failed, so that a batch stops at its first failed write.
  void Write();

 private:
  // A line written into the buffer: where it ends there, and the row it holds (0 for the header
  // and blank lines).
  struct LineEnd {
    std::size_t end;
    std::size_t row;
  };

  // Writes out what is buffered, and counts the lines that went out whole; false if a write
  // failed, after cutting the output back to them where it can be.
  bool Flush();
  void EndLine(std::size_t row);
  std::string WrittenRows() const;
  void MakeJsonKeys();
  void MakeRoles();
  std::string_view CellOf(const CsvRecord& row, const CalculationAnswer& outcome,
                          std::size_t column) const;
  void CsvRow(const CsvRecord& row, const CalculationAnswer& outcome);
  void JsonRow(const CsvRecord& row, const CalculationAnswer& outcome);
  bool JsonExtra(const CsvRecord& row);
  [[noreturn]] void RefuseRow(const CsvRecord& row) const;
  void JsonVerdict(const CalculationAnswer& outcome, std::size_t column);

  // What each column of the output holds, found once rather than for every cell.
  enum class Role { Cell, Result1, Result2, Result3, Error, Verdict, Reasons };

  ByteSink& out_;
  BatchFormat format_;
  const BatchColumns& columns_;
  std::vector<Role> roles_;
  char delimiter_;
  std::string_view lineEnd_;
  bool byteOrderMark_;
  bool failed_ = false;             // a write failed: nothing more is tried
  std::string failure_;             // the system's reason for it
  std::vector<LineEnd> lineEnds_;   // of the lines in pending_
  std::uint64_t writtenBytes_ = 0;  // of the lines that went out whole
  std::size_t writtenRows_ = 0;
  std::size_t lastRowWritten_ = 0;
  std::vector<std::string> jsonKeys_;  // each column's key, quoted, with its ':'
  std::string pending_;
  std::string reasons_;  // the row's reasons on one line, for CSV
  std::string guarded_;  // a text of the companion's own, guarded for CSV
};

}  // namespace orbelin::cli
