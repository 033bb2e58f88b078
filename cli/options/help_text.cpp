#include "cli/options/help_text.h"

#include "core/engine_models.h"
#include "core/pressure_units.h"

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
                             the decimal point)
      --list-engines       list the engine entries
      --list-units         list the result units
  -h, --help               show this help and exit
  -V, --version            show the version and exit

Batch columns (names in any case, blanks, '_' and '-' ignored): reading1, reading2,
reading3, and optionally engine, rpm, altitude, altitude_unit (meters or feet),
pressure_unit. A missing column, or an empty cell other than a reading, takes the value of
the options above. Use '--' before a reading that starts with '-'.

Exit status: 0 if every calculation gave results, 1 if one failed (its message, the one the
window shows, goes to standard error, or into the error column of a batch), 2 if the command
line or the batch file could not be used.

Examples:
  orbelin-cli 118 121 119 --engine "13B N/T 89-92" --rpm 250 --altitude 300 --unit kPa
  orbelin-cli --batch tests.csv > results.csv
)";
}

std::string VersionText() {
  return "orbelin-cli " ORBELIN_VERSION "\n";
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
