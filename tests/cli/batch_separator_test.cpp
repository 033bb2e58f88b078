// The decimal separator of a comma-delimited batch comes from its own number cells, so that a
// spreadsheet's "Save as CSV" in a decimal-comma setting (the comma between fields, numbers
// like "100,5" in quotes) is read as it is and written back with the same separator.

#include <gtest/gtest.h>

#include <algorithm>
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
    // "1,250" may be a thousand two hundred and fifty with a thousands separator: with nothing
    // in the batch to say which, it is no silent choice.
    {"EitherWayWithNothingToSettleItIsAUsageError",
     {"--batch"},
     "reading1,reading2,reading3,altitude\n5,6,7,\"1,250\"\n",
     2,
     "",
     "orbelin-cli: row 2, column 'altitude': '1,250' may be 1250 with a thousands separator or a "
     "number with the decimal comma, and no number in the batch says which; give --separator=, "
     "for a batch with the decimal comma, --separator=. for one with the point\n" +
         test::kUsageHint},
    {"EitherWayInASemicolonFileIsAUsageErrorToo",
     {"--batch"},
     "reading1;reading2;reading3;altitude\n5;6;7;1.250\n",
     2,
     "",
     "orbelin-cli: row 2, column 'altitude': '1.250' may be 1250 with a thousands separator or a "
     "number with the decimal point, and no number in the batch says which; give --separator=, "
     "for a batch with the decimal comma, --separator=. for one with the point\n" +
         test::kUsageHint},
    // Once the batch's own numbers settle the separator, the other one groups thousands.
    {"FilesCommaGroupsWithThePoint",
     {"--batch"},
     "reading1,reading2,reading3,altitude\n\"5,5\",6,7,1.250\n",
     0,
     "reading1,reading2,reading3,altitude,result1,result2,result3,error\n"
     "\"5,5\",6,7,1.250,\"6,67\",\"7,28\",\"8,49\",\n",
     ""},
    {"FilesPointGroupsWithTheComma",
     {"--batch"},
     "reading1,reading2,reading3,altitude\n5.5,6,7,\"1,250\"\n",
     0,
     "reading1,reading2,reading3,altitude,result1,result2,result3,error\n"
     "5.5,6,7,\"1,250\",6.67,7.28,8.49,\n",
     ""},
    {"SemicolonFilesCommaGroupsWithThePoint",
     {"--batch"},
     "reading1;reading2;reading3;altitude\n5,5;6;7;1.250\n",
     0,
     "reading1;reading2;reading3;altitude;result1;result2;result3;error\n"
     "5,5;6;7;1.250;6,67;7,28;8,49;\n",
     ""},
    // Thousands and a fraction after the other separator settle it by themselves.
    {"GroupedWithAFractionSettlesIt",
     {"--batch"},
     "reading1,reading2,reading3,altitude\n5,6,7,\"1.250,5\"\n",
     0,
     "reading1,reading2,reading3,altitude,result1,result2,result3,error\n"
     "5,6,7,\"1.250,5\",\"6,07\",\"7,28\",\"8,49\",\n",
     ""},
    {"SeparatorOptionSettlesEitherWay",
     {"--batch", "--separator=,"},
     "reading1,reading2,reading3,altitude\n5,6,7,1.250\n",
     0,
     "reading1,reading2,reading3,altitude,result1,result2,result3,error\n"
     "5,6,7,1.250,\"6,07\",\"7,28\",\"8,49\",\n",
     ""},
    // Not a number with thousands separators: the core refuses it in its row.
    {"BadGroupingIsTheRowsFailure",
     {"--batch"},
     "reading1,reading2,reading3,altitude\n\"5,5\",6,7,1.25.0\n",
     1,
     "reading1,reading2,reading3,altitude,result1,result2,result3,error\n"
     "\"5,5\",6,7,1.25.0,,,,'1.25.0' is not a valid floating point value.\n",
     "orbelin-cli: 1 of 1 rows failed (the first is row 2); see the error column\n"},
    {"TabFilesFollowTheirNumbers",
     {"--batch"},
     "reading1\treading2\treading3\n5,5\t6\t7\n",
     0,
     "reading1\treading2\treading3\tresult1\tresult2\tresult3\terror\n5,5\t6\t7\t5,83\t6,36\t7,"
     "42\t\n",
     ""},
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

