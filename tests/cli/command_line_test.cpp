// The command line as a user types it: options in every spelling, the informational options,
// and every usage error with its exit code and one-line hint.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/cli/companion_run.h"

namespace orbelin::cli {
namespace {

using test::RunCompanion;

// Feeds command lines to RunCompanion and holds the exit code, standard output and standard error
// against what they must be. A row of kCommandCases goes through INSTANTIATE_TEST_SUITE_P into the
// CommandLine fixture, and the parameterized test compares all three exactly. Help, the engine
// list and a missing batch file have tests of their own, which look for fragments of the text. The
// runs share no state, since RunCompanion builds new streams for each call, so the order of the
// tests does not matter. The expected figures have a decimal comma because RunCompanion's default
// user separator is the comma.
struct CommandCase {
  // Becomes the last part of the GoogleTest name, so it must be unique in the table and hold no
  // spaces or punctuation.
  const char* name;
  // What follows the program's name on a command line; an empty list is the program run with no
  // arguments.
  std::vector<std::string> arguments;
  // In this table 0 is a run that worked, 1 a figure that could not be read or overflowed, and 2 a
  // usage error.
  int exitCode;
  std::string out;  // exact standard output
  std::string err;  // exact standard error
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CommandCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const CommandCase& row, std::ostream* out) {
  *out << row.name;
}

// Must stay above kCommandCases: variables here are initialized from top to bottom, and the table
// copies this text.
const std::string kStartUpResults = "5,3 6,36 7,42\n";  // 5 6 7, start-up state, comma
// Compared whole, so a changed space or line break fails both the --version and the --ver row. The
// literals are joined without separators, which is why the line breaks are written out.
const std::string kVersion =
    "orbelin-cli 1.1.0\n"
    "Limits of a batch:\n"
    "  a row (its line, with the line breaks of its quoted cells): at most 1 MiB (1048576 "
    "bytes)\n"
    "  rows, lines and columns: no limit but a row's size; each row is read,\n"
    "    calculated and written in turn\n"
    "  a ',' file's decimal separator: found from the rows in its first 64 KiB (65536 "
    "bytes)\n";

// Rows with exit code 2 expect empty output and end with kUsageHint; rows with exit code 1 give
// the message without program name or hint. Two rows can fix one meaning: -5 alone is read as an
// unknown option '5', while after -- it is a reading and gives -5,3. In -jba.csv the letter j is a
// flag and b takes the rest, a.csv, as its file. That name is relative, so the working directory
// of the tests must hold no a.csv.
const CommandCase kCommandCases[] = {
    // One calculation; the user's separator here is the comma.
    {"ReadmeExample",
     {"118", "121", "119", "--engine", "13B N/T 89-92", "--rpm", "250", "--altitude", "300",
      "--unit", "kPa"},
     0,
     "858,6 880,46 865,91\n",
     ""},
    {"StartUpState", {"5", "6", "7"}, 0, kStartUpResults, ""},
    {"OptionsAfterAndBetweenReadings",
     {"5", "-e1", "6", "--unit=psi", "7"},
     0,
     kStartUpResults,
     ""},
    {"EngineByNumberAndLabelAlike",
     {"118", "121", "119", "-e", "7", "-u", "2", "-r250", "-a", "300"},
     0,
     "858,6 880,46 865,91\n",
     ""},
    {"UniquePrefixOfALongOption",
     {"5", "6", "7", "--eng=13b ren 04-on", "--alt=0"},
     0,
     "5,13 6,16 7,19\n",
     ""},
    {"FeetThroughTheWindowsWholeMeters",
     {"-f", "-a", "984", "5", "6", "7"},
     0,
     kStartUpResults,
     ""},
    {"FeetWithoutAltitudeIsTheStartUpAltitude", {"--feet", "5", "6", "7"}, 0, kStartUpResults, ""},
    // Options that came later take no prefix that named an option before them.
    {"PrefixesOfTheFirstOptionsKeepTheirMeaning",
     {"--f", "--e", "7", "118", "121", "119", "--u=2"},
     0,
     "858,6 880,46 865,91\n",
     ""},
    {"VersionByItsShortestPrefix", {"--ver"}, 0, kVersion, ""},
    {"DoubleDashLetsAReadingStartWithMinus", {"--", "-5", "6", "7"}, 0, "-5,3 6,36 7,42\n", ""},
    {"OptionValueMayStartWithMinus", {"--rpm", "-50", "5", "6", "7"}, 0, "42,97 51,56 60,15\n", ""},
    {"SeparatorOverridesTheUsers", {"-s.", "5.5", "6", "7"}, 0, "5.83 6.36 7.42\n", ""},
    {"UsersSeparatorRefusesThePoint",
     {"5.5", "6", "7"},
     1,
     "",
     "'5.5' is not a valid floating point value.\n"},
    {"EmptyReadingIsTheWindowsMessage",
     {"", "6", "7"},
     1,
     "",
     "'' is not a valid floating point value.\n"},
    {"BadSpeedIsTheWindowsMessage",
     {"--rpm", "2,,5", "5", "6", "7"},
     1,
     "",
     "'2,,5' is not a valid floating point value.\n"},
    {"OverflowIsTheWindowsMessage", {"1E400", "6", "7"}, 1, "", "Floating point overflow.\n"},
    {"FeetThatAreNoNumber",
     {"-f", "-a", "1,,0", "5", "6", "7"},
     1,
     "",
     "'1,,0' is not a valid floating point value.\n"},
    {"Json",
     {"-j", "5", "6", "7", "-u", "3"},
     0,
     "{\"result1\":\"0,37\",\"result2\":\"0,44\",\"result3\":\"0,51\"}\n",
     ""},
    // The version, and the limits of a batch.
    {"Version", {"--version"}, 0, kVersion, ""},
    {"UnknownOptionStopsEvenVersion",
     {"5", "--bogus", "-V"},
     2,
     "",
     "orbelin-cli: unrecognized option '--bogus'\n" + test::kUsageHint},
    {"UnitList", {"--list-units"}, 0, " 1  PSI\n 2  kPa\n 3  Bar\n 4  Kg/cm2\n", ""},
    // The lists read nothing, so an operand given with them is no silent no-op.
    {"EngineListWithOperands",
     {"--list-engines", "1", "2", "3"},
     2,
     "",
     "orbelin-cli: --list-engines takes no operands (got '1')\n" + test::kUsageHint},
    {"UnitListAfterReadings",
     {"5", "6", "7", "--list-units"},
     2,
     "",
     "orbelin-cli: --list-units takes no operands (got '5')\n" + test::kUsageHint},
    // Usage errors: exit code 2, the reason and the hint on standard error, nothing on output.
    {"NoReadings", {}, 2, "", "orbelin-cli: expected three readings, got 0\n" + test::kUsageHint},
    {"FourReadings",
     {"1", "2", "3", "4"},
     2,
     "",
     "orbelin-cli: expected three readings, got 4\n" + test::kUsageHint},
    {"NegativeReadingWithoutDoubleDash",
     {"-5", "6", "7"},
     2,
     "",
     "orbelin-cli: invalid option -- '5'\n" + test::kUsageHint},
    {"UnknownLongOption",
     {"--meters", "5", "6", "7"},
     2,
     "",
     "orbelin-cli: unrecognized option '--meters'\n" + test::kUsageHint},
    {"AmbiguousPrefix",
     {"--list", "5", "6", "7"},
     2,
     "",
     "orbelin-cli: option '--list' is ambiguous; possibilities: '--list-engines' "
     "'--list-units'\n" +
         test::kUsageHint},
    {"MissingValue",
     {"5", "6", "7", "--rpm"},
     2,
     "",
     "orbelin-cli: option '--rpm' needs a value\n" + test::kUsageHint},
    {"MissingShortValue",
     {"5", "6", "7", "-e"},
     2,
     "",
     "orbelin-cli: option '-e' needs a value\n" + test::kUsageHint},
    {"ValueForAFlag",
     {"--feet=yes", "5", "6", "7"},
     2,
     "",
     "orbelin-cli: option '--feet' takes no value\n" + test::kUsageHint},
    {"UnknownEngine",
     {"-e", "13C", "5", "6", "7"},
     2,
     "",
     "orbelin-cli: unknown engine '13C' (see --list-engines)\n" + test::kUsageHint},
    {"EngineNumberOutOfTheList",
     {"-e", "11", "5", "6", "7"},
     2,
     "",
     "orbelin-cli: unknown engine '11' (see --list-engines)\n" + test::kUsageHint},
    {"EngineNumberZero",
     {"-e", "0", "5", "6", "7"},
     2,
     "",
     "orbelin-cli: unknown engine '0' (see --list-engines)\n" + test::kUsageHint},
    {"UnknownUnit",
     {"-u", "mbar", "5", "6", "7"},
     2,
     "",
     "orbelin-cli: unknown unit 'mbar' (see --list-units)\n" + test::kUsageHint},
    {"BadSeparator",
     {"-s", ";", "5", "6", "7"},
     2,
     "",
     "orbelin-cli: invalid decimal separator ';' (use ',' or '.')\n" + test::kUsageHint},
    {"DelimiterWithoutBatch",
     {"-d", ";", "5", "6", "7"},
     2,
     "",
     "orbelin-cli: --delimiter applies to --batch only\n" + test::kUsageHint},
    {"BadDelimiter",
     {"-b", "-d", "|"},
     2,
     "",
     "orbelin-cli: invalid delimiter '|' (use ',', ';' or 'tab')\n" + test::kUsageHint},
    {"TwoBatchFiles",
     {"-b", "a.csv", "b.csv"},
     2,
     "",
     "orbelin-cli: --batch reads one file\n" + test::kUsageHint},
    {"BatchFileAttachedToTheOption",
     {"--batch=/nonexistent.csv"},
     2,
     "",
     "orbelin-cli: cannot open '/nonexistent.csv': No such file or directory\n" + test::kUsageHint},
    {"BatchFileAttachedToTheShortOption",
     {"-b/nonexistent.csv"},
     2,
     "",
     "orbelin-cli: cannot open '/nonexistent.csv': No such file or directory\n" + test::kUsageHint},
    {"BatchFileAttachedAtTheEndOfAGroup",
     {"-jba.csv"},
     2,
     "",
     "orbelin-cli: cannot open 'a.csv': No such file or directory\n" + test::kUsageHint},
    {"BatchWithoutHeader",
     {"--batch"},
     2,
     "",
     "orbelin-cli: the batch has no header line\n" + test::kUsageHint},
    // An empty value (a script's unset variable) is no default.
    {"EmptyRpm",
     {"--rpm=", "5", "6", "7"},
     2,
     "",
     "orbelin-cli: option '--rpm' was given an empty value\n" + test::kUsageHint},
    {"EmptyRpmAsNextArgument",
     {"-r", "", "5", "6", "7"},
     2,
     "",
     "orbelin-cli: option '-r' was given an empty value\n" + test::kUsageHint},
    {"EmptyAltitude",
     {"--altitude", "", "5", "6", "7"},
     2,
     "",
     "orbelin-cli: option '--altitude' was given an empty value\n" + test::kUsageHint},
    {"EmptyUnit",
     {"--unit=", "5", "6", "7"},
     2,
     "",
     "orbelin-cli: option '--unit' was given an empty value\n" + test::kUsageHint},
    {"EmptyEngine",
     {"-e", "", "5", "6", "7"},
     2,
     "",
     "orbelin-cli: option '-e' was given an empty value\n" + test::kUsageHint},
    {"EmptySeparator",
     {"--separator=", "5", "6", "7"},
     2,
     "",
     "orbelin-cli: option '--separator' was given an empty value\n" + test::kUsageHint},
    {"EmptyDelimiter",
     {"--batch", "--delimiter="},
     2,
     "",
     "orbelin-cli: option '--delimiter' was given an empty value\n" + test::kUsageHint},
    {"EmptyMinimum",
     {"--min=", "5", "6", "7"},
     2,
     "",
     "orbelin-cli: option '--min' was given an empty value\n" + test::kUsageHint},
    {"EmptyMaximumSpread",
     {"--max-spread", "", "5", "6", "7"},
     2,
     "",
     "orbelin-cli: option '--max-spread' was given an empty value\n" + test::kUsageHint},
    {"EmptyValueByPrefix",
     {"--rp=", "5", "6", "7"},
     2,
     "",
     "orbelin-cli: option '--rpm' was given an empty value\n" + test::kUsageHint},
};

// Adds nothing to the base class; it exists to give the parameterized test its suite name and
// GetParam.
class CommandLine : public ::testing::TestWithParam<CommandCase> {};

TEST_P(CommandLine, GivesItsOutputAndExitCode) {
  const CommandCase& row = GetParam();
  // No input is passed, so standard input is empty; the BatchWithoutHeader row depends on this.
  const auto run = RunCompanion(row.arguments);
  // These are EXPECT checks, so one failing run shows its exit code and both outputs together.
  EXPECT_EQ(run.exitCode, row.exitCode);
  EXPECT_EQ(run.out, row.out);
  // Rows that work expect an empty text here, so a stray warning fails them too.
  EXPECT_EQ(run.err, row.err);
}

// The lambda turns the row's name into the test's name, as in
// Cases/CommandLine.GivesItsOutputAndExitCode/ReadmeExample. GoogleTest stops at registration if
// two rows share a name.
INSTANTIATE_TEST_SUITE_P(Cases, CommandLine, ::testing::ValuesIn(kCommandCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(CommandLineInformation, HelpShowsUsageAndExamplesOnly) {
  // The help option comes before the unknown one, so a parser that acted on -h as soon as it met
  // it would exit 0 here.
  const auto run = RunCompanion({"5", "-h", "--bogus-ignored-after-help"});
  // An unknown option is still an error: options are read before anything runs.
  EXPECT_EQ(run.exitCode, 2);
  // One reading alone would be refused for not being three, so exit code 0 shows that help comes
  // before the count of readings.
  const auto help = RunCompanion({"5", "--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_EQ(help.err, "");
  // rfind with position 0 can match at the very start and nowhere else, which makes this a test of
  // the first line rather than a search.
  EXPECT_EQ(help.out.rfind("Usage: orbelin-cli [OPTION]... READING1 READING2 READING3\n", 0), 0u);
  // A fragment is enough here, so other help text may change without touching this test.
  EXPECT_NE(help.out.find("orbelin-cli --batch tests.csv"), std::string::npos);
}

TEST(CommandLineInformation, EngineListGivesLabelsThatTheEngineOptionTakes) {
  const auto run = RunCompanion({"--list-engines"});
  EXPECT_EQ(run.exitCode, 0);
  // Numbers are right-aligned in two places and labels padded to 17 characters, so the ratio
  // columns line up: nine characters and eight spaces here, thirteen and four for engine 10. The
  // ratio has the user's decimal comma.
  EXPECT_NE(run.out.find(" 1  12A 76-82        ratio 9,4\n"), std::string::npos);
  // The highest number in the list: the EngineNumberOutOfTheList row has 11 refused.
  EXPECT_NE(run.out.find("10  13B Ren 04-on    ratio 10,0\n"), std::string::npos);
}

TEST(CommandLineInformation, MissingBatchFileIsAUsageError) {
  // Here the file is a separate argument after --batch; the table's rows attach it to the option.
  const auto run = RunCompanion({"--batch", "/nonexistent/tests.csv"});
  EXPECT_EQ(run.exitCode, 2);
  // Compared up to the colon, which leaves the wording of the reason open in this test; the
  // table's rows with an attached file name fix it.
  EXPECT_EQ(run.err.rfind("orbelin-cli: cannot open '/nonexistent/tests.csv': ", 0), 0u);
}

}  // namespace
}  // namespace orbelin::cli
