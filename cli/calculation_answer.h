#pragma once

#include <array>
#include <string>

#include "core/calculation.h"

namespace orbelin::cli {

// What the companion writes for one calculation: the three results, or the error text.
struct CalculationAnswer {
  std::array<std::string, 3> results;
  std::string error;

  bool Failed() const { return !error.empty(); }

  // The calculation's results when it succeeded, its message when not (the results the
  // window is left with after a failure are not the answer). Reuses the texts' storage.
  void Take(const core::CalculationOutcome& outcome) {
    if (outcome.failure) {
      for (std::string& result : results) result.clear();
      error.assign(outcome.failure->message);
    } else {
      results = outcome.results;
      error.clear();
    }
  }
};

}  // namespace orbelin::cli
