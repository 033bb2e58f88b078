#include "core/verdict/rotor_judgement.h"

#include <algorithm>
#include <utility>

#include "core/calculation/calculation.h"
#include "core/calculation/checked_arithmetic.h"
#include "core/calculation/result_text.h"
#include "core/tables/pressure_units.h"
#include "core/text/number_text.h"

namespace orbelin::core {

namespace {

RotorJudgement::Figures FiguresOf(const std::array<std::string, 3>& texts, char separator) {
  RotorJudgement::Figures figures;
  for (std::size_t face = 0; face < texts.size(); ++face) {
    figures[face] = HundredthsOf(texts[face], separator);
  }
  return figures;
}

std::optional<Hundredths> SpreadOf(const RotorJudgement::Figures& figures) {
  for (const auto& figure : figures) {
    if (!figure) return std::nullopt;
  }
  const auto [lowest, highest] = std::minmax({*figures[0], *figures[1], *figures[2]});
  return highest - lowest;
}

}  // namespace

RotorJudgement::RotorJudgement(const TCompensationState& state, const Limits& limits,
                               int chosenUnit, char separator, std::string prefix)
    : limits_(limits),
      chosenUnit_(ShownUnit(chosenUnit)),
      separator_(separator),
      prefix_(std::move(prefix)) {
  shownTexts_ = *ResultTextsIn(state, chosenUnit_, separator);
  judged_ = FiguresOf(*ResultTextsIn(state, limits.unit, separator), separator);
  shown_ = FiguresOf(shownTexts_, separator);
}

// A face whose result has no two decimals in the limits' unit cannot be judged; it is named with
// its result as shown, in the chosen unit.
bool RotorJudgement::Comparable(std::vector<std::string>& reasons) const {
  bool comparable = true;
  for (std::size_t face = 0; face < judged_.size(); ++face) {
    if (judged_[face]) continue;
    comparable = false;
    reasons.push_back(FaceName(face) + ": " + ShownText(shown_[face], shownTexts_[face]) + " " +
                      UnitLabel() + " cannot be judged");
  }
  return comparable;
}

bool RotorJudgement::JudgeFaces(std::vector<std::string>& reasons) const {
  if (!limits_.minimum) return true;
  const Hundredths minimum = *limits_.minimum;
  bool pass = true;
  for (std::size_t face = 0; face < judged_.size(); ++face) {
    const std::string shown = ShownText(shown_[face], shownTexts_[face]);
    std::string reason = FaceName(face) + ": " + shown + " " + UnitLabel() + ", ";
    if (*judged_[face] == minimum) {
      reason += "at the minimum " + LimitText(minimum);
    } else {
      const bool below = *judged_[face] < minimum;
      reason += Margin(shown_[face], minimum) + (below ? "below" : "above") + " the minimum " +
                LimitText(minimum);
    }
    pass = pass && *judged_[face] > minimum;
    reasons.push_back(std::move(reason));
  }
  return pass;
}

bool RotorJudgement::JudgeSpread(std::vector<std::string>& reasons) const {
  if (!limits_.chamberSpread) return true;
  const Hundredths limit = *limits_.chamberSpread;
  const Hundredths spread = *SpreadOf(judged_);
  const std::optional<Hundredths> shown = SpreadOf(shown_);
  const bool pass = spread <= limit;
  reasons.push_back(prefix_ + "spread " + ShownText(shown, "") + " " + UnitLabel() + ", " +
                    (pass ? "within" : "over") + " the limit " + LimitText(limit));
  return pass;
}

std::string RotorJudgement::LimitText(Hundredths limit) const {
  const std::optional<Hundredths> shown = InChosenUnit(limit);
  return shown ? TwoDecimalsText(*shown, separator_) : TwoDecimalsText(limit, separator_);
}

std::string RotorJudgement::Margin(std::optional<Hundredths> shown, Hundredths limit) const {
  const std::optional<Hundredths> converted = InChosenUnit(limit);
  if (!shown || !converted) return "";
  const Hundredths difference = *shown - *converted;
  return TwoDecimalsText({difference.count < 0 ? -difference.count : difference.count},
                         separator_) +
         " ";
}

std::string RotorJudgement::UnitLabel() const {
  return std::string(PressureUnits[static_cast<std::size_t>(chosenUnit_)].Label);
}

std::string RotorJudgement::FaceName(std::size_t face) const {
  return prefix_ + "face " + std::to_string(face + 1);
}

std::string RotorJudgement::ShownText(std::optional<Hundredths> figure,
                                      const std::string& text) const {
  return figure ? TwoDecimalsText(*figure, separator_) : text;
}

// A limit of the limits' unit in the chosen one, rounded as a result would be shown.
std::optional<Hundredths> RotorJudgement::InChosenUnit(Hundredths limit) const {
  return FigureInUnit(limit, limits_.unit, chosenUnit_);
}

}  // namespace orbelin::core
