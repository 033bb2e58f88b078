#pragma once

#include <array>
#include <string>

#include "cli/calculation_request.h"
#include "cli/calculator_fields.h"
#include "core/compensation.h"

namespace orbelin::cli {

// What the window shows after CALCULATE: the three result texts, or the error box's text.
struct CalculationOutcome {
  std::array<std::string, 3> results;
  std::string error;
  bool Failed() const { return !error.empty(); }
};

// The window's own calculation, run on a fresh window's state for every request: the engine
// and unit picked, the texts typed (feet through the window's feet-to-meters step), CALCULATE.
class WindowCalculation {
 public:
  explicit WindowCalculation(char decimalSeparator);

  // Fills `outcome` (reused, so that a batch allocates nothing per row).
  void Run(const CalculationRequest& request, CalculationOutcome& outcome);

 private:
  void TypeIntoFields(const CalculationRequest& request);

  CalculatorFields fields_;
  orbelin::core::Compensation compensation_;
};

}  // namespace orbelin::cli
