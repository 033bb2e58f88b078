// Batches as files: the rows come back in the dialect they came in, each with its results or
// the window's message and every cell the user gave, and the batch goes on past a failed row.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/concat.h"
#include "cli/formats/csv.h"
#include "cli/formats/json.h"
#include "tests/cli/companion_run.h"

namespace orbelin::cli {
namespace {

using test::RunCompanion;

// The byte order mark, the ';' and the CRLF line ends are all copied to the output. Header names
// are matched loosely, so "Reading 1" serves as reading1, but are written back as typed. The
// engine cell takes a name ("13B N/T 89-92") or a number (10), and the units come from the row
// itself, so the two rows give results in kPa and in psi.
TEST(Batch, SpreadsheetDialectComesBackAsItCame) {
  const std::string input =
      "\xEF\xBB\xBFReading 1;Reading 2;Reading 3;Engine;RPM;Altitude;Altitude unit;Pressure "
      "unit\r\n"
      "118;121;119;13B N/T 89-92;250;300;Meters;kPa\r\n"
      "5;6;7;10;250;984;feet;psi\r\n";
  // The '.' is the user's own separator. The results still come out with the comma (858,6),
  // because a ';' file implies the decimal comma and that outranks the user's setting when no
  // option is given.
  const auto run = RunCompanion({"--batch"}, input, '.');
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out,
            "\xEF\xBB\xBFReading 1;Reading 2;Reading 3;Engine;RPM;Altitude;Altitude unit;Pressure "
            "unit;result1;result2;result3;error\r\n"
            "118;121;119;13B N/T 89-92;250;300;Meters;kPa;858,6;880,46;865,91;\r\n"
            "5;6;7;10;250;984;feet;psi;5,36;6,43;7,5;\r\n");
}

// Rows 3 to 8 fail, one for each kind of fault: a malformed number, an overflow, an unknown
// engine, too many fields, too few fields, and a blank reading. The good rows 2 and 9 around them
// show that a failure neither stops the batch nor shifts later rows.
TEST(Batch, FailedRowsKeepTheirPlaceWithTheWindowsMessage) {
  const std::string input =
      "reading1,reading2,reading3,engine\n"
      "5,6,7,\n"
      "\"5,,0\",6,7,\n"
      "1E400,6,7,\n"
      "5,6,7,13C\n"
      "5,6,7,keep me,surplus,\"a,b\"\n"
      "5,6\n"
      "\" \",6,7,\n"
      "5,6,7,1\n";
  const auto run = RunCompanion({"--batch", "-"}, input, '.');
  EXPECT_EQ(run.exitCode, 1);
  // The new columns must stay under their headings whatever the width of the row. "5,6" is first
  // filled up with two empty cells, then come three empty results and the error. The surplus cells
  // of the six-field row go after the error, since putting them before it would push the results
  // out of line. Quotes are decided afresh on writing: the cell " " loses its quotes, and a
  // message gets them when it holds a comma.
  EXPECT_EQ(run.out,
            "reading1,reading2,reading3,engine,result1,result2,result3,error\n"
            "5,6,7,,5.3,6.36,7.42,\n"
            "\"5,,0\",6,7,,,,,\"'5,,0' is not a valid floating point value.\"\n"
            "1E400,6,7,,,,,Floating point overflow.\n"
            "5,6,7,13C,,,,unknown engine '13C'\n"
            "5,6,7,keep me,,,,\"the row has 6 fields, the header 4\",surplus,\"a,b\"\n"
            "5,6,,,,,,\"the row has 2 fields, the header 4\"\n"
            " ,6,7,,,,,' ' is not a valid floating point value.\n"
            "5,6,7,1,5.3,6.36,7.42,\n");
  // The count covers data rows (8), while the row number counts lines with the header as 1, so the
  // first failure, the second data row, is row 3.
  EXPECT_EQ(run.err,
            "orbelin-cli: 6 of 8 rows failed (the first is row 3); see the error column\n");
}

// Surplus cells go into an "extra" array after the error. The last row ends in a delimiter, which
// opens one more empty field: six fields in all, and an "extra" of "EXTRA1" and "".
TEST(Batch, JsonLinesNameEveryFieldAndGiveNullForWhatIsMissing) {
  const std::string input =
      "reading1;reading2;reading3;note\n"
      "5;6;7;\"say \"\"hi\"\"\"\n"
      "x;6;7;caf\xC3\xA9\n"
      "5;6;7;n;EXTRA1;\n";
  // The unit option applies here because the file has no column for it. The readings 5, 6 and 7,
  // which give 5.3, 6.36 and 7.42 in psi, give 36.54, 43.85 and 51.16 in kPa, written with the
  // comma of a ';' file.
  const auto run = RunCompanion({"--batch", "--json", "--unit=kPa"}, input);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out,
            "{\"reading1\":\"5\",\"reading2\":\"6\",\"reading3\":\"7\",\"note\":\"say "
            "\\\"hi\\\"\",\"result1\":\"36,54\",\"result2\":\"43,85\",\"result3\":\"51,16\","
            "\"error\":null}\n"
            "{\"reading1\":\"x\",\"reading2\":\"6\",\"reading3\":\"7\",\"note\":\"caf\xC3\xA9\","
            "\"result1\":null,\"result2\":null,\"result3\":null,"
            "\"error\":\"'x' is not a valid floating point value.\"}\n"
            "{\"reading1\":\"5\",\"reading2\":\"6\",\"reading3\":\"7\",\"note\":\"n\","
            "\"result1\":null,\"result2\":null,\"result3\":null,"
            "\"error\":\"the row has 6 fields, the header 4\",\"extra\":[\"EXTRA1\",\"\"]}\n");
}

