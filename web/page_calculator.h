#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/compensation.h"
#include "web/page_form.h"

namespace orbelin::web {

// One calculation as the page asks for it: the texts as typed and the rows picked.
struct PageInputs {
  std::array<std::string, 3> faces;
  std::string meters;  // the meters field, which the calculation reads in either altitude mode
  std::string rpm;
  int engine = 0;
  int unit = 0;
  char separator = ',';
};

// What the page shows after a calculation. When it fails, the results are the last good ones,
// shown in the unit asked for, and are no longer current.
struct PageOutcome {
  std::array<std::string, 3> results;
  bool current = true;
  std::string failedField;  // the control whose text was refused; empty for an arithmetic fault
  std::string message;      // worded as the window's error report words it
};

// The calculator behind the page: every calculation starts from the window's start-up values,
// picks the engine (which calculates) and keeps the results of the last one that succeeded.
class PageCalculator {
 public:
  PageCalculator() = default;
  PageCalculator(const PageCalculator&) = delete;
  PageCalculator& operator=(const PageCalculator&) = delete;

  PageOutcome Calculate(const PageInputs& inputs);

 private:
  void PutInputs(const PageInputs& inputs);
  std::array<std::string, 3> ShownResults() const;
  std::array<std::string, 3> LastGoodResultsIn(int unit, char separator);

  PageForm form_;
  std::optional<orbelin::core::Compensation> lastGood_;
};

}  // namespace orbelin::web
