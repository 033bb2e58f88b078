#include "core/verdict.h"

#include <algorithm>
#include <array>

#include "core/calculation.h"
#include "core/checked_arithmetic.h"
#include "core/compensation.h"
#include "core/engine_models.h"
#include "core/failures.h"
#include "core/number_text.h"
#include "core/pressure_units.h"
#include "core/published_limits.h"

namespace orbelin::core {

namespace {

constexpr std::string_view kFaceFailure = "fail: at the minimum or less: overhaul";
constexpr std::string_view kSpreadFailure = "fail: spread over the limit: overhaul";

int ShownUnit(int chosenUnit) {
  const bool inTable =
      chosenUnit >= 0 && static_cast<std::size_t>(chosenUnit) < PressureUnits.size();
  return inTable ? chosenUnit : 0;
}

std::optional<Hundredths> PublishedFigure(std::string_view text) {
  if (text.empty()) return std::nullopt;
  return HundredthsOf(text, '.');
}

std::optional<Hundredths> TypedFigure(std::string_view text, char separator) {
  if (text.empty()) return std::nullopt;
  const std::optional<Hundredths> figure = HundredthsOf(text, separator);
  if (!figure) throw ConversionFailure(text);
  return figure;
}

// The figures of one rotor's results in one unit, as the result fields show them.
using Figures = std::array<std::optional<Hundredths>, 3>;

Figures FiguresIn(const TCompensationState& state, int unit, char separator,
                  std::array<std::string, 3>& texts) {
  texts = *ResultTextsIn(state, unit, separator);
  Figures figures;
  for (std::size_t face = 0; face < texts.size(); ++face) {
    figures[face] = HundredthsOf(texts[face], separator);
  }
  return figures;
}

// Everything a reason needs: the limits' unit for the decision, the chosen one for the words.
class Judgement {
 public:
  Judgement(const TCompensationState& state, const Limits& limits, int chosenUnit, char separator)
      : limits_(limits), chosenUnit_(ShownUnit(chosenUnit)), separator_(separator) {
    judged_ = FiguresIn(state, limits.unit, separator, judgedTexts_);
    shown_ = FiguresIn(state, chosenUnit_, separator, shownTexts_);
  }

  Verdict Run() {
    Verdict verdict;
    verdict.source = limits_.source;
    for (std::size_t face = 0; face < judged_.size(); ++face) {
      if (!judged_[face]) {
        verdict.standing = Standing::NotJudged;
        verdict.headline = "not judged: a result too large to compare";
        verdict.reasons.push_back(FaceName(face) + ": " + judgedTexts_[face] + " cannot be judged");
      }
    }
    if (verdict.standing == Standing::NotJudged) return verdict;
    const bool facesPass = JudgeFaces(verdict.reasons);
    const bool spreadPasses = JudgeSpread(verdict.reasons);
    verdict.standing = facesPass && spreadPasses ? Standing::Pass : Standing::Fail;
    verdict.headline = facesPass ? (spreadPasses ? "pass" : kSpreadFailure) : kFaceFailure;
    return verdict;
  }

 private:
  static std::string FaceName(std::size_t face) { return "face " + std::to_string(face + 1); }

  std::string UnitLabel() const {
    return std::string(PressureUnits[static_cast<std::size_t>(chosenUnit_)].Label);
  }

  std::string Shown(std::optional<Hundredths> figure, const std::string& text) const {
    return figure ? TwoDecimalsText(*figure, separator_) : text;
  }

  // A limit of the limits' unit in the chosen one, rounded as a result would be shown.
  std::optional<Hundredths> InChosenUnit(Hundredths limit) const {
    if (chosenUnit_ == limits_.unit) return limit;
    const Extended inLimitsUnit = ParseNumber(TwoDecimalsText(limit, '.'), '.');
    const double psi = checked::Store(checked::Divide(
        inLimitsUnit, PressureUnits[static_cast<std::size_t>(limits_.unit)].Factor));
    const std::string text =
        ResultText(psi, PressureUnits[static_cast<std::size_t>(chosenUnit_)], '.');
    return HundredthsOf(text, '.');
  }

