// The verdict and the working from the command line. Every case judged through the arguments
// and through a batch gives the core's headline, reasons and source: a face at the published
// minimum and a hundredth either side, a spread at a limit of the user's and a hundredth over,
// engines with nothing published, the user's own limits in another unit, a result too large to
// judge. Then the user's limits in a batch's cells, the exit codes of --fail-on-verdict and what
// a failed calculation leaves out.

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/concat.h"
#include "cli/formats/csv.h"
#include "cli/formats/json.h"
#include "core/calculation/calculation.h"
#include "core/report/working.h"
#include "core/verdict/verdict.h"
#include "tests/cli/companion_run.h"

namespace orbelin::cli {
namespace {

using test::RunCompanion;

constexpr int kNone = 0;  // no engine picked
constexpr int k12A7682 = 1;
constexpr int k12A8385 = 2;    // 85 PSI published
constexpr int k13BNT8992 = 7;  // 589 kPa and 147 kPa published
constexpr int kPsi = 1;
constexpr int kKpa = 2;

// Numbers as --engine and --unit take them; readings and limits with the decimal comma, at the
// default 250 rpm and 300 m.
struct VerdictCase {
  const char* name;
  std::array<std::string, 3> readings;
  int engine;
  int unit;
  std::string minimum;  // the user's limits, empty for none
  std::string spread;
  core::Standing standing;  // what the case is there to show
};

void PrintTo(const VerdictCase& row, std::ostream* out) {
  *out << row.name;
}

// 80,23 PSI on a 12A 83-85 comes out at 85,00 PSI, 80,22 at 84,99 and 80,24 at 85,01;
// 90 95 100 come out at 95,35 100,65 105,94, a spread of 10,59; 118 121 119 on a 13B N/T 89-92
// at 858,6 880,46 865,91 kPa.
const VerdictCase kVerdictCases[] = {
    {"FaceAtThePublishedMinimumFails",
     {"80,23", "84", "86"},
     k12A8385,
     kPsi,
     "",
     "",
     core::Standing::Fail},
    {"FaceHundredthBelowThePublishedMinimumFails",
     {"84", "80,22", "86"},
     k12A8385,
     kPsi,
     "",
     "",
     core::Standing::Fail},
    {"FaceHundredthAboveThePublishedMinimumPasses",
     {"84", "86", "80,24"},
     k12A8385,
     kPsi,
     "",
     "",
     core::Standing::Pass},
    {"PublishedMinimumJudgedInItsUnitWhateverTheResultsUnit",
     {"80,23", "84", "86"},
     k12A8385,
     kKpa,
     "",
     "",
     core::Standing::Fail},
    {"PublishedMinimumAndSpread",
     {"118", "121", "119"},
     k13BNT8992,
     kPsi,
     "",
     "",
     core::Standing::Pass},
    {"SpreadAtTheUsersLimitPasses",
     {"90", "95", "100"},
     k12A8385,
     kPsi,
     "",
     "10,59",
     core::Standing::Pass},
    {"SpreadHundredthOverTheUsersLimitFails",
     {"90", "95", "100"},
     k12A8385,
     kPsi,
     "",
     "10,58",
     core::Standing::Fail},
    {"UsersMinimumTakesThePlaceOfThePublished",
     {"80,23", "84", "86"},
     k12A8385,
     kPsi,
     "80",
     "",
     core::Standing::Pass},
    {"UsersMinimumInKpaAtAResultFails",
     {"118", "121", "119"},
     k13BNT8992,
     kKpa,
     "858,6",
     "",
     core::Standing::Fail},
    {"UsersMinimumInKpaHundredthBelowAResultPasses",
     {"118", "121", "119"},
     k13BNT8992,
     kKpa,
     "858,59",
     "30",
     core::Standing::Pass},
    {"EngineWithNothingPublished",
     {"90", "95", "100"},
     k12A7682,
     kPsi,
     "",
     "",
     core::Standing::NoPublishedLimit},
    {"NoEnginePicked", {"90", "95", "100"}, kNone, kKpa, "", "", core::Standing::NoPublishedLimit},
    {"UsersLimitsWhereNothingWasPublished",
     {"90", "95", "100"},
     k12A7682,
     kPsi,
     "95,35",
     "20",
     core::Standing::Fail},
    {"ResultTooLargeToJudge",
     {"1E20", "95", "100"},
     k12A8385,
     kPsi,
     "",
     "",
     core::Standing::NotJudged},
};

struct CoreAnswer {
  core::CalculationOutcome outcome;
  core::Verdict verdict;
};

CoreAnswer ThroughTheCore(const VerdictCase& test) {
  core::CalculationInputs inputs;
  inputs.readings = {test.readings[0], test.readings[1], test.readings[2]};
  inputs.engine = test.engine - 1;
  inputs.pressureUnit = test.unit - 1;
  inputs.separator = ',';
  CoreAnswer answer;
  answer.outcome = core::Calculate(inputs);
  std::optional<core::Limits> user;
  if (!test.minimum.empty() || !test.spread.empty()) {
    user = core::UserLimits(test.minimum, test.spread, inputs.pressureUnit, ',');
  }
  answer.verdict = core::Judge(answer.outcome.state, inputs.engine, inputs.pressureUnit, ',', user);
  return answer;
}

std::string JoinedReasons(const core::Verdict& verdict) {
  std::string joined;
  for (const std::string& reason : verdict.reasons) {
    joined += Concat({joined.empty() ? "" : "; ", reason});
  }
  return joined;
}

std::vector<std::string> Arguments(const VerdictCase& test) {
  std::vector<std::string> arguments = {"--unit", std::to_string(test.unit)};
  if (test.engine != kNone) arguments.push_back(Concat({"--engine=", std::to_string(test.engine)}));
  if (!test.minimum.empty()) arguments.push_back(Concat({"--min=", test.minimum}));
  if (!test.spread.empty()) arguments.insert(arguments.end(), {"--max-spread", test.spread});
  arguments.insert(arguments.end(), test.readings.begin(), test.readings.end());
  return arguments;
}

class VerdictCases : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(VerdictCases, FromArgumentsAsTheCoreJudges) {
  const VerdictCase& test = GetParam();
  const CoreAnswer core = ThroughTheCore(test);
  ASSERT_FALSE(core.outcome.Failed());
  EXPECT_EQ(core.verdict.standing, test.standing);
  const auto& results = core.outcome.results;
  const std::string resultLine = Concat({results[0], " ", results[1], " ", results[2], "\n"});
  std::string verdictLine = core.verdict.headline;
  if (!core.verdict.reasons.empty()) verdictLine += Concat({"; ", JoinedReasons(core.verdict)});
  if (!core.verdict.source.empty()) verdictLine += Concat({" (", core.verdict.source, ")"});

