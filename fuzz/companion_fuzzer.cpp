// Any bytes as a command line or as a batch file for the command-line companion. The first
// byte picks what: its low bit a command line (the rest split into arguments at NUL bytes) or a
// batch (the rest is the file), its other bits the batch's options. Whatever comes in, the
// companion must end with exit code 0, 1, 2 or 3 and keep to what each means, and a batch must
// answer every row it read: with three results, or with an error and none; judged, with a
// verdict exactly when it has results; and give back every blank line in CSV, every line
// ended as the input's first line is.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/batch/columns.h"
#include "cli/command_line.h"
#include "cli/formats/csv.h"
#include "cli/stream_failure.h"

namespace {

using orbelin::cli::BatchColumns;
using orbelin::cli::Console;
using orbelin::cli::CsvReader;
using orbelin::cli::CsvRecord;

void Require(bool property) {
  if (!property) std::abort();
}

struct Run {
  int exitCode;
  std::string out;
  std::string err;
};

Run RunCompanion(const std::vector<std::string>& arguments, const std::string& input) {
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  Console console{in, out, err, ','};
  const int exitCode = orbelin::cli::RunCommandLine(arguments, console);
  return {exitCode, out.str(), err.str()};
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// A batch that stopped part way, at a row longer than a record may be or (JSON Lines) at a cell
// that is not UTF-8 (the only ways an input held in memory stops one): only whole rows written
// before it.
bool StoppedBatch(const Run& run) {
  const bool tooLong = EndsWith(run.err, " is longer than 1048576 bytes (1 MiB)\n");
  const bool notUtf8 =
      run.err.find(" is not UTF-8 text, and JSON holds UTF-8 alone") != std::string::npos;
  return run.err.starts_with("orbelin-cli: row ") && (tooLong || notUtf8) &&
         (run.out.empty() || run.out.back() == '\n');
}

// 3 comes only with --fail-on-verdict, after results and a verdict other than a pass written
// out; one calculation says nothing more on standard error.
void CheckExitCode(const Run& run) {
  Require(run.exitCode >= 0 && run.exitCode <= 3);
  if (run.exitCode == 0) Require(run.err.empty());
  if (run.exitCode == 1 || run.exitCode == 2) Require(!run.err.empty());
  if (run.exitCode == 3) {
    Require(run.out.find("fail: ") != std::string::npos ||
            run.out.find("retest: ") != std::string::npos ||
            run.out.find("not judged: ") != std::string::npos ||
            run.out.find("no published limit") != std::string::npos);
  }
  if (run.exitCode == 2) {
    Require(EndsWith(run.err, "Try 'orbelin-cli --help' for more information.\n") ||
            StoppedBatch(run));
  }
}

void CommandLine(const std::string& text) {
  std::vector<std::string> arguments(1);
  for (const char c : text) {
    if (c == '\0') {
      arguments.emplace_back();
    } else {
      arguments.back() += c;
    }
  }
  const Run run = RunCompanion(arguments, "");
  CheckExitCode(run);
  if (run.exitCode == 1 || run.exitCode == 2) Require(run.out.empty());
}

// The rows of a CSV text after its header, and its blank lines, which are no rows.
struct Lines {
  std::size_t rows = 0;
  std::size_t blank = 0;
  bool operator==(const Lines&) const = default;
};

Lines LinesOf(CsvReader& reader, CsvRecord& header) {
  Lines lines;
  while (reader.Next(header) && header.Blank()) ++lines.blank;
  CsvRecord record;
  while (reader.Next(record)) ++(record.Blank() ? lines.blank : lines.rows);
  return lines;
}

Lines LinesOf(const std::string& file, std::optional<char> delimiter) {
  std::istringstream in(file);
  CsvReader reader(in, delimiter);
  CsvRecord header;
  return LinesOf(reader, header);
}

// Every row written back has its results or its error, never both, never neither, and when
// judged a verdict with its results; every blank line comes back. The exit code says whether a
// row failed and, with --fail-on-verdict and none failed, whether a verdict was not a pass.
void CheckCsvAnswers(const std::string& out, char delimiter, const Lines& read, bool judged,
                     int exitCode) {
  std::istringstream in(out);
  CsvReader reader(in, delimiter);
  CsvRecord record;
  Require(LinesOf(reader, record) == read);
  std::istringstream again(out);
  CsvReader written(again, delimiter);
  while (written.Next(record) && record.Blank()) {
  }
  const BatchColumns columns = BatchColumns::FromHeader(record.fields, judged);
  bool failed = false;
  bool verdictFailed = false;
  while (written.Next(record)) {
    if (record.Blank()) continue;
    // A row longer than the header keeps its surplus cells after the last column, and fails.
    Require(record.fields.size() >= columns.outputHeader.size());
    const bool hasError = !record.fields[columns.error].empty();
    Require(record.fields.size() == columns.outputHeader.size() || hasError);
    for (const std::size_t result : columns.results) {
      Require(record.fields[result].empty() == hasError);
    }
    if (judged) {
      const std::string& verdict = record.fields[*columns.verdict];
      Require(verdict.empty() == hasError);
      verdictFailed = verdictFailed || (!verdict.empty() && verdict != "pass");
    }
    failed = failed || hasError;
  }
  Require(exitCode == (failed ? 1 : verdictFailed ? 3 : 0));
}

void Batch(std::uint8_t options, const std::string& file) {
  std::vector<std::string> arguments = {"--batch"};
  const bool json = (options & 2) != 0;
  if (json) arguments.push_back("--json");
  std::optional<char> delimiter;
  if ((options & 12) != 0) {
    delimiter = (options & 12) == 4 ? ',' : (options & 12) == 8 ? ';' : '\t';
    arguments.push_back("--delimiter=" +
                        std::string(delimiter == '\t' ? "tab" : std::string(1, *delimiter)));
  }
  if ((options & 16) != 0) arguments.push_back((options & 32) != 0 ? "-s," : "-s.");
  if ((options & 64) != 0) arguments.insert(arguments.end(), {"--engine", "10", "-u", "kPa", "-f"});
  const bool judged = (options & 128) != 0;
  if (judged) arguments.insert(arguments.end(), {"--fail-on-verdict", "--max-spread=10"});
  const Run run = RunCompanion(arguments, file);
  CheckExitCode(run);
  if (run.exitCode == 2) {
    Require(run.out.empty() || StoppedBatch(run));
    return;
  }
  std::istringstream in(file);
  const CsvReader input(in, delimiter);
  const char used = input.Delimiter();
  const Lines read = LinesOf(file, delimiter);
  if (json) {
    std::size_t lines = 0;
    for (const char c : run.out) lines += c == '\n' ? 1 : 0;
    Require(lines == read.rows);
  } else {
    std::istringstream written(run.out);
    Require(CsvReader(written, used).LineEnd() == input.LineEnd());
    try {
      CheckCsvAnswers(run.out, used, read, judged, run.exitCode);
    } catch (const orbelin::cli::StreamFailure&) {
      // A row written back with its message can be longer than a record read may be.
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
  if ((data[0] & 1) != 0) {
    CommandLine(rest);
  } else {
    Batch(data[0], rest);
  }
  return 0;
}