  std::string LimitText(Hundredths limit) const {
    const std::optional<Hundredths> shown = InChosenUnit(limit);
    return shown ? TwoDecimalsText(*shown, separator_) : TwoDecimalsText(limit, separator_);
  }

  std::string Margin(std::optional<Hundredths> shown, Hundredths limit) const {
    const std::optional<Hundredths> converted = InChosenUnit(limit);
    if (!shown || !converted) return "";
    const Hundredths difference = *shown - *converted;
    return TwoDecimalsText({difference.count < 0 ? -difference.count : difference.count},
                           separator_) +
           " ";
  }

  bool JudgeFaces(std::vector<std::string>& reasons) const {
    if (!limits_.minimum) return true;
    const Hundredths minimum = *limits_.minimum;
    bool pass = true;
    for (std::size_t face = 0; face < judged_.size(); ++face) {
      const std::string shown = Shown(shown_[face], shownTexts_[face]);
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

  static std::optional<Hundredths> SpreadOf(const Figures& figures) {
    for (const auto& figure : figures) {
      if (!figure) return std::nullopt;
    }
    const auto [lowest, highest] = std::minmax({*figures[0], *figures[1], *figures[2]});
    return highest - lowest;
  }

  bool JudgeSpread(std::vector<std::string>& reasons) const {
    if (!limits_.chamberSpread) return true;
    const Hundredths limit = *limits_.chamberSpread;
    const Hundredths spread = *SpreadOf(judged_);
    const std::optional<Hundredths> shown = SpreadOf(shown_);
    const bool pass = spread <= limit;
    reasons.push_back("spread " + Shown(shown, "") + " " + UnitLabel() + ", " +
                      (pass ? "within" : "over") + " the limit " + LimitText(limit));
    return pass;
  }

  const Limits& limits_;
  int chosenUnit_;
  char separator_;
  std::array<std::string, 3> judgedTexts_;
  std::array<std::string, 3> shownTexts_;
  Figures judged_;
  Figures shown_;
};

}  // namespace

std::string_view StandingName(Standing standing) {
  switch (standing) {
    case Standing::Pass:
      return "pass";
    case Standing::Fail:
      return "fail";
    case Standing::NotJudged:
      return "not judged";
    case Standing::NoPublishedLimit:
      return "no published limit";
  }
  return "";
}

std::optional<Limits> PublishedLimitsOf(int engineRow) {
  if (engineRow < 0 || static_cast<std::size_t>(engineRow) >= EngineModels.size()) {
    return std::nullopt;
  }
  const std::string_view label = EngineModels[static_cast<std::size_t>(engineRow)].Label;
  for (const TPublishedLimit& row : PublishedLimits) {
    if (row.Engine == label) {
      return Limits{row.Unit, PublishedFigure(row.Minimum), PublishedFigure(row.ChamberSpread),
                    std::string(row.Source)};
    }
  }
  return std::nullopt;
}

Limits UserLimits(std::string_view minimum, std::string_view chamberSpread, int unit,
                  char separator) {
  return Limits{ShownUnit(unit), TypedFigure(minimum, separator),
                TypedFigure(chamberSpread, separator), std::string(kUserLimitsSource)};
}

Verdict Judge(const TCompensationState& state, int engineRow, int chosenUnit, char separator,
              const std::optional<Limits>& userLimits) {
  const std::optional<Limits> limits = userLimits ? userLimits : PublishedLimitsOf(engineRow);
  if (!limits || (!limits->minimum && !limits->chamberSpread)) {
    return Verdict{Standing::NoPublishedLimit, "no published limit", {}, ""};
  }
  return Judgement(state, *limits, chosenUnit, separator).Run();
}

}  // namespace orbelin::core