struct JsonKeysCase {
  const char* name;
  std::string header;
  std::string row;
  std::string keysAndCells;  // the object up to the results
  // Also tells the test what to expect: empty means a row that succeeds, anything else a row that
  // fails for its width.
  std::string extra;         // after the error
};

// GoogleTest finds this overload through the namespace of the parameter's type and prints the
// case's name on a failure, in place of a dump of the struct's bytes.
void PrintTo(const JsonKeysCase& row, std::ostream* out) {
  *out << row.name;
}

// A repeated name gets the first free suffix, starting at 2. In the second case the last foo would
// become foo_2, but a column already has that name, so it becomes foo_3. In the third case the key
// "extra" belongs to the surplus cells, so the user's column of that name moves to extra_2.
const JsonKeysCase kJsonKeysCases[] = {
    {"RepeatedName", "reading1,reading2,reading3,foo,foo,foo", "5,6,7,a,b,c",
     R"("reading1":"5","reading2":"6","reading3":"7","foo":"a","foo_2":"b","foo_3":"c")", ""},
    {"SuffixAlreadyAName", "reading1,reading2,reading3,foo,foo_2,foo", "5,6,7,a,b,c",
     R"("reading1":"5","reading2":"6","reading3":"7","foo":"a","foo_2":"b","foo_3":"c")", ""},
    {"ColumnCalledExtra", "reading1,reading2,reading3,extra", "5,6,7,a,surplus",
     R"("reading1":"5","reading2":"6","reading3":"7","extra_2":"a")", R"(,"extra":["surplus"])"},
};

class JsonKeys : public ::testing::TestWithParam<JsonKeysCase> {};

// Every cell keeps a key of its own: no object names a key twice.
TEST_P(JsonKeys, AreUniqueAndKeepEveryCell) {
  const JsonKeysCase& test = GetParam();
  const auto run =
      RunCompanion({"--batch", "--json"}, Concat({test.header, "\n", test.row, "\n"}), '.');
  // The message's numbers are fixed, so a case with a non-empty extra needs a header of four
  // columns and a row of five cells.
  const std::string error = test.extra.empty() ? "null" : "\"the row has 5 fields, the header 4\"";
  const std::string results = test.extra.empty()
                                  ? R"("result1":"5.3","result2":"6.36","result3":"7.42")"
                                  : R"("result1":null,"result2":null,"result3":null)";
  EXPECT_EQ(run.out, Concat({"{", test.keysAndCells, ",", results, ",\"error\":", error, test.extra,
                             "}\n"}));
}

INSTANTIATE_TEST_SUITE_P(Cases, JsonKeys, ::testing::ValuesIn(kJsonKeysCases),
                         [](const auto& param) { return std::string(param.param.name); });

