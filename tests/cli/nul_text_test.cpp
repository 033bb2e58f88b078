// A text with a NUL byte in it is refused with all of it: the message, in the error cell or on
// standard error, keeps what comes after the NUL.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/cli/companion_run.h"

namespace orbelin::cli {
namespace {

using namespace std::string_literals;
using test::RunCompanion;

using NulCase = test::CompanionCase;

const NulCase kNulCases[] = {
    {"Reading", {"5\0x"s, "6", "7"}, "", 1, "", "'5\0x' is not a valid floating point value.\n"s},
    {"ReadingInABatch",
     {"--batch"},
     "reading1,reading2,reading3\n5\0x,6,7\n"s,
     1,
     "reading1,reading2,reading3,result1,result2,result3,error\n"
     "5\0x,6,7,,,,'5\0x' is not a valid floating point value.\n"s,
     "orbelin-cli: 1 of 1 rows failed (the first is row 2); see the error column\n"},
    {"ReadingInJsonLines",
     {"--batch", "--json"},
     "reading1,reading2,reading3\n5\0x,6,7\n"s,
     1,
     "{\"reading1\":\"5\\u0000x\",\"reading2\":\"6\",\"reading3\":\"7\",\"result1\":null,"
     "\"result2\":null,\"result3\":null,\"error\":\"'5\\u0000x' is not a valid floating point "
     "value.\"}\n",
     "orbelin-cli: 1 of 1 rows failed (the first is row 2); see the error column\n"},
    {"MinimumOption",
     {"--min=8\0x"s, "5", "6", "7"},
     "",
     2,
     "",
     "orbelin-cli: --min: '8\0x' is not a valid floating point value (a figure above zero with "
     "at most two decimals after ',')\n"s +
         test::kUsageHint},
    {"EngineOption",
     {"--engine=13\0B"s, "5", "6", "7"},
     "",
     2,
     "",
     "orbelin-cli: unknown engine '13\0B' (see --list-engines)\n"s + test::kUsageHint},
    {"EngineCell",
     {"--batch"},
     "reading1,reading2,reading3,engine\n5,6,7,13\0B\n"s,
     1,
     "reading1,reading2,reading3,engine,result1,result2,result3,error\n"
     "5,6,7,13\0B,,,,unknown engine '13\0B'\n"s,
     "orbelin-cli: 1 of 1 rows failed (the first is row 2); see the error column\n"},
};

class NulText : public ::testing::TestWithParam<NulCase> {};

TEST_P(NulText, IsKeptWholeInTheMessage) {
  const NulCase& test = GetParam();
  const auto run = RunCompanion(test.arguments, test.input, ',');
  EXPECT_EQ(run.exitCode, test.exitCode);
  EXPECT_EQ(run.out, test.out);
  EXPECT_EQ(run.err, test.err);
}

INSTANTIATE_TEST_SUITE_P(Cases, NulText, ::testing::ValuesIn(kNulCases),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace orbelin::cli
