// Reading CSV as spreadsheets write it.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/formats/csv.h"

namespace orbelin::cli {
namespace {

using Records = std::vector<std::vector<std::string>>;

struct ReaderCase {
  const char* name;
  std::string input;
  std::optional<char> delimiterGiven;
  char delimiter;
  Records records;
};

void PrintTo(const ReaderCase& row, std::ostream* out) {
  *out << row.name;
}

Records ReadAll(CsvReader& reader) {
  Records records;
  CsvRecord record;
  while (reader.Next(record)) records.push_back(record.fields);
  return records;
}

const ReaderCase kReaderCases[] = {
    {"CommaLf", "a,b\n1,2\n", std::nullopt, ',', {{"a", "b"}, {"1", "2"}}},
    {"SemicolonCrlf", "a;b\r\n1,5;2\r\n", std::nullopt, ';', {{"a", "b"}, {"1,5", "2"}}},
    {"TabFoundFromHeader",
     "a\tb\tc\n1,5\t2\t3",
     std::nullopt,
     '\t',
     {{"a", "b", "c"}, {"1,5", "2", "3"}}},
    {"MostFrequentWinsOverCommasInNames",
     "x,y;z;w\n1;2;3\n",
     std::nullopt,
     ';',
     {{"x,y", "z", "w"}, {"1", "2", "3"}}},
    {"QuotedDelimiterInHeaderNotCounted",
     "\"a;b\",c\n1,2\n",
     std::nullopt,
     ',',
     {{"a;b", "c"}, {"1", "2"}}},
    {"GivenDelimiterWins", "a;b,c\n", ',', ',', {{"a;b", "c"}}},
    {"SingleColumnDefaultsToComma", "a\n1\n", std::nullopt, ',', {{"a"}, {"1"}}},
    {"ByteOrderMarkSkipped",
     "\xEF\xBB\xBF"
     "a;b\n",
     std::nullopt,
     ';',
     {{"a", "b"}}},
    {"QuotesDoubledAndLineBreaksKept",
     "a,b\n\"say \"\"5\"\"\",\"x\r\ny\"\n",
     std::nullopt,
     ',',
     {{"a", "b"}, {"say \"5\"", "x\r\ny"}}},
    {"EmptyFieldsAndTrailingDelimiter",
     "a,b,c\n,,\n1,,\n",
     std::nullopt,
     ',',
     {{"a", "b", "c"}, {"", "", ""}, {"1", "", ""}}},
    {"BlankLinesAreNoRecords", "a\n\n\r\n1\n\n", std::nullopt, ',', {{"a"}, {"1"}}},
    {"OldMacLineEnds", "a,b\r1,2\r", std::nullopt, ',', {{"a", "b"}, {"1", "2"}}},
    {"NoFinalLineEnd", "a,b\n1,2", std::nullopt, ',', {{"a", "b"}, {"1", "2"}}},
    {"QuoteInsideUnquotedFieldIsKept",
     "a,b\n5\"0,x\n",
     std::nullopt,
     ',',
     {{"a", "b"}, {"5\"0", "x"}}},
    {"TextAfterClosingQuoteIsKept",
     "a,b\n\"5\"0,x\n",
     std::nullopt,
     ',',
     {{"a", "b"}, {"50", "x"}}},
    {"BlanksAroundFieldsKept", "a,b\n 5 , 6\n", std::nullopt, ',', {{"a", "b"}, {" 5 ", " 6"}}},
    {"Empty", "", std::nullopt, ',', {}},
};

class Reader : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(Reader, ReadsRecords) {
  const ReaderCase& row = GetParam();
  std::istringstream in(row.input);
  CsvReader reader(in, row.delimiterGiven);
  EXPECT_EQ(reader.Delimiter(), row.delimiter);
  EXPECT_EQ(ReadAll(reader), row.records);
}

INSTANTIATE_TEST_SUITE_P(Cases, Reader, ::testing::ValuesIn(kReaderCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(ReaderDialect, TellsLineEndAndByteOrderMarkOfTheHeader) {
  std::istringstream crlf("\xEF\xBB\xBFreading1;reading2\r\n");
  const CsvReader spreadsheet(crlf, std::nullopt);
  EXPECT_TRUE(spreadsheet.HadByteOrderMark());
  EXPECT_EQ(spreadsheet.LineEnd(), "\r\n");
  std::istringstream lf("reading1,reading2\n");
  const CsvReader script(lf, std::nullopt);
  EXPECT_FALSE(script.HadByteOrderMark());
  EXPECT_EQ(script.LineEnd(), "\n");
}

TEST(ReaderEnd, UnterminatedQuoteIsMarkedOnItsRecord) {
  std::istringstream in("a,b\n1,\"2\n3,4\n");
  CsvReader reader(in, std::nullopt);
  CsvRecord record;
  ASSERT_TRUE(reader.Next(record));
  EXPECT_FALSE(record.unterminatedQuote);
  ASSERT_TRUE(reader.Next(record));
  EXPECT_TRUE(record.unterminatedQuote);
  EXPECT_EQ(record.fields, (std::vector<std::string>{"1", "2\n3,4\n"}));
  EXPECT_FALSE(reader.Next(record));
}

// Fields and quotes that straddle the reader's blocks come out whole.
TEST(ReaderBlocks, FieldsAcrossBlockBoundariesAreWhole) {
  const std::string longText(70000, 'x');
  std::string input = "a,b\n";
  std::vector<std::vector<std::string>> expected = {{"a", "b"}};
  for (int row = 0; row < 3000; ++row) {
    const std::string number = std::to_string(row);
    input += "\"" + number + "\"\",\r\n\"," + number + "\r\n";
    expected.push_back({number + "\",\r\n", number});
  }
  input += "\"" + longText + "\"\"\",end\n";
  expected.push_back({longText + "\"", "end"});
  std::istringstream in(input);
  CsvReader reader(in, std::nullopt);
  EXPECT_EQ(ReadAll(reader), expected);
}

}  // namespace
}  // namespace orbelin::cli