  std::vector<std::string> arguments = Arguments(test);
  arguments.push_back("--fail-on-verdict");
  const auto run = RunCompanion(arguments);
  EXPECT_EQ(run.exitCode, test.standing == core::Standing::Fail ? 3 : 0);
  EXPECT_EQ(run.out, Concat({resultLine, verdictLine, "\n"}));
  EXPECT_EQ(run.err, "");

  arguments.back() = "--json";
  if (test.minimum.empty() && test.spread.empty()) arguments.push_back("--verdict");
  std::string json = "{";
  for (std::size_t face = 0; face < 3; ++face) {
    json += Concat({face > 0 ? "," : "", "\"result", std::to_string(face + 1), "\":"});
    AppendJsonString(json, results[face]);
  }
  json += ",\"verdict\":";
  AppendJsonString(json, core.verdict.headline);
  json += ",\"reasons\":";
  AppendJsonStrings(json, core.verdict.reasons);
  json += ",\"source\":";
  if (core.verdict.source.empty()) {
    json += "null";
  } else {
    AppendJsonString(json, core.verdict.source);
  }
  const auto jsonRun = RunCompanion(arguments);
  EXPECT_EQ(jsonRun.exitCode, 0);
  EXPECT_EQ(jsonRun.out, json + "}\n");
}

INSTANTIATE_TEST_SUITE_P(Cases, VerdictCases, ::testing::ValuesIn(kVerdictCases),
                         [](const auto& param) { return std::string(param.param.name); });

CsvRecord NextRecord(CsvReader& reader) {
  CsvRecord record;
  EXPECT_TRUE(reader.Next(record));
  return record;
}

// Every case a row of one batch, with the user's limits in its cells, and a row that cannot be
// calculated: the verdict and reasons columns hold what the core gives, the failed row none.
TEST(VerdictBatch, RowsAreJudgedAsTheCoreJudges) {
  std::string csv = "reading1;reading2;reading3;engine;pressure_unit;min;max_spread\r\n";
  for (const VerdictCase& test : kVerdictCases) {
    csv += Concat({test.readings[0], ";", test.readings[1], ";", test.readings[2], ";",
                   test.engine == kNone ? "" : std::to_string(test.engine), ";",
                   std::to_string(test.unit), ";", test.minimum, ";", test.spread, "\r\n"});
  }
  const std::string failing = "5;x;7;2;1;;\r\n";
  for (const bool withFailedRow : {false, true}) {
    SCOPED_TRACE(withFailedRow ? "with a failed row" : "every row calculated");
    const auto run =
        RunCompanion({"--batch", "--fail-on-verdict"}, withFailedRow ? csv + failing : csv, '.');
    // A row without results outranks the failed verdicts; both are counted.
    EXPECT_EQ(run.exitCode, withFailedRow ? 1 : 3);
    const std::string verdicts =
        "orbelin-cli: 6 of " + std::to_string(std::size(kVerdictCases) + (withFailedRow ? 1 : 0)) +
        " rows failed their verdict (the first is row 2); see the verdict column\n";
    EXPECT_EQ(run.err, withFailedRow ? "orbelin-cli: 1 of 15 rows failed (the first is row 16); "
                                       "see the error column\n" +
                                           verdicts
                                     : verdicts);
    std::istringstream written(run.out);
    CsvReader reader(written, std::nullopt);
    EXPECT_EQ(NextRecord(reader).fields,
              (std::vector<std::string>{"reading1", "reading2", "reading3", "engine",
                                        "pressure_unit", "min", "max_spread", "result1", "result2",
                                        "result3", "error", "verdict", "reasons"}));
    for (const VerdictCase& test : kVerdictCases) {
      SCOPED_TRACE(test.name);
      const CoreAnswer core = ThroughTheCore(test);
      const CsvRecord row = NextRecord(reader);
      ASSERT_EQ(row.fields.size(), 13u);
      EXPECT_EQ(row.fields[7], core.outcome.results[0]);
      EXPECT_EQ(row.fields[10], "");
      EXPECT_EQ(row.fields[11], core.verdict.headline);
      EXPECT_EQ(row.fields[12], JoinedReasons(core.verdict));
    }
    if (withFailedRow) {
      EXPECT_EQ(NextRecord(reader).fields,
                (std::vector<std::string>{"5", "x", "7", "2", "1", "", "", "", "", "",
                                          "'x' is not a valid floating point value.", "", ""}));
    }
    CsvRecord end;
    EXPECT_FALSE(reader.Next(end));
  }
}

// The options give every row its limits; a row's own cell takes the place of the option's, a
// blank one does not. A cell that is no figure fails its row alone; an option that is none
// stops the batch before anything is written.
TEST(VerdictBatch, UsersLimitsFromCellsAndOptions) {
  const std::string input =
      "reading1,reading2,reading3,Max Spread,MIN\n"
      "90,95,100,,\n"
      "90,95,100,11,\n"
      "90,95,100, ,95.36\n"
      "90,95,100,10.591,\n";
  const auto run = RunCompanion({"-b", "-e2", "--max-spread=10.58"}, input);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out,
            "reading1,reading2,reading3,Max Spread,MIN,result1,result2,result3,error,verdict,"
            "reasons\n"
            "90,95,100,,,95.35,100.65,105.94,,fail: spread over the limit: overhaul,"
            "\"spread 10.59 PSI, over the limit 10.58\"\n"
            "90,95,100,11,,95.35,100.65,105.94,,pass,\"spread 10.59 PSI, within the limit 11.00\"\n"
            "90,95,100, ,95.36,95.35,100.65,105.94,,fail: at the minimum or less: overhaul,"
            "\"face 1: 95.35 PSI, 0.01 below the minimum 95.36; face 2: 100.65 PSI, 5.29 above "
            "the minimum 95.36; face 3: 105.94 PSI, 10.58 above the minimum 95.36; spread 10.59 "
            "PSI, over the limit 10.58\"\n"
            "90,95,100,10.591,,,,,max_spread: '10.591' is not a valid floating point value (a "
            "figure with at most two decimals after '.'),,\n");
  EXPECT_EQ(run.err,
            "orbelin-cli: 1 of 4 rows failed (the first is row 5); see the error column\n");

