// A batch whose input cannot be read, whose rows are too long or whose output cannot be
// written stops there with exit code 2 and says why; no row is cut short and calculated.

#include "cli/stream_failure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <ios>
#include <istream>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <vector>

#include "cli/batch/run_batch.h"
#include "cli/command_line.h"
#include "cli/concat.h"
#include "cli/formats/byte_stream.h"

namespace orbelin::cli {
namespace {

struct StreamRun {
  int exitCode = 0;
  std::string out;
  std::string err;
};

StreamRun RunOn(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out) {
  std::ostringstream err;
  Console console{in, out, err, '.'};
  StreamRun run;
  run.exitCode = RunCommandLine(arguments, console);
  run.err = err.str();
  return run;
}

// Gives the bytes of a text, then fails: with EIO and an exception, as a file stream does when
// read(2) fails, or with an exception of its own and errno untouched.
class FailingReader : public std::streambuf {
 public:
  FailingReader(std::string text, std::size_t failAt, bool systemError)
      : text_(std::move(text)), failAt_(failAt), systemError_(systemError) {}

 protected:
  int_type underflow() override {
    if (at_ >= failAt_) {
      if (systemError_) {
        errno = EIO;
        throw std::ios_base::failure("read failed");
      }
      throw std::runtime_error("the disk went away");
    }
    // One byte at a time, so that the failure comes exactly after failAt_ bytes.
    byte_ = text_[at_++];
    setg(&byte_, &byte_, &byte_ + 1);
    return traits_type::to_int_type(byte_);
  }

 private:
  std::string text_;
  std::size_t failAt_;
  bool systemError_;
  std::size_t at_ = 0;
  char byte_ = 0;
};

// Rows of 12 bytes after a header of 30, so that the first block the reader takes (64 KiB)
// ends inside row 5460, after "118,121,11".
std::string BigBatch() {
  std::string batch = "reading1,reading2,reading3   \n";
  while (batch.size() < 70000) batch += "118,121,119\n";
  return batch;
}

struct ReadFailureCase {
  const char* name;
  std::size_t failAt;
  bool systemError;
  std::size_t rowsAnswered;
  std::string err;
};

void PrintTo(const ReadFailureCase& row, std::ostream* out) {
  *out << row.name;
}

const ReadFailureCase kReadFailureCases[] = {
    // The row cut at the end of the first block must not come back calculated with 11.
    {"InTheSecondBlock", 65536 + 100, true, 5458,
     "orbelin-cli: cannot read the batch past row 5459: Input/output error\n"},
    {"AtTheSecondBlock", 65536, true, 5458,
     "orbelin-cli: cannot read the batch past row 5459: Input/output error\n"},
    {"WithoutASystemError", 65536 + 100, false, 5458,
     "orbelin-cli: cannot read the batch past row 5459: the stream failed\n"},
    {"InTheHeader", 10, true, 0, "orbelin-cli: cannot read the batch: Input/output error\n"},
};

class ReadFailure : public ::testing::TestWithParam<ReadFailureCase> {};

TEST_P(ReadFailure, StopsTheBatchWithoutTheRowItCut) {
  const ReadFailureCase& test = GetParam();
  FailingReader reader(BigBatch(), test.failAt, test.systemError);
  std::istream in(&reader);
  std::ostringstream out;
  const StreamRun run = RunOn({"--batch"}, in, out);
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.err, test.err);
  std::string expected;
  if (test.rowsAnswered > 0) {
    expected = "reading1,reading2,reading3   ,result1,result2,result3,error\n";
    for (std::size_t row = 0; row < test.rowsAnswered; ++row) {
      expected += "118,121,119,125.01,128.19,126.07,\n";
    }
  }
  EXPECT_EQ(out.str(), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadFailure, ::testing::ValuesIn(kReadFailureCases),
                         [](const auto& param) { return std::string(param.param.name); });

// Gives the bytes of a text as the system's reads fill the reader's buffer, up to `failAt`, and
// then fails with EIO.
class FailingSource : public ByteSource {
 public:
  FailingSource(std::string text, std::size_t failAt) : text_(std::move(text)), failAt_(failAt) {}