// The texts the companion writes into a CSV batch itself are guarded against a spreadsheet
// running them as formulas, and taking the guard off gives the window's message back; the
// user's cells come back as they were, and results are numbers, never guarded. JSON is no
// spreadsheet's file and is written as it is.
TEST(Batch, OwnTextsAreGuardedAgainstFormulas) {
  struct GuardCase {
    std::string_view reading;
    std::string_view message;  // the window's
  };
  // The first four readings start with a character that can make a spreadsheet take a cell for a
  // formula or that it may skip before one; the last is the control that must stay unguarded.
  const GuardCase cases[] = {
      {"=1+2", "'=1+2' is not a valid floating point value."},
      {"@x", "'@x' is not a valid floating point value."},
      {"+a", "'+a' is not a valid floating point value."},
      {"\t5", "'\t5' is not a valid floating point value."},
      {"x", "'x' is not a valid floating point value."},
  };
  for (const GuardCase& test : cases) {
    SCOPED_TRACE(test.message);
    const std::string input =
        Concat({"reading1,reading2,reading3,note\n", test.reading, ",6,7,=HYPERLINK(\"x\")\n"});
    const auto csv = RunCompanion({"--batch"}, input, '.');
    const std::string written = FormulaGuarded(test.message);
    // The message quotes the reading, so message[1] is the reading's first character. An unguarded
    // message starts with one apostrophe and a guarded one with two: "'x' is..." stays as it is,
    // while "'=1+2' is..." must begin with "''".
    EXPECT_EQ(written.starts_with("''"), test.message[1] != 'x');
    EXPECT_EQ(FormulaUnguarded(written), test.message);
    // The reading is put in raw, which works because no case holds a comma or a quote. The note
    // holds quotes, so it comes back quoted with its inner quotes doubled, yet with no guard in
    // front of its '='. The four commas at the end stand for three empty results and the start of
    // the error column.
    std::string line = Concat({test.reading, ",6,7,\"=HYPERLINK(\"\"x\"\")\",,,,"});
    AppendCsvField(line, written, ',');
    EXPECT_EQ(csv.out, Concat({"reading1,reading2,reading3,note,result1,result2,result3,error\n",
                               line, "\n"}));
    const auto json = RunCompanion({"--batch", "--json"}, input, '.');
    std::string error;
    AppendJsonString(error, test.message);
    // The closing brace is part of the text searched for, so the match has to reach the end of the
    // object, and a guard added to the message would break it.
    EXPECT_NE(json.out.find(Concat({"\"error\":", error, "}"})), std::string::npos) << json.out;
  }
  // A minus sign can also start a formula. Guarding negative results would turn them into text in
  // the sheet, so -5.3 must come out bare.
  const auto negative = RunCompanion({"--batch"}, "reading1,reading2,reading3\n-5,-6,-7\n", '.');
  EXPECT_EQ(
      negative.out,
      "reading1,reading2,reading3,result1,result2,result3,error\n-5,-6,-7,-5.3,-6.36,-7.42,\n");
}

// JSON holds UTF-8 alone: a cell or a column name that is not UTF-8 (a file saved in a legacy
// character set) stops the batch, naming where it is, after the rows before it; nothing is
// written changed. CSV gives the same bytes back.
struct NotUtf8Case {
  const char* name;
  std::string input;
  std::string out;    // the rows before
  std::string where;  // what the message names, up to the text shown
};

void PrintTo(const NotUtf8Case& row, std::ostream* out) {
  *out << row.name;
}

// Must stay above kNotUtf8Cases, which copies it: objects in one source file are initialized in
// the order of their definitions, and a string defined later would not yet exist. It is the output
// for a first row of 5,6,7,ok.
const std::string kFirstRow =
    R"({"reading1":"5","reading2":"6","reading3":"7","n":"ok","result1":"5.3","result2":"6.36",)"
    R"("result3":"7.42","error":null})"
    "\n";