  const auto refused = RunCompanion({"-b", "--min=95,36"}, input);
  EXPECT_EQ(refused.exitCode, 2);
  EXPECT_EQ(refused.out, "");
  EXPECT_EQ(refused.err,
            "orbelin-cli: --min: '95,36' is not a valid floating point value (a figure with at "
            "most two decimals after '.')\nTry 'orbelin-cli --help' for more information.\n");
}

TEST(VerdictBatch, JsonLinesGiveTheReasonsAsAnArrayAndNullWithoutResults) {
  const auto run = RunCompanion({"--batch", "--json", "--verdict", "-e", "12A 83-85"},
                                "reading1;reading2;reading3\n80,24;84;86\n;84;86\n");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out,
            "{\"reading1\":\"80,24\",\"reading2\":\"84\",\"reading3\":\"86\",\"result1\":\"85,01\","
            "\"result2\":\"88,99\",\"result3\":\"91,11\",\"error\":null,\"verdict\":\"pass\","
            "\"reasons\":[\"face 1: 85,01 PSI, 0,01 above the minimum 85,00\",\"face 2: 88,99 PSI, "
            "3,99 above the minimum 85,00\",\"face 3: 91,11 PSI, 6,11 above the minimum 85,00\"]}\n"
            "{\"reading1\":\"\",\"reading2\":\"84\",\"reading3\":\"86\",\"result1\":null,"
            "\"result2\":null,\"result3\":null,\"error\":\"'' is not a valid floating point "
            "value.\",\"verdict\":null,\"reasons\":null}\n");
}

