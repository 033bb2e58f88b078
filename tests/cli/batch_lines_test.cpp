// A batch's lines as a spreadsheet shows them: every line of the input keeps its place in the
// output, rows are numbered by the line they start on, and the output ends its lines as the
// input does, whatever the length of the header.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/concat.h"
#include "tests/cli/companion_run.h"

namespace orbelin::cli {
namespace {

using test::RunCompanion;

constexpr std::string_view kResults = "125.01,128.19,126.07,";  // of 118,121,119
constexpr std::string_view kHeaderOut = "reading1,reading2,reading3,result1,result2,result3,error";

TEST(BatchLines, BlankLinesKeepTheirPlaceAndTheirNumbers) {
  const auto run =
      RunCompanion({"--batch", "-"}, "reading1,reading2,reading3\n\n\n118,121,119\nx,1,1\n", '.');
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, Concat({kHeaderOut, "\n\n\n118,121,119,", kResults,
                             "\nx,1,1,,,,'x' is not a valid floating point value.\n"}));
  EXPECT_EQ(run.err,
            "orbelin-cli: 1 of 2 rows failed (the first is row 5); see the error column\n");
}

// JSON Lines have no blank lines: a blank line gives no object, and still counts as a line.
TEST(BatchLines, JsonLinesLeaveBlankLinesOutAndKeepTheNumbers) {
  const auto run = RunCompanion({"--batch", "--json"},
                                "reading1,reading2,reading3\n\n\n118,121,119\nx,1,1\n\n", '.');
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out,
            "{\"reading1\":\"118\",\"reading2\":\"121\",\"reading3\":\"119\",\"result1\":"
            "\"125.01\",\"result2\":\"128.19\",\"result3\":\"126.07\",\"error\":null}\n"
            "{\"reading1\":\"x\",\"reading2\":\"1\",\"reading3\":\"1\",\"result1\":null,"
            "\"result2\":null,\"result3\":null,\"error\":\"'x' is not a valid floating point "
            "value.\"}\n");
  EXPECT_EQ(run.err,
            "orbelin-cli: 1 of 2 rows failed (the first is row 5); see the error column\n");
}

// The byte order mark stays first; the blank lines before the header follow it.
TEST(BatchLines, BlankLinesBeforeTheHeaderStayBeforeIt) {
  const auto run = RunCompanion(
      {"--batch"}, "\xEF\xBB\xBF\r\n\r\nreading1;reading2;reading3\r\n5;6;7\r\n\r\n", '.');
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out,
            "\xEF\xBB\xBF\r\n\r\nreading1;reading2;reading3;result1;result2;result3;error\r\n"
            "5;6;7;5,3;6,36;7,42;\r\n\r\n");
}

struct NumberingCase {
  const char* name;
  std::vector<std::string> arguments;
  std::string input;
  std::string err;
};

void PrintTo(const NumberingCase& row, std::ostream* out) {
  *out << row.name;
}

const NumberingCase kNumberingCases[] = {
    // A quoted field's line breaks are lines of the file: the failed row starts on line 5.
    {"AfterAQuotedFieldAcrossLines",
     {"--batch"},
     "reading1,reading2,reading3,notes\n5,6,7,\"warm\nengine\"\n\nx,6,7,\n",
     "orbelin-cli: 1 of 2 rows failed (the first is row 5); see the error column\n"},
    {"RowThatStartsWithAQuotedFieldAcrossLines",
     {"--batch"},
     "reading1,reading2,reading3\r\n\r\n\"5\r\n\",6,7\r\n",
     "orbelin-cli: 1 of 1 rows failed (the first is row 3); see the error column\n"},
    {"CrAloneLineEnds",
     {"--batch"},
     "reading1,reading2,reading3\r\r5,6,7\rx,6,7\r",
     "orbelin-cli: 1 of 2 rows failed (the first is row 4); see the error column\n"},
    {"FailedVerdict",
     {"--batch", "--fail-on-verdict"},
     "reading1,reading2,reading3,engine\n\n100,100,100,10\n\n90,95,100,10\n",
     "orbelin-cli: 1 of 2 rows failed their verdict (the first is row 5); see the verdict "
     "column\n"},
    {"LongRow",
     {"--batch"},
     Concat({"reading1,reading2,reading3,notes\n\n5,6,7,\"warm\nengine\"\n\n",
             std::string((1 << 20) + 1, '5'), "\n"}),
     "orbelin-cli: row 6 is longer than 1048576 bytes (1 MiB)\n"},
};

class BatchRowNumbers : public ::testing::TestWithParam<NumberingCase> {};

TEST_P(BatchRowNumbers, AreTheLinesTheRowsStartOn) {
  const NumberingCase& row = GetParam();
  EXPECT_EQ(RunCompanion(row.arguments, row.input, '.').err, row.err);
}

INSTANTIATE_TEST_SUITE_P(Cases, BatchRowNumbers, ::testing::ValuesIn(kNumberingCases),
                         [](const auto& param) { return std::string(param.param.name); });

struct LineEndCase {
  const char* name;
  std::string_view lineEnd;
  std::size_t headerBytes;  // longer than the reader's first block for some
};

void PrintTo(const LineEndCase& row, std::ostream* out) {
  *out << row.name;
}

const LineEndCase kLineEndCases[] = {
    {"CrAlone", "\r", 0},
    {"LfAfterALongHeader", "\n", 70000},
    {"CrlfAfterALongHeader", "\r\n", 70000},
    {"CrAloneAfterALongHeader", "\r", 70000},
    // Header and line end fill the first block of 64 KiB exactly, or but for the LF.
    {"CrlfAtTheEndOfTheFirstBlock", "\r\n", 65534},
    {"CrlfAcrossTheFirstBlock", "\r\n", 65535},
};

class BatchLineEnd : public ::testing::TestWithParam<LineEndCase> {};

// Every line written ends as the input's lines do, the blank ones too.
TEST_P(BatchLineEnd, IsTheInputs) {
  const LineEndCase& row = GetParam();
  std::string header = "reading1,reading2,reading3";
  if (row.headerBytes > header.size()) header.append(row.headerBytes - header.size(), ' ');
  const std::string_view end = row.lineEnd;
  const auto run =
      RunCompanion({"--batch"}, Concat({header, end, "118,121,119", end, end, "x,1,1", end}), '.');
  EXPECT_EQ(run.out,
            Concat({header, ",result1,result2,result3,error", end, "118,121,119,", kResults, end,
                    end, "x,1,1,,,,'x' is not a valid floating point value.", end}));
}

INSTANTIATE_TEST_SUITE_P(Cases, BatchLineEnd, ::testing::ValuesIn(kLineEndCases),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace orbelin::cli
