#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "core/verdict/verdict.h"

namespace orbelin::core {

// The texts of how the readings were taken, as a user types them.
enum class JudgeOption { Tester, GaugeTolerance, SpeedTolerance };

// A text for one of them that cannot be used, with which one and why: "'1.6' is not 'maker',
// 'results' or a factor from 1 to 1.5".
class RefusedJudgeOption : public std::runtime_error {
 public:
  RefusedJudgeOption(JudgeOption option, const std::string& message)
      : std::runtime_error(message), option_(option) {}
  JudgeOption Option() const { return option_; }

 private:
  JudgeOption option_;
};

// The tester ("maker" or "results" in any case, or a factor from 1 to 1.5) and the gauge's
// (0 to 30 PSI) and cranking speed's (0 to 100 rpm) tolerances, read with the user's
// separator; an empty text is not given: the maker's tester, no tolerance. Throws
// RefusedJudgeOption for the first text that cannot be used.
JudgeOptions JudgeOptionsOf(std::string_view tester, std::string_view gaugeTolerance,
                            std::string_view speedTolerance, char separator);

}  // namespace orbelin::core
