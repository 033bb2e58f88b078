#include <benchmark/benchmark.h>

#include "core/compensation.h"
#include "tests/core/in_memory_form.h"

namespace {

using orbelin::core::Compensation;
using orbelin::test::InMemoryForm;

// Baseline: one result field written and read back on the in-memory form, the form traffic
// that a calculation repeats for each of its eleven field accesses.
void BM_FormFieldRoundTrip(benchmark::State& state) {
  InMemoryForm form;
  for (auto _ : state) {
    form.SetFieldText("Edit5", "5,3");
    benchmark::DoNotOptimize(form.FieldText("Edit5"));
    form.ForgetWrites();
  }
}
BENCHMARK(BM_FormFieldRoundTrip);

// One press of CALCULATE: 5, 6 and 7 PSI at 300 m and 250 rpm, the first engine, PSI shown.
void BM_Calculate(benchmark::State& state) {
  InMemoryForm form;
  form.Type("Edit1", "5");
  form.Type("Edit2", "6");
  form.Type("Edit3", "7");
  form.Select("ComboBox1", 0);
  Compensation compensation(form);
  compensation.ResetForNewWindow();
  for (auto _ : state) {
    compensation.Calculate();
    benchmark::DoNotOptimize(compensation.State());
    form.ForgetWrites();
  }
}
BENCHMARK(BM_Calculate);

}  // namespace
