// Start-up cost of the calculator against a bare Qt window of the same size, in one run:
// time from starting the process to its first frame on screen, and peak resident memory.
// Each iteration starts both programs once (in alternating order); the counters give the
// medians and the ratios calculator / bare window. Run under xvfb-run for the xcb figures.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <vector>

#include "bench/startup/first_frame_run.h"

namespace {

constexpr int kIterations = 21;

struct Samples {
  std::vector<double> seconds;
  std::vector<double> peakMiB;

  void add(const FirstFrameRun& run) {
    seconds.push_back(run.secondsToFirstFrame);
    peakMiB.push_back(static_cast<double>(run.peakResidentKiB) / 1024.0);
  }
};

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

void report(benchmark::State& state, const Samples& ours, const Samples& bare) {
  const double oursMs = median(ours.seconds) * 1000.0, bareMs = median(bare.seconds) * 1000.0;
  const double oursMiB = median(ours.peakMiB), bareMiB = median(bare.peakMiB);
  state.counters["calc_ms"] = oursMs;
  state.counters["bare_ms"] = bareMs;
  state.counters["time_ratio"] = oursMs / bareMs;
  state.counters["calc_MiB"] = oursMiB;
  state.counters["bare_MiB"] = bareMiB;
  state.counters["rss_ratio"] = oursMiB / bareMiB;
}

void BM_StartUpToFirstFrame(benchmark::State& state, const char* platform) {
  if (std::string(platform) == "xcb" && std::getenv("DISPLAY") == nullptr) {
    state.SkipWithError("no X display: run under xvfb-run -a");
    return;
  }
  const FirstFrameSetup setup{platform, ORBELIN_PROBE_FOLDER};
  Samples ours, bare;
  try {
    for (auto _ : state) {
      const bool oursFirst = state.iterations() % 2 == 0;
      const FirstFrameRun first = runToFirstFrame(oursFirst ? ORBELIN_PROGRAM : BARE_WINDOW, setup);
      const FirstFrameRun second =
          runToFirstFrame(oursFirst ? BARE_WINDOW : ORBELIN_PROGRAM, setup);
      (oursFirst ? ours : bare).add(first);
      (oursFirst ? bare : ours).add(second);
      state.SetIterationTime((oursFirst ? first : second).secondsToFirstFrame);
    }
  } catch (const std::exception& failure) {
    state.SkipWithError(failure.what());
    return;
  }
  report(state, ours, bare);
}

}  // namespace

BENCHMARK_CAPTURE(BM_StartUpToFirstFrame, xcb, "xcb")
    ->Iterations(kIterations)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartUpToFirstFrame, offscreen, "offscreen")
    ->Iterations(kIterations)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
