#include <benchmark/benchmark.h>

#include "core/calculation/calculation.h"
#include "core/text/number_text.h"

namespace {

using orbelin::core::CalculationInputs;
using orbelin::core::CalculationOutcome;

// Baseline: one result written by "0.##" and read back, the text traffic that a calculation
// repeats for each of its three results.
void BM_ResultTextRoundTrip(benchmark::State& state) {
  for (auto _ : state) {
    const std::string text = orbelin::core::FormatNumber(orbelin::core::kTwoDecimalsPattern,
                                                         orbelin::core::Extended(5.3), ',');
    benchmark::DoNotOptimize(orbelin::core::ParseNumber(text, ','));
  }
}
BENCHMARK(BM_ResultTextRoundTrip);

// One press of CALCULATE: 5, 6 and 7 PSI at 300 m and 250 rpm, the first engine, PSI shown.
void BM_Calculate(benchmark::State& state) {
  CalculationInputs inputs;
  inputs.readings = {"5", "6", "7"};
  inputs.engine = 0;
  CalculationOutcome outcome;
  for (auto _ : state) {
    orbelin::core::Calculate(inputs, outcome);
    benchmark::DoNotOptimize(outcome.state);
  }
}
BENCHMARK(BM_Calculate);

}  // namespace
