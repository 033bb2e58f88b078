#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/calculation/calculation.h"
#include "core/verdict/verdict.h"

namespace orbelin::cli {

// What the companion writes for one calculation: the three results, or the error text, and
// the verdict on the results when it was asked for.
struct CalculationAnswer {
  std::array<std::string, 3> results;
  std::string error;
  std::optional<core::Verdict> verdict;

  bool Failed() const { return !error.empty(); }
  // Anything but a pass: a fail, a retest, a test not judged or one with no limit to judge by.
  bool VerdictFailed() const { return verdict && verdict->standing != core::Standing::Pass; }

  // The calculation's results when it succeeded, its message when not (the results the
  // window is left with after a failure are not the answer). Reuses the texts' storage; a
  // verdict on earlier results goes.
  void Take(const core::CalculationOutcome& outcome) {
    verdict.reset();
    if (outcome.failure) {
      for (std::string& result : results) result.clear();
      error.assign(outcome.failure->message);
    } else {
      results = outcome.results;
      error.clear();
    }
  }

  // The core's verdict on the readings of `outcome`, against the published limits with the
  // user's in place of their counterparts; none for a failed calculation.
  void Judge(const core::CalculationInputs& inputs, const core::CalculationOutcome& outcome,
             const std::optional<core::Limits>& userLimits, const core::JudgeOptions& options) {
    verdict.reset();
    if (outcome.Failed()) return;
    verdict = core::Judge(outcome.state, inputs.engine, inputs.pressureUnit, inputs.separator,
                          userLimits, options);
  }
};

// A verdict's reasons on one line, joined by "; ".
inline void AppendJoinedReasons(std::string& out, const core::Verdict& verdict) {
  for (std::size_t reason = 0; reason < verdict.reasons.size(); ++reason) {
    if (reason > 0) out += "; ";
    out += verdict.reasons[reason];
  }
}

}  // namespace orbelin::cli