// Without the verdict, its columns are the user's like any other: the batch comes back as it
// did before the verdict was there, and a header may name them twice.
TEST(VerdictBatch, WithoutTheVerdictItsColumnsAreKeptAsTheyAre) {
  const std::string input =
      "reading1,reading2,reading3,min,verdict,reasons,min\n"
      "80.23,84,86,90,old,old,x\n";
  const auto run = RunCompanion({"--batch", "-e2"}, input);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out,
            "reading1,reading2,reading3,min,verdict,reasons,min,result1,result2,result3,error\n"
            "80.23,84,86,90,old,old,x,85,88.99,91.11,\n");
  const auto judged = RunCompanion({"--batch", "-e2", "--verdict"}, input);
  EXPECT_EQ(judged.exitCode, 2);
  EXPECT_EQ(judged.err,
            "orbelin-cli: the header names the column 'min' twice\n"
            "Try 'orbelin-cli --help' for more information.\n");
  const auto again =
      RunCompanion({"--batch", "-e2", "--verdict"},
                   "reading1,reading2,reading3,verdict,reasons\n80.23,84,86,old,old\n");
  EXPECT_EQ(again.out,
            "reading1,reading2,reading3,verdict,reasons,result1,result2,result3,error\n"
            "80.23,84,86,fail: at the minimum or less: overhaul,\"face 1: 85.00 PSI, at the "
            "minimum 85.00; face 2: 88.99 PSI, 3.99 above the minimum 85.00; face 3: 91.11 PSI, "
            "6.11 above the minimum 85.00\",85,88.99,91.11,\n");
}