// The bad bytes cover the ways UTF-8 can go wrong: a lead byte without its continuation (E9), a
// byte that cannot occur (FF), an overlong form (C0 AF), a surrogate (ED A0 80, which is U+D800)
// and a character cut short (E2 82). The message escapes the bad bytes and shows valid characters
// as they are. A long cell is cut to a window around the first bad byte: 24 characters before it,
// the byte, and 15 after it, 40 in all. In ReadingCell the blank line counts, which makes the bad
// row 4.
const NotUtf8Case kNotUtf8Cases[] = {
    {"Latin1Cell", "reading1,reading2,reading3,n\n5,6,7,ok\n5,6,7,caf\xE9\n", kFirstRow,
     "row 3, column 'n': 'caf\\xE9'"},
    {"ReadingCell", "reading1,reading2,reading3,n\n5,6,7,ok\n\n1\xFF,6,7,x\n", kFirstRow,
     "row 4, column 'reading1': '1\\xFF'"},
    {"CellBeyondTheHeader", "reading1,reading2,reading3,n\n5,6,7,ok,\xC3\xA9,x\xC0\xAF\n", "",
     "row 2, field 6, after the header's 4 columns: 'x\\xC0\\xAF'"},
    {"Surrogate", "reading1,reading2,reading3,n\n5,6,7,\xED\xA0\x80\n", "",
     "row 2, column 'n': '\\xED\\xA0\\x80'"},
    {"CutShort", "reading1,reading2,reading3,n\n5,6,7,\xE2\x82\n", "",
     "row 2, column 'n': '\\xE2\\x82'"},
    {"BesideValidCharacters",
     "reading1,reading2,reading3,n\n5,6,7,\xC3\xA9\x80\xE2\x82\xAC \xE2\x82\n", "",
     "row 2, column 'n': '\xC3\xA9\\x80\xE2\x82\xAC \\xE2\\x82'"},
    {"FarIntoALongCell",
     Concat({"reading1,reading2,reading3,n\n5,6,7,", std::string(40, 'a'), "\xFF",
             std::string(40, 'b'), "\n"}),
     "",
     Concat(
         {"row 2, column 'n': '...", std::string(24, 'a'), "\\xFF", std::string(15, 'b'), "...'"})},
    // Two names that would both have been written as U+FFFD.
    {"NamesWrittenAlike", "reading1,reading2,reading3,\xFF,\xFE\n5,6,7,a,b\n", "",
     "the header's column 4 ('\\xFF')"},
};

class NotUtf8 : public ::testing::TestWithParam<NotUtf8Case> {};