  std::size_t Read(char* buffer, std::size_t size, std::string& failure) override {
    const std::size_t got = std::min(size, failAt_ - at_);
    std::copy_n(text_.data() + at_, got, buffer);
    at_ += got;
    if (got < size) failure = ReadFailureReason(EIO);
    return got;
  }

 private:
  std::string text_;
  std::size_t failAt_;
  std::size_t at_ = 0;
};

// Read with the system's reads, every row that came whole before the error is answered: the
// bytes of a failed read's block are in the reader's own buffer.
TEST(SystemReadFailure, AnswersEveryRowThatCameWhole) {
  struct Case {
    std::size_t failAt;
    std::size_t rowsAnswered;
  };
  const std::string batch = BigBatch();  // 30 bytes of header, 5831 rows of 12
  const Case cases[] = {{65536 + 100, 5467}, {batch.size() - 10, 5830}, {batch.size(), 5831}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.failAt);
    FailingSource in(batch, test.failAt);
    std::ostringstream written;
    StreamSink out(written);
    BatchSettings settings;
    settings.userDecimalSeparator = '.';
    try {
      RunBatch(in, out, settings);
      ADD_FAILURE() << "the batch went on past the read error";
    } catch (const StreamFailure& failure) {
      EXPECT_EQ(std::string(failure.what()),
                Concat({"cannot read the batch past row ", std::to_string(test.rowsAnswered + 1),
                        ": Input/output error"}));
    }
    std::string expected = "reading1,reading2,reading3   ,result1,result2,result3,error\n";
    for (std::size_t row = 0; row < test.rowsAnswered; ++row) {
      expected += "118,121,119,125.01,128.19,126.07,\n";
    }
    EXPECT_TRUE(written.str() == expected) << written.str().size() << " bytes written";
  }
}

struct LongRecordCase {
  const char* name;
  std::string row;
  std::string err;
};

void PrintTo(const LongRecordCase& row, std::ostream* out) {
  *out << row.name;
}

const std::size_t kMiB = std::size_t{1} << 20;

const LongRecordCase kLongRecordCases[] = {
    {"LineOfOneField", std::string(kMiB + 1, '5') + "\n",
     "orbelin-cli: row 3 is longer than 1048576 bytes (1 MiB)\n"},
    {"LineOfEmptyFields", std::string(kMiB + 1, ',') + "\n",
     "orbelin-cli: row 3 is longer than 1048576 bytes (1 MiB)\n"},
    {"QuotedFieldOfLineBreaks", "\"" + std::string(kMiB, '\n') + "\",6,7\n",
     "orbelin-cli: row 3 is longer than 1048576 bytes (1 MiB)\n"},
    {"QuotedFieldOfQuotes", "\"" + std::string(kMiB, '"') + "\",6,7\n",
     "orbelin-cli: row 3 is longer than 1048576 bytes (1 MiB)\n"},
};

class LongRecord : public ::testing::TestWithParam<LongRecordCase> {};

// The rows before the long one are answered; the batch stops at it.
TEST_P(LongRecord, StopsTheBatchAtItsRow) {
  const LongRecordCase& test = GetParam();
  std::istringstream in("reading1,reading2,reading3\n5,6,7\n" + test.row + "8,9,10\n");
  std::ostringstream out;
  const StreamRun run = RunOn({"--batch"}, in, out);
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.err, test.err);
  EXPECT_EQ(out.str(),
            "reading1,reading2,reading3,result1,result2,result3,error\n5,6,7,5.3,6.36,7.42,\n");
}

INSTANTIATE_TEST_SUITE_P(Cases, LongRecord, ::testing::ValuesIn(kLongRecordCases),
                         [](const auto& param) { return std::string(param.param.name); });

