#include "core/verdict.h"

#include "core/engine_models.h"
#include "core/failures.h"
#include "core/published_limits.h"
#include "core/rotor_judgement.h"

namespace orbelin::core {

namespace {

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
      return kNoPublishedLimit;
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
                    PublishedFigure(row.RotorSpread), std::string(row.Source)};
    }
  }
  return std::nullopt;
}

Limits UserLimits(std::string_view minimum, std::string_view chamberSpread, int unit,
                  char separator) {
  return Limits{ShownUnit(unit), TypedFigure(minimum, separator),
                TypedFigure(chamberSpread, separator), std::nullopt,
                std::string(kUserLimitsSource)};
}

std::optional<std::string> LimitInUnit(std::string_view text, int fromUnit, int toUnit,
                                       char separator) {
  const std::optional<Hundredths> figure = HundredthsOf(text, separator);
  if (!figure) return std::nullopt;
  const std::optional<Hundredths> converted = FigureInUnit(*figure, fromUnit, toUnit);
  if (!converted) return std::nullopt;
  return TwoDecimalsText(*converted, separator);
}

Verdict Judge(const TCompensationState& state, int engineRow, int chosenUnit, char separator,
              const std::optional<Limits>& userLimits) {
  const std::optional<Limits> limits = userLimits ? userLimits : PublishedLimitsOf(engineRow);
  if (!limits || (!limits->minimum && !limits->chamberSpread)) {
    return Verdict{Standing::NoPublishedLimit, std::string(kNoPublishedLimit), {}, "", ""};
  }
  Verdict verdict{Standing::NotJudged, std::string(kNotJudged), {}, limits->source, ""};
  const RotorJudgement rotor(state, *limits, chosenUnit, separator);
  if (limits->minimum) verdict.minimumShown = rotor.LimitText(*limits->minimum);
  if (!rotor.Comparable(verdict.reasons)) return verdict;
  const bool facesPass = rotor.JudgeFaces(verdict.reasons);
  const bool spreadPasses = rotor.JudgeSpread(verdict.reasons);
  verdict.standing = facesPass && spreadPasses ? Standing::Pass : Standing::Fail;
  verdict.headline = facesPass ? (spreadPasses ? "pass" : kSpreadFailure) : kFaceFailure;
  return verdict;
}

}  // namespace orbelin::core
