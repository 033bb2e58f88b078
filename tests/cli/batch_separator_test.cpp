// The decimal separator of a comma-delimited batch comes from its own number cells, so that a
// spreadsheet's "Save as CSV" in a decimal-comma setting (the comma between fields, numbers
// like "100,5" in quotes) is read as it is and written back with the same separator.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/batch/decimal_separator.h"
#include "cli/concat.h"
#include "tests/cli/companion_run.h"

namespace orbelin::cli {
namespace {

using test::RunCompanion;

using SeparatorCase = test::CompanionCase;

const SeparatorCase kSeparatorCases[] = {
    // Results with the decimal comma are quoted in a comma-delimited file, as the spreadsheet
    // wrote its own numbers.
    {"QuotedDecimalCommaSettlesTheComma",
     {"--batch"},
     "reading1,reading2,reading3\n5,6,7\n\"5,5\",6,7\n",
     0,
     "reading1,reading2,reading3,result1,result2,result3,error\n"
     "5,6,7,\"5,3\",\"6,36\",\"7,42\",\n"
     "\"5,5\",6,7,\"5,83\",\"6,36\",\"7,42\",\n",
     ""},
    {"DecimalPointSettlesThePoint",
     {"--batch"},
     "reading1,reading2,reading3\n5,6,7\n5.5,6,7\n",
     0,
     "reading1,reading2,reading3,result1,result2,result3,error\n"
     "5,6,7,5.3,6.36,7.42,\n"
     "5.5,6,7,5.83,6.36,7.42,\n",
     ""},
    {"WholeNumbersLeaveThePoint",
     {"--batch"},
     "reading1,reading2,reading3\n5,6,7\n",
     0,
     "reading1,reading2,reading3,result1,result2,result3,error\n5,6,7,5.3,6.36,7.42,\n",
     ""},
    {"BothAreAUsageError",
     {"--batch"},
     "reading1,reading2,reading3\n5.5,6,7\n\n\"5,5\",6,7\n",
     2,
     "",
     "orbelin-cli: the batch has numbers with the decimal comma (row 4: '5,5') and with the "
     "decimal point (row 2: '5.5'); give --separator=, or --separator=. to say which it uses\n" +
         test::kUsageHint},
    {"SeparatorOptionSettlesBoth",
     {"--batch", "--separator=,"},
     "reading1,reading2,reading3\n5.5,6,7\n\"5,5\",6,7\n",
     1,
     "reading1,reading2,reading3,result1,result2,result3,error\n"
     "5.5,6,7,,,,'5.5' is not a valid floating point value.\n"
     "\"5,5\",6,7,\"5,83\",\"6,36\",\"7,42\",\n",
     "orbelin-cli: 1 of 2 rows failed (the first is row 2); see the error column\n"},
    // "1,250" may be a thousand two hundred and fifty with a thousands separator.
    {"ThreeDigitsAfterTheCommaSettleNothing",
     {"--batch"},
     "reading1,reading2,reading3,altitude\n5,6,7,\"1,250\"\n",
     1,
     "reading1,reading2,reading3,altitude,result1,result2,result3,error\n"
     "5,6,7,\"1,250\",,,,\"'1,250' is not a valid floating point value.\"\n",
     "orbelin-cli: 1 of 1 rows failed (the first is row 2); see the error column\n"},
    {"TextColumnsSettleNothing",
     {"--batch"},
     "reading1,reading2,reading3,notes\n5.5,6,7,\"3,5 turns\"\n5,6,7,\"3,5\"\n",
     0,
     "reading1,reading2,reading3,notes,result1,result2,result3,error\n"
     "5.5,6,7,\"3,5 turns\",5.83,6.36,7.42,\n"
     "5,6,7,\"3,5\",5.3,6.36,7.42,\n",
     ""},
    {"SpeedAndAltitudeSettleIt",
     {"--batch"},
     "reading1,reading2,reading3,rpm,altitude\n5,6,7,250,\"300,5\"\n",
     0,
     "reading1,reading2,reading3,rpm,altitude,result1,result2,result3,error\n"
     "5,6,7,250,\"300,5\",\"5,3\",\"6,36\",\"7,42\",\n",
     ""},
    // A batch written by the companion, read again.
    {"EarlierResultsSettleIt",
     {"--batch"},
     "reading1,reading2,reading3,result1,result2,result3,error\n5,6,7,\"5,3\",\"6,36\",\"7,42\",\n",
     0,
     "reading1,reading2,reading3,result1,result2,result3,error\n5,6,7,\"5,3\",\"6,36\",\"7,42\",\n",
     ""},
    {"JsonLines",
     {"--batch", "--json"},
     "reading1,reading2,reading3\n\"5,5\",6,7\n",
     0,
     "{\"reading1\":\"5,5\",\"reading2\":\"6\",\"reading3\":\"7\",\"result1\":\"5,83\","
     "\"result2\":\"6,36\",\"result3\":\"7,42\",\"error\":null}\n",
     ""},
    // Spreadsheets that separate fields with ';' do so because they write the decimal comma.
    {"SemicolonFilesKeepTheComma",
     {"--batch"},
     "reading1;reading2;reading3\n5.5;6;7\n",
     1,
     "reading1;reading2;reading3;result1;result2;result3;error\n"
     "5.5;6;7;;;;'5.5' is not a valid floating point value.\n",
     "orbelin-cli: 1 of 1 rows failed (the first is row 2); see the error column\n"},
};

class BatchSeparator : public ::testing::TestWithParam<SeparatorCase> {};

TEST_P(BatchSeparator, ComesFromTheFilesNumbers) {
  const SeparatorCase& row = GetParam();
  const auto run = RunCompanion(row.arguments, row.input, '.');
  EXPECT_EQ(run.exitCode, row.exitCode);
  EXPECT_EQ(run.out, row.out);
  EXPECT_EQ(run.err, row.err);
}

INSTANTIATE_TEST_SUITE_P(Cases, BatchSeparator, ::testing::ValuesIn(kSeparatorCases),
                         [](const auto& param) { return std::string(param.param.name); });

// Only the rows read with the header are looked at, so that the batch streams: a number with
// the other separator after them fails its own row.
TEST(BatchSeparatorLookAhead, EndsWithTheFirstBlock) {
  std::string input = "reading1,reading2,reading3\n";
  std::size_t rows = 0;
  for (; input.size() < 70000; ++rows) input += "5,6,7\n";
  const auto run = RunCompanion({"--batch"}, Concat({input, "\"5,5\",6,7\n"}), '.');
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(
      run.out.ends_with("\n\"5,5\",6,7,,,,\"'5,5' is not a valid floating point value.\"\n"));
  EXPECT_EQ(run.err, Concat({"orbelin-cli: 1 of ", std::to_string(rows + 1),
                             " rows failed (the first is row ", std::to_string(rows + 2),
                             "); see the error column\n"}));
}

struct NumberCase {
  const char* cell;
  std::optional<char> separator;
};

TEST(DecimalSeparatorOfNumber, IsTheSeparatorOfANumberWithAFraction) {
  const NumberCase cases[] = {
      {"100,5", ','},  {"100.5", '.'},    {" -1,5E2 ", ','}, {"+3.25e-1", '.'}, {"0,125", ','},
      {"1,2505", ','}, {"1250,5", ','},   {"1,250E1", ','},  {"118", {}},       {"1,250", {}},
      {"2.500", {}},   {"-12.345", {}},   {"1,2,3", {}},     {"1.234,5", {}},   {"1,", {}},
      {",5", {}},      {"5,5 turns", {}}, {"1,5E", {}},      {"abc", {}},       {"", {}},
  };
  for (const NumberCase& test : cases) {
    SCOPED_TRACE(test.cell);
    EXPECT_EQ(DecimalSeparatorOfNumber(test.cell), test.separator);
  }
}

}  // namespace
}  // namespace orbelin::cli