TEST(VerdictBatch, FailedVerdictsGiveNoExitCodeUnlessAskedTo) {
  const std::string input = "reading1,reading2,reading3\n80.23,84,86\n";
  const auto run = RunCompanion({"--batch", "-e2", "--verdict"}, input);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "");
  const auto passing = RunCompanion({"--batch", "-e2", "--fail-on-verdict", "--min=80"}, input);
  EXPECT_EQ(passing.exitCode, 0);
  EXPECT_EQ(passing.err, "");
}

// The working of one calculation is the core's, a line each, after the results and the verdict.
TEST(Explain, PrintsTheCoresWorkingAfterTheResultsAndTheVerdict) {
  core::CalculationInputs inputs;
  inputs.readings = {"80,23", "84", "86"};
  inputs.engine = 1;
  inputs.pressureUnit = 2;
  inputs.rpm = "280";
  inputs.separator = ',';
  const core::CalculationOutcome outcome = core::Calculate(inputs);
  std::string working;
  std::string workingJson;
  const std::vector<std::string> lines = core::WorkingLines(inputs, outcome);
  ASSERT_EQ(lines.size(), 6u);
  for (const std::string& line : lines) working += Concat({line, "\n"});
  AppendJsonStrings(workingJson, lines);
  const std::string results =
      Concat({outcome.results[0], " ", outcome.results[1], " ", outcome.results[2], "\n"});

  const auto run = RunCompanion({"--explain", "80,23", "84", "86", "-e2", "-uBar", "-r280"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, results + working);
  const auto judged =
      RunCompanion({"--explain", "--verdict", "80,23", "84", "86", "-e2", "-uBar", "-r280"});
  const core::Verdict verdict = core::Judge(outcome.state, 1, 2, ',');
  EXPECT_EQ(judged.out, Concat({results, verdict.headline, "; ", JoinedReasons(verdict), " (",
                                verdict.source, ")\n", working}));
  const auto json = RunCompanion({"--explain", "-j", "80,23", "84", "86", "-e2", "-uBar", "-r280"});
  std::string expected = "{";
  for (std::size_t face = 0; face < 3; ++face) {
    expected += Concat({face > 0 ? "," : "", "\"result", std::to_string(face + 1), "\":"});
    AppendJsonString(expected, outcome.results[face]);
  }
  EXPECT_EQ(json.out, Concat({expected, ",\"working\":", workingJson, "}\n"}));
}

// A calculation that fails has no verdict and no working: the window's message alone, exit 1,
// even when a verdict would be asked to fail.
TEST(VerdictCommandLine, FailedCalculationGivesItsMessageAlone) {
  for (const auto& options : std::vector<std::vector<std::string>>{
           {"--verdict"}, {"--fail-on-verdict", "--explain"}, {"--min=90", "-j", "--explain"}}) {
    std::vector<std::string> arguments = {"-e2", "80,23", "1E400", "86"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    const auto run = RunCompanion(arguments);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "Floating point overflow.\n");
  }
}

struct CommandCase {
  const char* name;
  std::vector<std::string> arguments;
  int exitCode;
  std::string out;
  std::string err;
};

void PrintTo(const CommandCase& row, std::ostream* out) {
  *out << row.name;
}

const CommandCase kCommandCases[] = {
    {"NoPublishedLimitIsTheHeadlineAlone",
     {"--verdict", "5", "6", "7"},
     0,
     "5,3 6,36 7,42\nno published limit\n",
     ""},
    // An empty limit on the command line is a script's unset variable, not "no limit".
    {"EmptyLimitsAreRefused",
     {"--min=", "--max-spread", "", "5", "6", "7"},
     2,
     "",
     "orbelin-cli: option '--min' was given an empty value\n" + test::kUsageHint},
    {"FailedVerdictWithoutFailOnVerdictExitsZero",
     {"-e2", "--max-spread=0,5", "5", "6", "7"},
     0,
     "5,3 6,36 7,42\nfail: spread over the limit: overhaul; spread 2,12 PSI, over the limit "
     "0,50 (your limits)\n",
     ""},
    {"PrefixesOfTheLaterOptions",
     {"--verd", "--fa", "-e2", "80,23", "84", "86"},
     3,
     "85 88,99 91,11\nfail: at the minimum or less: overhaul; face 1: 85,00 PSI, at the minimum "
     "85,00; face 2: 88,99 PSI, 3,99 above the minimum 85,00; face 3: 91,11 PSI, 6,11 above the "
     "minimum 85,00 (1985 workshop manual as quoted by an owner (85 psi minimum at 250 rpm))\n",
     ""},
    {"PrefixOfTwoLaterOptionsIsAmbiguous",
     {"--m", "5", "6", "7"},
     2,
     "",
     "orbelin-cli: option '--m' is ambiguous; possibilities: '--min' '--max-spread'\n" +
         test::kUsageHint},
    {"LimitWithTheOtherSeparator",
     {"--min=85.5", "5", "6", "7"},
     2,
     "",
     "orbelin-cli: --min: '85.5' is not a valid floating point value (a figure with at most two "
     "decimals after ',')\n" +
         test::kUsageHint},
    {"LimitWithThreeDecimals",
     {"-s.", "--max-spread", "1.234", "5", "6", "7"},
     2,
     "",
     "orbelin-cli: --max-spread: '1.234' is not a valid floating point value (a figure with at "
     "most two decimals after '.')\n" +
         test::kUsageHint},
    // The command line is refused before anything is calculated.
    {"RefusedLimitBeforeAFailedCalculation",
     {"--min", "x", "1E400", "6", "7"},
     2,
     "",
     "orbelin-cli: --min: 'x' is not a valid floating point value (a figure with at most two "
     "decimals after ',')\n" +
         test::kUsageHint},
    {"ExplainIsForOneCalculation",
     {"--batch", "--explain"},
     2,
     "",
     "orbelin-cli: --explain applies to one calculation, not to --batch\n" + test::kUsageHint},
    {"LimitsMissingTheirValue",
     {"5", "6", "7", "--max-spread"},
     2,
     "",
     "orbelin-cli: option '--max-spread' needs a value\n" + test::kUsageHint},
    {"FailOnVerdictTakesNoValue",
     {"--fail-on-verdict=yes", "5", "6", "7"},
     2,
     "",
     "orbelin-cli: option '--fail-on-verdict' takes no value\n" + test::kUsageHint},
};

class VerdictCommandLine : public ::testing::TestWithParam<CommandCase> {};

TEST_P(VerdictCommandLine, GivesItsOutputAndExitCode) {
  const CommandCase& row = GetParam();
  const auto run = RunCompanion(row.arguments);
  EXPECT_EQ(run.exitCode, row.exitCode);
  EXPECT_EQ(run.out, row.out);
  EXPECT_EQ(run.err, row.err);
}

INSTANTIATE_TEST_SUITE_P(Cases, VerdictCommandLine, ::testing::ValuesIn(kCommandCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(VerdictHelp, SaysWhatTheVerdictIsAndIsNotAndEveryExitCode) {
  const auto help = RunCompanion({"--help"});
  for (const char* text :
       {"--verdict", "--min=FIGURE", "--max-spread=FIGURE", "--fail-on-verdict", "--explain",
        "min and max_spread", "it is not a diagnosis", "\"no published limit\"",
        "3 with --fail-on-verdict", "2 comes before 1, and 1 before 3"}) {
    EXPECT_NE(help.out.find(text), std::string::npos) << text;
  }
}

}  // namespace
}  // namespace orbelin::cli
