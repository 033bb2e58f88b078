#include "cli/options/help_text.h"

#include "cli/concat.h"
#include "cli/formats/csv.h"
#include "core/tables/engine_models.h"
#include "core/tables/pressure_units.h"

namespace orbelin::cli {

namespace {

std::string Padded(std::string_view text, std::size_t width) {
  std::string padded(text);
  if (padded.size() < width) padded.append(width - padded.size(), ' ');
  return padded;
}

std::string Numbered(std::size_t row) {
  std::string number = std::to_string(row + 1);
  return Padded(std::string(2 - number.size(), ' ') + number, 4);
}

}  // namespace

std::string HelpText() {
  return R"(Usage: orbelin-cli [OPTION]... READING1 READING2 READING3
  or:  orbelin-cli --batch [OPTION]... [FILE]
Corrects the three face readings of a rotary engine compression test (in PSI) for the
engine's compression ratio, the altitude of the test site and the cranking speed, and prints
the three results as the Orbelin window shows them after CALCULATE.

Numbers are read and written with the decimal separator of your regional setting.

  -e, --engine=ENGINE      engine entry, by its label or number (see --list-engines);
                             none picked by default, as when the window starts
  -r, --rpm=RPM            cranking speed (default 250)
  -a, --altitude=ALTITUDE  altitude of the test site (default 300 meters)
  -f, --feet               the altitude is in feet, converted to whole meters as the
                             window's feet field does
  -u, --unit=UNIT          unit of the results: PSI, kPa, Bar, Kg/cm2 or 1 to 4
                             (default PSI)
  -s, --separator=SEP      decimal separator: ',' or '.' (default: your regional setting)
  -j, --json               write JSON: one object per calculation
  -b, --batch[=FILE]       read tests from FILE (standard input when none or '-'), one per
                             row of a CSV file with a header, and write the rows back with
                             the columns result1, result2, result3 and error added
  -d, --delimiter=DELIM    field delimiter of the batch: ',', ';' or 'tab' (default: found
                             from the header; ';' files use the decimal comma, ',' files
                             the separator their numbers show, see below)
      --verdict            judge the readings against the limits published for the engine
                             (or yours): a second line with the verdict, its reasons and
                             the source of the limits
      --min=FIGURE         your own minimum for each face (a face at it or below fails),
                             in the unit of the results, above zero; implies --verdict
      --max-spread=FIGURE  your own largest difference between the faces, in the unit of
                             the results, above zero; implies --verdict
      --tester=TESTER      the tester the readings were taken with: maker (its own, the
                             default), results (one like the results assume) or its
                             factor from 1 to 1.5; implies --verdict
      --gauge-tolerance=PSI
                           the gauge's tolerance, 0 to 30 PSI; implies --verdict
      --speed-tolerance=RPM
                           the cranking speed's tolerance, 0 to 100 rpm; implies --verdict
      --fail-on-verdict    exit with status 3 unless every verdict is a pass; implies
                             --verdict
      --explain            show how the results were worked out, a line each, after them
                             (one calculation only, not --batch)
      --list-engines       list the engine entries
      --list-units         list the result units
  -h, --help               show this help and exit
  -V, --version            show the version and the limits of a batch, and exit

An option's value may not be empty: "--rpm=" is an error (exit status 2), not the default.

Batch columns (names in any case, blanks, '_' and '-' ignored): reading1, reading2,
reading3, and optionally engine, rpm, altitude, altitude_unit (meters or feet),
pressure_unit, and with the verdict min and max_spread. A missing column, or an empty cell
other than a reading, takes the value of the options above. Use '--' before a reading that
starts with '-'.
A row (its line, with the line breaks of its quoted cells) holds at most 1 MiB (1048576
bytes); a longer one, like a failed read or write, stops the batch with exit status 2.
Every line keeps its place: a blank line comes back blank (JSON Lines leave it out), and
rows are numbered by the line they start on, as a spreadsheet numbers them. Lines end as
the file's first line does (LF, CRLF or CR). The file is UTF-8; a UTF-16 or UTF-32 file is
refused with how to save it as UTF-8. A row with fewer cells than the header fails, unless
the file's short rows are all short the same way (two at least, in its first 64 KiB): a sheet
whose last columns are empty throughout. With --json, a cell that is not UTF-8 stops the
batch with its row and column. In CSV, an error, verdict or reasons text that starts with
'=', '+', '-', '@', tab or CR gets a leading "'", so that a spreadsheet never runs it.
A batch's decimal separator is settled by the numbers in its reading, rpm, altitude, limit
and result cells within its first 64 KiB: one with a fraction ("100,5", which a spreadsheet
saves in quotes, or 0.250), or with thousands separators (12.345,5 or 1.250.000 settle the
comma). A ',' or tab file with numbers of both is an error (exit status 2): say which
with --separator. A ';' file has the decimal comma. A file whose numbers settle nothing
takes your regional setting's separator. The results are written with the file's separator, in
quotes when it is the comma of a ',' file.
Once it is settled, the other separator groups thousands: 1.250 is 1250 in a file with the
decimal comma. A number like 1,250 or 2.500 may be read either way: where nothing settles
the separator, it stops the batch (exit status 2) with its row and cell; give --separator.
Spreadsheets write thousands separators when a cell's number format groups them and the
file is saved with the text "as shown": pick a number format without them, or leave "as
shown" off.

The verdict is not a diagnosis. The published limits are for a reading of the maker's own
tester at 250 rpm; each reading is brought there by the program's laws (altitude to sea
level, speed to 250 rpm, times the tester's factor) and judged with two decimals in the
limit's own unit. The source of each limit says what it calls the figure and who gives it
(docs/limits.md). A reading of 0 or less or over 200 PSI, or a cranking speed outside 180
to 320 rpm, is "not judged". With a tolerance, a face or spread whose limit lies within its
band gets "retest". Each of your limits takes the place of its published counterpart only;
they are written with the results' separator and at most two decimals; a blank min or
max_spread cell takes the option's figure, or none without it. The verdict line is the
standing and its headline (pass, fail, retest, not judged, no published limit), then each
reason after "; ", then the source of the limits in parentheses:
  fail: face 1 at the minimum or less: overhaul; judged at 250 rpm, sea level, for the
  maker's own tester (factor 1); ...; face 1: 98,50 PSI = 679,13 kPa, 0,87 below the
  minimum 680,00 kPa; ... (maker's workshop manual, compression inspection, ...)
An engine without published limits, and no limits of your own, gives "no published limit".
With --json the object gets "verdict", "reasons" (an array) and "source" (null for none),
and "working" (an array) with --explain. A batch gets the columns verdict and reasons (the
reasons joined by "; "), left empty for a row without results.
A batch in JSON Lines names each field after its column; a name that is "extra" (the array
of cells beyond the header's width) or an earlier column's gets "_2", "_3", ... appended.

Exit status: 0 if every calculation gave results, 1 if one failed (its message, the one the
window shows, goes to standard error, or into the error column of a batch), 2 if the command
line or the batch file could not be used, 3 with --fail-on-verdict if every calculation gave
results and a verdict was not a pass. 2 comes before 1, and 1 before 3: a batch with a row that gave
no results ends with 1 even when another row's verdict failed.

Examples:
  orbelin-cli 118 121 119 --engine "13B N/T 89-92" --rpm 250 --altitude 300 --unit kPa
  orbelin-cli 98,5 101 100 --engine "13B Ren 04-on" --gauge-tolerance 3 --explain
  orbelin-cli --batch tests.csv --min 90 --max-spread 10 > results.csv
  orbelin-cli --batch tests.csv > results.csv
)";
}

// The version, then the bounds a batch keeps to, from the reader's own figures.
std::string VersionText() {
  return Concat({"orbelin-cli " ORBELIN_VERSION "\n"
                 "Limits of a batch:\n"
                 "  a row (its line, with the line breaks of its quoted cells): at most ",
                 std::to_string(kMaxRecordBytes >> 20), " MiB (", std::to_string(kMaxRecordBytes),
                 " bytes)\n"
                 "  rows, lines and columns: no limit but a row's size; each row is read,\n"
                 "    calculated and written in turn\n"
                 "  a ',' file's decimal separator: found from the rows in its first ",
                 std::to_string(kReadBlockBytes >> 10), " KiB (", std::to_string(kReadBlockBytes),
                 " bytes)\n"});
}

std::string EngineList() {
  std::string list;
  for (std::size_t row = 0; row < orbelin::core::EngineModels.size(); ++row) {
    const orbelin::core::TEngineModel& engine = orbelin::core::EngineModels[row];
    list +=
        Numbered(row) + Padded(engine.Label, 17) + "ratio " + std::string(engine.RatioText) + "\n";
  }
  return list;
}

std::string PressureUnitList() {
  std::string list;
  for (std::size_t row = 0; row < orbelin::core::PressureUnits.size(); ++row) {
    list += Numbered(row) + std::string(orbelin::core::PressureUnits[row].Label) + "\n";
  }
  return list;
}

}  // namespace orbelin::cli
