#include "cli/inputs/judge_options.h"

#include <optional>

#include "cli/concat.h"
#include "core/calculation/checked_arithmetic.h"
#include "core/text/failures.h"
#include "core/text/number_text.h"

namespace orbelin::cli {

namespace {

// A figure from `lowest` to `highest` as the calculation reads numbers; none for any other text.
std::optional<double> FigureWithin(std::string_view text, char separator, double lowest,
                                   double highest) {
  try {
    const double figure = core::checked::Store(core::ParseNumber(text, separator));
    if (figure >= lowest && figure <= highest) return figure;
  } catch (const std::runtime_error&) {  // no number, or one beyond every range
  }
  return std::nullopt;
}

std::string Refusal(std::string_view name, std::string_view text, std::string_view wanted) {
  return Concat({name, ": '", text, "' is not ", wanted});
}

std::optional<core::Tester> TesterNamed(std::string_view text, char separator) {
  if (text == "maker") return core::Tester{core::TesterKind::Maker, 1};
  if (text == "results") return core::Tester{core::TesterKind::Results, 1};
  const std::optional<double> factor =
      FigureWithin(text, separator, core::kLowestTesterFactor, core::kHighestTesterFactor);
  if (!factor) return std::nullopt;
  return core::Tester{core::TesterKind::Factor, *factor};
}

}  // namespace

core::JudgeOptions JudgeOptionsOf(const JudgeOptionTexts& texts, char separator,
                                  const JudgeOptionNames& names, std::string& failure) {
  failure.clear();
  core::JudgeOptions options;
  if (!texts.tester.empty()) {
    const std::optional<core::Tester> tester = TesterNamed(texts.tester, separator);
    if (!tester) {
      failure = Refusal(names.tester, texts.tester,
                        Concat({"'maker', 'results' or a factor from 1 to 1",
                                std::string_view(&separator, 1), "5"}));
      return {};
    }
    options.tester = *tester;
  }
  if (!texts.gaugeTolerance.empty()) {
    options.tolerances.gaugePsi =
        FigureWithin(texts.gaugeTolerance, separator, 0, core::kHighestGaugeTolerancePsi);
    if (!options.tolerances.gaugePsi) {
      failure = Refusal(names.gaugeTolerance, texts.gaugeTolerance, "a tolerance from 0 to 30 PSI");
      return {};
    }
  }
  if (!texts.speedTolerance.empty()) {
    options.tolerances.speedRpm =
        FigureWithin(texts.speedTolerance, separator, 0, core::kHighestSpeedToleranceRpm);
    if (!options.tolerances.speedRpm) {
      failure =
          Refusal(names.speedTolerance, texts.speedTolerance, "a tolerance from 0 to 100 rpm");
      return {};
    }
  }
  return options;
}

}  // namespace orbelin::cli