TEST_P(NotUtf8, StopsJsonLinesNamingWhereItIs) {
  const NotUtf8Case& test = GetParam();
  const auto json = RunCompanion({"--batch", "--json"}, test.input, '.');
  // Exit code 2 is that of a usage error, unlike the 1 of a batch with failed rows, because the
  // run ends here. CellBeyondTheHeader also has too many fields, but the encoding is what gets
  // reported.
  EXPECT_EQ(json.exitCode, 2);
  EXPECT_EQ(json.out, test.out);
  EXPECT_EQ(json.err,
            Concat({"orbelin-cli: ", test.where,
                    " is not UTF-8 text, and JSON holds UTF-8 alone: save the batch again as CSV "
                    "in UTF-8 (the \"CSV UTF-8\" file type, or the character set \"Unicode "
                    "(UTF-8)\"), or convert it with iconv, or leave out --json\n",
                    test::kUsageHint}));
  const auto csv = RunCompanion({"--batch"}, test.input, '.');
  // Either 0 or 1 is right: the reading "1\xFF" and the row of six fields still fail as rows in
  // CSV, while a note with odd bytes is no failure at all.
  EXPECT_NE(csv.exitCode, 2);
  const std::string_view input = test.input;
  const std::string_view header = input.substr(0, input.find('\n'));
  const std::size_t lastComma = input.rfind(',');
  // The length leaves out the comma and the final line feed, so each input must end in "\n". For
  // "5,6,7,caf\xE9\n" the view holds the four bytes after the last comma. The cell must also be
  // one that is written without changes in quoting.
  const std::string_view lastCell = input.substr(lastComma + 1, input.size() - lastComma - 2);
  EXPECT_TRUE(csv.out.starts_with(header));
  EXPECT_NE(csv.out.find(lastCell), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Cases, NotUtf8, ::testing::ValuesIn(kNotUtf8Cases),
                         [](const auto& param) { return std::string(param.param.name); });

// Rows with fewer fields than the header are faulty, as longer ones are, unless the file's short
// rows (two at least, among those read before the first is written) all have the same width:
// a sheet whose last columns are empty throughout. Those rows take the missing cells as empty.
struct ShortRowsCase {
  const char* name;
  std::string rows;  // after a header of six columns
  int exitCode;
  std::string out;  // after the header
};

void PrintTo(const ShortRowsCase& row, std::ostream* out) {
  *out << row.name;
}

constexpr std::string_view kShortHeader = "reading1,reading2,reading3,engine,rpm,altitude";
// The message holds a comma, so it appears quoted in a CSV row; the quotes are part of the
// expected text.
constexpr std::string_view kShortOf4 = "\"the row has 4 fields, the header 6\"";

// Four fields under six columns pass once two rows agree on that width. One short row is no
// pattern, alone or among full rows, and widths of 5 and 4, or of 4, 3 and 4, fail all the short
// rows. Neither a full row nor a blank line breaks the pattern. In the last case the quoted line
// break belongs to the cell, so both rows have four fields; the first fails for its engine, not
// for its width.
const ShortRowsCase kShortRowsCases[] = {
    {"OneShortRowAlone", "118,121,119,13B Ren 04-on\n", 1,
     Concat({"118,121,119,13B Ren 04-on,,,,,,", kShortOf4, "\n"})},
    {"ShortAmongFullRows", "118,121,119,1,250,0\n118,121,119,1\n", 1,
     Concat({"118,121,119,1,250,0,119.77,122.82,120.79,\n118,121,119,1,,,,,,", kShortOf4, "\n"})},
    {"ShortByDifferentWidths", "118,121,119,1,250\n118,121,119,1\n", 1,
     Concat({"118,121,119,1,250,,,,,\"the row has 5 fields, the header 6\"\n"
             "118,121,119,1,,,,,,",
             kShortOf4, "\n"})},
    {"ShortAlikeWithAShorterOne", "118,121,119,1\n118,121,119\n118,121,119,1\n", 1,
     Concat({"118,121,119,1,,,,,,", kShortOf4,
             "\n118,121,119,,,,,,,\"the row has 3 fields, the header 6\"\n118,121,119,1,,,,,,",
             kShortOf4, "\n"})},
    {"AllShortAlike", "118,121,119,1\n\n118,121,119,13B Ren 04-on\n", 0,
     "118,121,119,1,,,125.01,128.19,126.07,\n\n"
     "118,121,119,13B Ren 04-on,,,126.46,129.68,127.53,\n"},
    {"ShortAlikeBesideAFullRow", "118,121,119,1\n118,121,119,1,250,0\n118,121,119,1\n", 0,
     "118,121,119,1,,,125.01,128.19,126.07,\n118,121,119,1,250,0,119.77,122.82,120.79,\n"
     "118,121,119,1,,,125.01,128.19,126.07,\n"},
    {"ShortAlikeByAQuotedLineBreak", "118,121,119,\"1\n\"\n118,121,119,1\n", 1,
     Concat({"118,121,119,\"1\n\",,,,,,\"unknown engine '1\n'\"\n"
             "118,121,119,1,,,125.01,128.19,126.07,\n"})},
};

class ShortRows : public ::testing::TestWithParam<ShortRowsCase> {};

TEST_P(ShortRows, AreFaultyUnlessTheFileIsShortAlike) {
  const ShortRowsCase& test = GetParam();
  const auto run = RunCompanion({"--batch"}, Concat({kShortHeader, "\n", test.rows}), '.');
  EXPECT_EQ(run.exitCode, test.exitCode);
  EXPECT_EQ(run.out, Concat({kShortHeader, ",result1,result2,result3,error\n", test.out}));
}

INSTANTIATE_TEST_SUITE_P(Cases, ShortRows, ::testing::ValuesIn(kShortRowsCases),
                         [](const auto& param) { return std::string(param.param.name); });

// The file's shape is settled by the rows read before the first is written: a row after them
// that is short another way is faulty, and says what the file's short rows have.
TEST(ShortRowsLater, AreFaultyUnlessShortLikeTheFirst) {
  struct LaterCase {
    const char* name;
    // Repeated 6,000 times, the shorter of the two rows (14 bytes) makes 84,000 bytes, more than
    // the 65,536 of the first block, so the last row is read after the shape is settled.
    std::string_view firstRows;  // 6,000 of them, beyond the first 64 KiB
    std::string_view lastRow;
    std::string_view error;  // of the last row; empty for none
  };
  // Once the short width is settled at 4, later rows may have 4 fields or the full 6. A row of 3
  // fails, and its message adds the file's short width. In a file of full rows there is no such
  // width to name, so the message is the plain one.
  const LaterCase cases[] = {
      {"ShortAlike", "118,121,119,1\n", "118,121,119,2\n", ""},
      {"FullInAShortFile", "118,121,119,1\n", "118,121,119,2,250,0\n", ""},
      {"ShorterInAShortFile", "118,121,119,1\n", "118,121,119\n",
       "\"the row has 3 fields, the header 6, the file's short rows 4\""},
      {"ShortInAFullFile", "118,121,119,1,250,0\n", "118,121,119,2\n", kShortOf4},
  };
  for (const LaterCase& test : cases) {
    SCOPED_TRACE(test.name);
    std::string input = Concat({kShortHeader, "\n"});
    for (int row = 0; row < 6000; ++row) input += test.firstRows;
    input += test.lastRow;
    const auto run = RunCompanion({"--batch"}, input, '.');
    EXPECT_EQ(run.exitCode, test.error.empty() ? 0 : 1);
    // The search starts at the byte before the final line feed, or it would find that one and give
    // an empty line. It stops at the line feed that ends the line before.
    const std::string lastLine = run.out.substr(run.out.rfind('\n', run.out.size() - 2) + 1);
    if (test.error.empty()) {
      // A trailing comma means an empty error column.
      EXPECT_TRUE(lastLine.ends_with(",\n")) << lastLine;
    } else {
      EXPECT_TRUE(lastLine.ends_with(Concat({",,,", test.error, "\n"}))) << lastLine;
      EXPECT_EQ(run.err,
                "orbelin-cli: 1 of 6001 rows failed (the first is row 6002); see the error "
                "column\n");
    }
  }
}

// Columns that already carry the names of the results are overwritten where they stand, so a
// second run adds no second set. The old error text must go too: the row now succeeds and its
// error cell is empty.
TEST(Batch, ResultsOfAnEarlierRunAreReplacedNotRepeated) {
  const std::string earlier =
      "reading1,reading2,reading3,result1,result2,result3,error\n"
      "5,6,7,1,1,1,old\n";
  const auto run = RunCompanion({"--batch"}, earlier, '.');
  EXPECT_EQ(run.out,
            "reading1,reading2,reading3,result1,result2,result3,error\n"
            "5,6,7,5.3,6.36,7.42,\n");
}

// An option fills in for an empty cell but yields to one with a value. The 0 in the second row is
// a value, so it is used in place of the 984 of the options and the results differ (0,35 against
// 0,37). The quoted cell holds a space and a tab; it counts as blank for the calculation, yet is
// written back with its quotes because it contains the delimiter.
TEST(Batch, OptionsGiveWhatTheFileLeavesOut) {
  const std::string input =
      "reading1\treading2\treading3\trpm\taltitude\taltitude_unit\n"
      "5\t6\t7\t\t\t\n"
      "5\t6\t7\t\t0\t\n"
      "5\t6\t7\t\" \t\"\t  \t \n";
  const auto run =
      RunCompanion({"-b", "-e", "13B Ren 04-on", "-u", "Bar", "-a", "984", "-f"}, input, ',');
  // Tab-separated files use the user's separator; the first row takes the options' 984 feet,
  // and so does the last, whose cells hold only blanks.
  EXPECT_EQ(run.out,
            "reading1\treading2\treading3\trpm\taltitude\taltitude_unit\tresult1\tresult2\t"
            "result3\terror\n"
            "5\t6\t7\t\t\t\t0,37\t0,44\t0,52\t\n"
            "5\t6\t7\t\t0\t\t0,35\t0,42\t0,5\t\n"
            "5\t6\t7\t\" \t\"\t  \t \t0,37\t0,44\t0,52\t\n");
}

// A ';' file would otherwise be read with the decimal comma, and "5.5" would fail its row. The
// separator option makes it a valid number and sets the point for the results as well.
TEST(Batch, DelimiterAndSeparatorOptionsOverrideTheDialect) {
  const auto run =
      RunCompanion({"-b", "-d", ";", "-s", "."}, "reading1;reading2;reading3\n5.5;6;7\n");
  EXPECT_EQ(run.out,
            "reading1;reading2;reading3;result1;result2;result3;error\n5.5;6;7;5.83;6.36;7.42;\n");
}

// A header that leaves unclear where a value comes from stops the batch before any row.
TEST(Batch, UnclearHeaderIsAUsageError) {
  struct HeaderCase {
    const char* header;
    const char* reason;
  };
  // Names are compared without regard to case, spaces, underscores and hyphens, so "Reading 1"
  // repeats reading1 and "RESULT-1" repeats result1. Result columns may not repeat either, as it
  // would be unclear which one to overwrite. The list of columns in the message stops after 12
  // names and then gives the total: 'a' to 'l' of 13.
  const HeaderCase cases[] = {
      {"reading1,reading2,face3",
       "the header has no column 'reading3' (its columns: 'reading1', 'reading2', 'face3'; a "
       "batch needs reading1, reading2 and reading3)"},
      {"a,b,c,d,e,f,g,h,i,j,k,l,m",
       "the header has no column 'reading1' (its columns: 'a', 'b', 'c', 'd', 'e', 'f', 'g', "
       "'h', 'i', 'j', 'k', 'l', ... (13 columns); a batch needs reading1, reading2 and "
       "reading3)"},
      {"reading1,reading2,reading3,Reading 1", "the header names the column 'reading1' twice"},
      {"reading1,reading2,reading3,reading1", "the header names the column 'reading1' twice"},
      {"reading1,reading2,reading3,altitude unit,Altitude_Unit",
       "the header names the column 'altitude_unit' twice"},
      {"reading1,reading2,reading3,result1,RESULT-1",
       "the header names the column 'result1' twice"},
  };
  const std::vector<std::vector<std::string>> commandLines = {{"--batch"}, {"--batch", "--json"}};
  for (const HeaderCase& row : cases) {
    SCOPED_TRACE(row.header);
    for (const auto& arguments : commandLines) {
      // The data row has four cells, which is too many for the three-column header. It must not
      // matter: the header is refused first, with exit code 2 and no output, in CSV and in JSON
      // alike.
      const auto run = RunCompanion(arguments, std::string(row.header) + "\n5,6,7,8\n");
      EXPECT_EQ(run.exitCode, 2);
      EXPECT_EQ(run.out, "");
      EXPECT_EQ(run.err, std::string("orbelin-cli: ") + row.reason +
                             "\nTry 'orbelin-cli --help' for more information.\n");
    }
  }
}

// ASCII text in UTF-16 or UTF-32 with its byte order mark, as a spreadsheet saves "Unicode text".
std::string Wide(std::string_view mark, std::string_view text, std::size_t width, bool bigEndian) {
  std::string wide(mark);
  for (const char c : text) {
    std::string unit(width, '\0');
    // The character's byte goes last in big-endian text and first in little-endian; the rest stay
    // zero. An 'r' (0x72) becomes 72 00 in UTF-16LE and 00 00 00 72 in UTF-32BE. One byte per
    // character is enough for ASCII alone.
    unit[bigEndian ? width - 1 : 0] = c;
    wide += unit;
  }
  return wide;
}

TEST(Batch, WideTextIsRefusedWithHowToSaveItAsUtf8) {
  struct WideCase {
    std::string input;
    std::string_view family;
    std::string_view encoding;
    std::string_view by;
  };
  const std::string_view text = "reading1,reading2,reading3\r\n5,6,7\r\n";
  const std::string_view mark = "by its byte order mark";
  const std::string_view zeros = "by the zero bytes of its characters, without a byte order mark";
  // The UTF-32 marks need their length spelled out, since a view made from the bare literal would
  // end at the first zero byte: after two bytes for the little-endian mark, at once for the
  // big-endian one. The UTF-32LE mark also begins with the whole UTF-16LE mark (FF FE), so the
  // longer one has to be recognized first.
  const WideCase cases[] = {
      {Wide("\xFF\xFE", text, 2, false), "UTF-16", "UTF-16LE", mark},
      {Wide("\xFE\xFF", text, 2, true), "UTF-16", "UTF-16BE", mark},
      {Wide(std::string_view("\xFF\xFE\0\0", 4), text, 4, false), "UTF-32", "UTF-32LE", mark},
      {Wide(std::string_view("\0\0\xFE\xFF", 4), text, 4, true), "UTF-32", "UTF-32BE", mark},
      {Wide("", text, 2, false), "UTF-16", "UTF-16LE", zeros},
      {Wide("", text, 2, true), "UTF-16", "UTF-16BE", zeros},
      {Wide("", text, 4, false), "UTF-32", "UTF-32LE", zeros},
      {Wide("", text, 4, true), "UTF-32", "UTF-32BE", zeros},
  };
  for (const WideCase& test : cases) {
    SCOPED_TRACE(Concat({test.encoding, " ", test.by}));
    for (const auto& arguments : {std::vector<std::string>{"--batch"}, {"--batch", "--json"}}) {
      const auto run = RunCompanion(arguments, test.input);
      EXPECT_EQ(run.exitCode, 2);
      EXPECT_EQ(run.out, "");
      // The iconv command depends on the mark. With one, the family name is enough, because iconv
      // reads the byte order from the mark; without one, the name must state the order, as
      // UTF-16LE does.
      EXPECT_EQ(run.err,
                Concat({"orbelin-cli: the batch is ", test.family, " text (", test.encoding, ", ",
                        test.by,
                        "), not UTF-8: save it again as CSV in UTF-8 (the "
                        "\"CSV UTF-8\" file type, or the character set \"Unicode (UTF-8)\"), or "
                        "convert it: iconv -f ",
                        test.by == mark ? test.family : test.encoding,
                        " -t UTF-8 FILE > NEW.csv\nTry 'orbelin-cli --help' for more "
                        "information.\n"}));
    }
  }
}

// A sheet's own columns (as the page exports saved tests: test, rotor, date, notes) come back
// as they were, quotes, delimiters and line breaks included, in CSV and in JSON Lines.
TEST(Batch, ColumnsOfTheUsersOwnArePassedThrough) {
  // The quoted "100,5" and "99,5" settle the decimal comma for the whole file, although the user's
  // separator is the point. The line break inside the last note is a bare LF in a file of CRLF
  // lines and must not be turned into CRLF.
  const std::string input =
      "test,rotor,date,reading1,reading2,reading3,notes\r\n"
      "1,front,2026-03-02,\"100,5\",101,99,\"after \"\"running in\"\", hot\"\r\n"
      "1,rear,2026-03-02,102,\"99,5\",101,\"line one\nline two\"\r\n";
  const auto csv = RunCompanion({"--batch"}, input, '.');
  EXPECT_EQ(csv.exitCode, 0);
  // Results are quoted where they contain the delimiter: "106,47" is, and 107, which has no
  // fraction, is not.
  EXPECT_EQ(csv.out,
            "test,rotor,date,reading1,reading2,reading3,notes,result1,result2,result3,error\r\n"
            "1,front,2026-03-02,\"100,5\",101,99,\"after \"\"running in\"\", hot\",\"106,47\","
            "107,\"104,88\",\r\n"
            "1,rear,2026-03-02,102,\"99,5\",101,\"line one\nline two\",\"108,06\",\"105,41\","
            "107,\r\n");
  const auto json = RunCompanion({"--batch", "--json"}, input, '.');
  EXPECT_EQ(json.exitCode, 0);
  // The line break in the note is escaped as \n, which keeps each object on one line, as JSON
  // Lines require.
  EXPECT_EQ(json.out,
            "{\"test\":\"1\",\"rotor\":\"front\",\"date\":\"2026-03-02\",\"reading1\":\"100,5\","
            "\"reading2\":\"101\",\"reading3\":\"99\",\"notes\":\"after \\\"running in\\\", hot\","
            "\"result1\":\"106,47\",\"result2\":\"107\",\"result3\":\"104,88\",\"error\":null}\n"
            "{\"test\":\"1\",\"rotor\":\"rear\",\"date\":\"2026-03-02\",\"reading1\":\"102\","
            "\"reading2\":\"99,5\",\"reading3\":\"101\",\"notes\":\"line one\\nline two\","
            "\"result1\":\"108,06\",\"result2\":\"105,41\",\"result3\":\"107\",\"error\":null}\n");
}

// A batch without rows is no error: the result columns are still added and the CRLF is kept, so
// the output is itself a valid batch.
TEST(Batch, HeaderAloneGivesTheHeaderBack) {
  const auto run = RunCompanion({"--batch"}, "reading1,reading2,reading3\r\n");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "reading1,reading2,reading3,result1,result2,result3,error\r\n");
}

}  // namespace
}  // namespace orbelin::cli
