// Field number conversions against the C library's on the same inputs, in one run:
// ParseNumber against strtold, FormatNumber against snprintf with the same decimals.
// bench/ratios.sh prints the ratios.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/number_text.h"

namespace {

// Texts as the operator types them and as the calculator writes them, a few long ones.
const std::vector<std::string> kCommaTexts = {
    "5,3",   "300",      "12,5", "0,125",      "984",     "250",   "-3,75", "6,36",
    "43,85", "1E5",      "0,37", "123456,789", "0,00123", " 7 ",   "2,675", "1,5E-3",
    "51,16", "99999,99", "150",  "3,14159265", "7,42",    "1,042", "4,62",  "36,54"};

std::vector<std::string> WithPoints(std::vector<std::string> texts) {
  for (std::string& text : texts) {
    for (char& c : text) {
      if (c == ',') c = '.';
    }
  }
  return texts;
}

const std::vector<std::string> kPointTexts = WithPoints(kCommaTexts);

// Results in PSI and the other units, feet and meters, ties and tiny values, each as the
// extended value for FormatNumber and as the C library's long double for snprintf.
const std::vector<std::string> kValueTexts = {
    "5.3",    "6.36",   "7.42",    "36.5422", "0.125", "2.675",   "984.252", "-0.006",
    "1234.5", "0.3654", "51.1593", "164.042", "91.44", "3.14159", "1e-5",    "0.98611876"};

std::vector<orbelin::numeric::Extended> ExtendedValues() {
  std::vector<orbelin::numeric::Extended> values;
  for (const std::string& text : kValueTexts)
    values.push_back(orbelin::core::ParseNumber(text, '.'));
  return values;
}

std::vector<long double> LongDoubleValues() {
  std::vector<long double> values;
  for (const std::string& text : kValueTexts) values.push_back(std::strtold(text.c_str(), nullptr));
  return values;
}

const std::vector<orbelin::numeric::Extended> kValues = ExtendedValues();
const std::vector<long double> kLongDoubleValues = LongDoubleValues();

void BM_ParseNumber(benchmark::State& state) {
  for (auto _ : state) {
    for (const std::string& text : kCommaTexts) {
      benchmark::DoNotOptimize(orbelin::core::ParseNumber(text, ','));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long long>(kCommaTexts.size()));
}
BENCHMARK(BM_ParseNumber);

void BM_Strtold(benchmark::State& state) {
  for (auto _ : state) {
    for (const std::string& text : kPointTexts) {
      benchmark::DoNotOptimize(std::strtold(text.c_str(), nullptr));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long long>(kPointTexts.size()));
}
BENCHMARK(BM_Strtold);

void BM_Format(benchmark::State& state, std::string_view pattern) {
  for (auto _ : state) {
    for (const orbelin::numeric::Extended value : kValues) {
      benchmark::DoNotOptimize(orbelin::core::FormatNumber(pattern, value, ','));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long long>(kValues.size()));
}
BENCHMARK_CAPTURE(BM_Format, two_decimals, orbelin::core::kTwoDecimalsPattern);
BENCHMARK_CAPTURE(BM_Format, whole_number, orbelin::core::kWholeNumberPattern);

// The C library's nearest to each pattern: as many fixed decimals.
void BM_Snprintf(benchmark::State& state, const char* format) {
  char text[64];
  for (auto _ : state) {
    for (const long double value : kLongDoubleValues) {
      benchmark::DoNotOptimize(std::snprintf(text, sizeof text, format, value));
      benchmark::DoNotOptimize(text);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long long>(kValues.size()));
}
BENCHMARK_CAPTURE(BM_Snprintf, two_decimals, "%.2Lf");
BENCHMARK_CAPTURE(BM_Snprintf, whole_number, "%.0Lf");

}  // namespace
