/*
 * Turns the three texts a user types about how the readings were taken into JudgeOptions, or
 * refuses one with a message that says what would be accepted. JudgeOptionsOf takes the tester,
 * the gauge tolerance and the speed tolerance in that order, so with several bad texts the
 * earliest is the one reported. Numbers go through FigureWithin, and a missing result ends in
 * Refuse, which throws.
 */
#include "core/verdict/judge_options.h"

#include <algorithm>
#include <optional>

#include "core/calculation/checked_arithmetic.h"
#include "core/text/failures.h"
#include "core/text/number_text.h"

namespace orbelin::core {

namespace {

// A figure from `lowest` to `highest` as the calculation reads numbers; none for any other text.
std::optional<double> FigureWithin(std::string_view text, char separator, double lowest,
                                   double highest) {
  // A text that is no number and a number out of range both come back as none, so the callers need
  // a single refusal for either. Both bounds are accepted.
  try {
    const double figure = checked::Store(ParseNumber(text, separator));
    if (figure >= lowest && figure <= highest) return figure;
  } catch (const std::runtime_error&) {  // no number, or one beyond every range
  }
  return std::nullopt;
}

bool NamedAs(std::string_view text, std::string_view name) {
  // Setting bit 0x20 turns an ASCII capital into its small letter ('M' 0x4D becomes 'm' 0x6D), so
  // the name must be given in small letters. The four-iterator form compares lengths too, so
  // "make" does not match "maker".
  return std::equal(text.begin(), text.end(), name.begin(), name.end(),
                    [](char typed, char letter) { return (typed | 0x20) == letter; });
}

[[noreturn]] void Refuse(JudgeOption option, std::string_view text, const std::string& wanted) {
  throw RefusedJudgeOption(option, "'" + std::string(text) + "' is not " + wanted);
}

Tester TesterNamed(std::string_view text, char separator) {
  // The 1 is a filler for these two kinds: TesterFactor reads the stored factor for
  // TesterKind::Factor alone.
  if (NamedAs(text, "maker")) return {TesterKind::Maker, 1};
  if (NamedAs(text, "results")) return {TesterKind::Results, 1};
  const std::optional<double> factor =
      FigureWithin(text, separator, kLowestTesterFactor, kHighestTesterFactor);
  if (!factor) {
    Refuse(JudgeOption::Tester, text,
           std::string("'maker', 'results' or a factor from 1 to 1") + separator + "5");
  }
  return {TesterKind::Factor, *factor};
}

double ToleranceOf(std::string_view text, char separator, JudgeOption option, double highest,
                   std::string_view unit) {
  const std::optional<double> tolerance = FigureWithin(text, separator, 0, highest);
  if (!tolerance) {
    Refuse(option, text,
           "a tolerance from 0 to " + FormatNumber(kWholeNumberPattern, highest, separator) + " " +
               std::string(unit));
  }
  return *tolerance;
}

}  // namespace

JudgeOptions JudgeOptionsOf(std::string_view tester, std::string_view gaugeTolerance,
                            std::string_view speedTolerance, char separator) {
  JudgeOptions options;
  if (!tester.empty()) options.tester = TesterNamed(tester, separator);
  if (!gaugeTolerance.empty()) {
    // A tolerance that was not typed stays unset instead of becoming 0, which keeps
    // Tolerances::Given false when neither is there.
    options.tolerances.gaugePsi = ToleranceOf(
        gaugeTolerance, separator, JudgeOption::GaugeTolerance, kHighestGaugeTolerancePsi, "PSI");
  }
  if (!speedTolerance.empty()) {
    options.tolerances.speedRpm = ToleranceOf(
        speedTolerance, separator, JudgeOption::SpeedTolerance, kHighestSpeedToleranceRpm, "rpm");
  }
  return options;
}

}  // namespace orbelin::core
