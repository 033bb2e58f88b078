#pragma once

#include <string>
#include <string_view>

#include "core/verdict/verdict.h"

namespace orbelin::cli {

// How the readings were taken, as typed: the tester ("maker", "results" or a factor) and the
// gauge's and the cranking speed's tolerances; an empty text is not given.
struct JudgeOptionTexts {
  std::string_view tester;
  std::string_view gaugeTolerance;
  std::string_view speedTolerance;
};

// What the texts are called where they were typed: the options or a batch's columns.
struct JudgeOptionNames {
  std::string_view tester;
  std::string_view gaugeTolerance;
  std::string_view speedTolerance;
};
inline constexpr JudgeOptionNames kJudgeOptions{"--tester", "--gauge-tolerance",
                                                "--speed-tolerance"};
inline constexpr JudgeOptionNames kJudgeColumns{"tester", "gauge_tolerance", "speed_tolerance"};

// The options read by the core with the calculation's separator: the maker's tester and no
// tolerances for empty texts. For a text the core refuses, the defaults and `failure` says
// which, by its name, and why.
core::JudgeOptions JudgeOptionsOf(const JudgeOptionTexts& texts, char separator,
                                  const JudgeOptionNames& names, std::string& failure);

}  // namespace orbelin::cli