// A record of exactly the most a record may hold is read as any other.
TEST(LongRecordLimit, RecordAtTheLimitIsRead) {
  const std::string cell(kMiB - 5, '0');
  std::istringstream in("reading1,reading2,reading3\n" + cell + "5,6,7\n");
  std::ostringstream out;
  const StreamRun run = RunOn({"--batch"}, in, out);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_NE(out.str().find(",5.3,6.36,7.42,\n"), std::string::npos);
}

// Takes a number of bytes, then fails every write as a full disk does.
class FailingWriter : public std::streambuf {
 public:
  explicit FailingWriter(std::size_t failAt) : failAt_(failAt) {}
  std::size_t Taken() const { return taken_; }

 protected:
  std::streamsize xsputn(const char*, std::streamsize count) override {
    const auto room = static_cast<std::streamsize>(failAt_ - taken_);
    const std::streamsize taken = std::min(count, room);
    taken_ += static_cast<std::size_t>(taken);
    if (taken < count) errno = ENOSPC;
    return taken;
  }
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof()) || taken_ >= failAt_) {
      errno = ENOSPC;
      return traits_type::eof();
    }
    ++taken_;
    return c;
  }

 private:
  std::size_t failAt_;
  std::size_t taken_ = 0;
};

struct WriteFailureCase {
  const char* name;
  std::vector<std::string> arguments;
  std::size_t failAt;
  std::string written;  // what the message says of the rows written whole
};

void PrintTo(const WriteFailureCase& row, std::ostream* out) {
  *out << row.name;
}

const WriteFailureCase kWriteFailureCases[] = {
    {"AtTheFirstByte", {"--batch"}, 0, "no row written"},
    // The buffer goes out once it holds 64 KiB: 1,926 rows of 34 bytes after the header.
    {"InsideTheRows", {"--batch"}, 100000, "1926 rows written, up to row 1927"},
    {"InsideJsonLines", {"--batch", "--json"}, 100000, "521 rows written, up to row 522"},
};

class WriteFailure : public ::testing::TestWithParam<WriteFailureCase> {};

// The batch reads no further than the block it was in when the write failed.
TEST_P(WriteFailure, StopsTheBatchAtTheFirstFailedWrite) {
  const WriteFailureCase& test = GetParam();
  const std::string batch = BigBatch() + BigBatch().substr(30) + BigBatch().substr(30);
  std::istringstream in(batch);
  FailingWriter writer(test.failAt);
  std::ostream out(&writer);
  const StreamRun run = RunOn(test.arguments, in, out);
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.err, Concat({"orbelin-cli: cannot write the results: No space left on device (",
                             test.written, ")\n"}));
  EXPECT_EQ(writer.Taken(), test.failAt);
  EXPECT_GT(in.tellg(), 0);
  EXPECT_LT(in.tellg(), static_cast<std::streamoff>(batch.size() / 2));
}

INSTANTIATE_TEST_SUITE_P(Cases, WriteFailure, ::testing::ValuesIn(kWriteFailureCases),
                         [](const auto& param) { return std::string(param.param.name); });

// Whatever the companion writes besides a batch says why it could not be written.
TEST(WriteFailure, OfOneAnswerOrAListGivesTheSystemsReason) {
  const std::vector<std::vector<std::string>> commandLines = {
      {"5", "6", "7"}, {"5", "6", "7", "--json", "--verdict"}, {"--list-engines"}, {"--help"}};
  for (const auto& arguments : commandLines) {
    SCOPED_TRACE(arguments.front());
    std::istringstream in;
    FailingWriter writer(0);
    std::ostream out(&writer);
    const StreamRun run = RunOn(arguments, in, out);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "orbelin-cli: the output could not be written: No space left on device\n");
  }
}

TEST(LongRecordLimit, HelpTellsTheLimit) {
  std::istringstream in;
  std::ostringstream out;
  EXPECT_EQ(RunOn({"--help"}, in, out).exitCode, 0);
  EXPECT_NE(out.str().find("at most 1 MiB (1048576\nbytes)"), std::string::npos);
}

}  // namespace
}  // namespace orbelin::cli