// A batch whose numbers settle nothing (whole numbers alone) is read and written with the
// user's separator, the comma's results in quotes, so that the sheet reopens them as numbers.
TEST(BatchSeparatorOfTheUser, SettlesABatchOfWholeNumbers) {
  struct UserCase {
    std::string input;
    char user;
    std::string results;
  };
  const UserCase cases[] = {
      {"reading1,reading2,reading3\n5,6,7\n", ',', "\"5,3\",\"6,36\",\"7,42\","},
      {"reading1,reading2,reading3\n5,6,7\n", '.', "5.3,6.36,7.42,"},
      {"reading1\treading2\treading3\n5\t6\t7\n", ',', "5,3\t6,36\t7,42\t"},
      // A ';' file keeps the decimal comma of the spreadsheets that write it.
      {"reading1;reading2;reading3\n5;6;7\n", '.', "5,3;6,36;7,42;"},
  };
  for (const UserCase& test : cases) {
    SCOPED_TRACE(test.input);
    const auto run = RunCompanion({"--batch"}, test.input, test.user);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.ends_with(Concat({test.results, "\n"}))) << run.out;
  }
}

// A cell read either way after the rows read with the header stops the batch at its row, after
// the rows before it.
TEST(BatchSeparatorLookAhead, EitherWayAfterTheFirstBlockStopsAtItsRow) {
  std::string input = "reading1,reading2,reading3,altitude\n";
  std::size_t rows = 0;
  for (; input.size() < 70000; ++rows) input += "5,6,7,0\n";
  const auto run = RunCompanion({"--batch"}, Concat({input, "5,6,7,\"2.500\"\n5,6,7,0\n"}), '.');
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_TRUE(run.out.ends_with("\n5,6,7,0,5.08,6.09,7.11,\n"));
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), static_cast<long>(rows + 1));
  EXPECT_TRUE(run.err.starts_with(Concat(
      {"orbelin-cli: row ", std::to_string(rows + 2), ", column 'altitude': '2.500' may be 2500"})))
      << run.err;
}

struct NumberCase {
  const char* cell;
  std::optional<char> separator;
  bool eitherWay;
};

TEST(DecimalSeparatorOfNumber, IsTheSeparatorANumberSettles) {
  const NumberCase cases[] = {
      {"100,5", ',', false},     {"100.5", '.', false},     {" -1,5E2 ", ',', false},
      {"+3.25e-1", '.', false},  {"0,125", ',', false},     {"1,2505", ',', false},
      {"1250,5", ',', false},    {"1,250E1", ',', false},   {"1250,000", ',', false},
      {"118", {}, false},        {"1,250", {}, true},       {"2.500", {}, true},
      {"-12.345", {}, true},     {" 1.250 ", {}, true},     {"1,2,3", {}, false},
      {"1.234,5", ',', false},   {"12.345,5", ',', false},  {"1,234,567.25", '.', false},
      {"1.250.000", ',', false}, {"1,250,000", '.', false}, {"1.250.00", {}, false},
      {"1234.567,5", {}, false}, {"1.250,5E3", {}, false},  {"0.250.000", {}, false},
      {"1,", {}, false},         {",5", {}, false},         {"5,5 turns", {}, false},
      {"1,5E", {}, false},       {"abc", {}, false},        {"", {}, false},
  };
  for (const NumberCase& test : cases) {
    SCOPED_TRACE(test.cell);
    EXPECT_EQ(DecimalSeparatorOfNumber(test.cell), test.separator);
    EXPECT_EQ(EitherWayNumber(test.cell), test.eitherWay);
  }
}

TEST(DecimalSeparatorOfNumber, ThousandsSeparatorsAroundTheDecimalOneAreTakenOut) {
  struct PlainCase {
    const char* cell;
    char decimal;
    const char* plain;  // nullptr: read as it is
  };
  const PlainCase cases[] = {
      {"1.250", ',', "1250"},
      {"1.250", '.', nullptr},
      {"1,250", '.', "1250"},
      {"-12.345,5", ',', "-12345,5"},
      {"12.345,5", '.', nullptr},
      {"1,234,567.25", '.', "1234567.25"},
      {" 1.250.000 ", ',', " 1250000 "},
      {"100,5", ',', nullptr},
      {"1.25", ',', nullptr},
      {"1.25.0", ',', nullptr},
      {"118", ',', nullptr},
  };
  for (const PlainCase& test : cases) {
    SCOPED_TRACE(test.cell);
    std::string plain = "left over";
    EXPECT_EQ(WithoutThousandsSeparators(test.cell, test.decimal, plain), test.plain != nullptr);
    if (test.plain != nullptr) {
      EXPECT_EQ(plain, test.plain);
    }
  }
}

}  // namespace
}  // namespace orbelin::cli
