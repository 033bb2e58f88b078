// The command-line companion's batch path against the bare calculation over the same rows: one
// million realistic rows of a spreadsheet's CSV (';', decimal comma), read, calculated and
// written back by `orbelin-cli --batch` in-process, against a loop that only runs the core's
// calculation on each row's texts. bench/batch_ratio.sh prints the ratio.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "core/calculation/calculation.h"
#include "core/tables/engine_models.h"
#include "core/tables/pressure_units.h"
#include "tests/support/splitmix64.h"

namespace {

constexpr int kRows = 1'000'000;

struct Row {
  std::array<std::string, 3> readings;
  int engine;
  std::string rpm;
  std::string meters;
  int unit;
};

using Random = orbelin::test::Splitmix64;

// Readings as a workshop writes them, 60 to 150 PSI with up to two decimals.
std::string Reading(Random& random) {
  std::string text = std::to_string(random.Between(60, 150));
  const int decimals = random.Between(0, 2);
  if (decimals > 0) text += ',';
  for (int i = 0; i < decimals; ++i) text += static_cast<char>('0' + random.Between(0, 9));
  return text;
}

const std::vector<Row>& Rows() {
  static const std::vector<Row> rows = [] {
    Random random(20261215);
    std::vector<Row> made(kRows);
    for (Row& row : made) {
      for (std::string& reading : row.readings) reading = Reading(random);
      row.engine = random.Between(0, 9);
      row.rpm = std::to_string(random.Between(150, 350));
      row.meters = std::to_string(random.Between(0, 2500));
      row.unit = random.Between(0, 3);
    }
    return made;
  }();
  return rows;
}

const std::string& Csv() {
  static const std::string csv = [] {
    std::string text = "reading1;reading2;reading3;engine;rpm;altitude;pressure unit\r\n";
    for (const Row& row : Rows()) {
      for (const std::string& reading : row.readings) text.append(reading).append(";");
      text.append(orbelin::core::EngineModels[static_cast<std::size_t>(row.engine)].Label)
          .append(";");
      text.append(row.rpm).append(";").append(row.meters).append(";");
      text.append(orbelin::core::PressureUnits[static_cast<std::size_t>(row.unit)].Label)
          .append("\r\n");
    }
    return text;
  }();
  return csv;
}

// Counts what is written and keeps none of it, as /dev/null would.
class CountingBuffer : public std::streambuf {
 public:
  std::size_t Written() const { return written_; }

 protected:
  std::streamsize xsputn(const char*, std::streamsize count) override {
    written_ += static_cast<std::size_t>(count);
    return count;
  }
  int_type overflow(int_type c) override {
    ++written_;
    return c;
  }

 private:
  std::size_t written_ = 0;
};

// Baseline: the core's calculation alone on each row's texts, the outcome's texts reused as
// the batch reuses them.
void BM_BareCalculation(benchmark::State& state) {
  Rows();
  orbelin::core::CalculationOutcome outcome;
  for (auto _ : state) {
    for (const Row& row : Rows()) {
      orbelin::core::CalculationInputs inputs;
      inputs.readings = {row.readings[0], row.readings[1], row.readings[2]};
      inputs.rpm = row.rpm;
      inputs.altitude = row.meters;
      inputs.engine = row.engine;
      inputs.pressureUnit = row.unit;
      orbelin::core::Calculate(inputs, outcome);
      benchmark::DoNotOptimize(outcome.state);
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kRows);
}
BENCHMARK(BM_BareCalculation)->Unit(benchmark::kMillisecond)->Iterations(1);

// The whole batch path: CSV read and split, names looked up, calculated, written back.
void BM_CompanionBatch(benchmark::State& state) {
  const std::string& csv = Csv();
  for (auto _ : state) {
    std::istringstream in(csv);
    CountingBuffer sink;
    std::ostream out(&sink);
    std::ostringstream err;
    orbelin::cli::Console console{in, out, err, ','};
    const std::vector<std::string> arguments = {"--batch"};
    if (orbelin::cli::RunCommandLine(arguments, console) != 0) state.SkipWithError("batch failed");
    benchmark::DoNotOptimize(sink.Written());
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kRows);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * csv.size()));
}
BENCHMARK(BM_CompanionBatch)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
