#include "core/verdict/verdict.h"

#include "core/verdict/rotor_judgement.h"

namespace orbelin::core {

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
