#include "cli/inputs/judge_options.h"

#include "cli/concat.h"
#include "core/verdict/judge_options.h"

namespace orbelin::cli {

core::JudgeOptions JudgeOptionsOf(const JudgeOptionTexts& texts, char separator,
                                  const JudgeOptionNames& names, std::string& failure) {
  failure.clear();
  try {
    return core::JudgeOptionsOf(texts.tester, texts.gaugeTolerance, texts.speedTolerance,
                                separator);
  } catch (const core::RefusedJudgeOption& refused) {
    const core::JudgeOption option = refused.Option();
    const std::string_view name = option == core::JudgeOption::Tester ? names.tester
                                  : option == core::JudgeOption::GaugeTolerance
                                      ? names.gaugeTolerance
                                      : names.speedTolerance;
    failure = Concat({name, ": ", refused.what()});
    return {};
  }
}

}  // namespace orbelin::cli
