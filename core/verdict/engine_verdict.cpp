// The verdict on a whole engine: both rotors' faces and spreads, then the difference between
// the rotors.
#include <cstdlib>

#include "core/verdict/rotor_judgement.h"
#include "core/verdict/verdict.h"

namespace orbelin::core {

namespace {

// Ranks last among the failures: it becomes the headline when the faces and spreads of both rotors
// pass and just the difference of their averages is over its limit.
constexpr std::string_view kRotorFailure = "fail: rotors differ over the limit: overhaul";

// The mean of three figures, to the nearest hundredth (a third is never a tie).
std::optional<Hundredths> AverageOf(const RotorJudgement::Figures& figures) {
  std::int64_t sum = 0;
  for (const auto& figure : figures) {
    // One missing figure leaves the whole rotor without an average, so a caller has to test the
    // result or know that all three figures exist.
    if (!figure) return std::nullopt;
    sum += figure->count;
  }
  // Division truncates toward zero and the remainder takes the sum's sign, so a remainder of 2 or
  // -2 needs one step away from zero. A sum of 20003 gives 6667 remainder 2, hence 6668, while
  // 20002 leaves remainder 1 and stays at 6667.
  const std::int64_t remainder = sum % 3;
  return Hundredths{sum / 3 + (remainder == 2 ? 1 : remainder == -2 ? -1 : 0)};
}

Hundredths Apart(Hundredths first, Hundredths second) {
  return {std::abs(first.count - second.count)};
}

bool JudgeRotors(const RotorJudgement& front, const RotorJudgement& rear, Hundredths limit,
                 std::vector<std::string>& reasons) {
  // The judged averages are dereferenced untested: JudgeEngine gets here only after Comparable has
  // returned true for both rotors. Averages exactly the limit apart pass.
  const bool pass = Apart(*AverageOf(front.Judged()), *AverageOf(rear.Judged())) <= limit;
  // These averages serve the wording alone; the outcome is already settled by the judged ones
  // above.
  const std::optional<Hundredths> frontShown = AverageOf(front.Shown());
  const std::optional<Hundredths> rearShown = AverageOf(rear.Shown());
  std::string reason = "rotors: front average ";
  if (frontShown && rearShown) {
    const char separator = front.Separator();
    reason += TwoDecimalsText(*frontShown, separator) + ", rear average " +
              TwoDecimalsText(*rearShown, separator) + " " + front.UnitLabel() + ", " +
              TwoDecimalsText(Apart(*frontShown, *rearShown), separator) + " apart, ";
  }
  reason += std::string(pass ? "within" : "over") + " the limit " + front.LimitText(limit);
  reasons.push_back(std::move(reason));
  return pass;
}

// Keeps the two outcomes apart, so that a face failure of either rotor can outrank a spread
// failure of the other in the headline.
struct RotorChecks {
  bool facesPass;
  bool spreadPasses;
};

// One rotor's faces, then its spread, each with its reasons.
RotorChecks Check(const RotorJudgement& rotor, std::vector<std::string>& reasons) {
  // The spread is judged even when a face has failed, so the reasons list both checks, the faces
  // first.
  const bool facesPass = rotor.JudgeFaces(reasons);
  return {facesPass, rotor.JudgeSpread(reasons)};
}

}  // namespace

Verdict JudgeEngine(const TCompensationState& front, const TCompensationState& rear, int engineRow,
                    int chosenUnit, char separator, const std::optional<Limits>& userLimits) {
  // The user's limits replace the published set as a whole, not figure by figure.
  const std::optional<Limits> limits = userLimits ? userLimits : PublishedLimitsOf(engineRow);
  if (!limits || (!limits->minimum && !limits->chamberSpread && !limits->rotorSpread)) {
    return Verdict{Standing::NoPublishedLimit, std::string(kNoPublishedLimit), {}, "", ""};
  }
  Verdict verdict{Standing::NotJudged, std::string(kNotJudged), {}, limits->source, ""};
  const RotorJudgement frontRotor(front, *limits, chosenUnit, separator, "front ");
  const RotorJudgement rearRotor(rear, *limits, chosenUnit, separator, "rear ");
  if (limits->minimum) verdict.minimumShown = frontRotor.LimitText(*limits->minimum);
  const bool frontComparable = frontRotor.Comparable(verdict.reasons);
  // The rear rotor is asked first in the condition: with the operands swapped, a front rotor that
  // cannot be compared would short-circuit the test and the rear's reasons would be lost.
  if (!rearRotor.Comparable(verdict.reasons) || !frontComparable) return verdict;
  const RotorChecks frontChecks = Check(frontRotor, verdict.reasons);
  const RotorChecks rearChecks = Check(rearRotor, verdict.reasons);
  const bool facesPass = frontChecks.facesPass && rearChecks.facesPass;
  const bool spreadsPass = frontChecks.spreadPasses && rearChecks.spreadPasses;
  // Without a limit between rotors this check counts as passed and adds no reason.
  const bool rotorsPass = !limits->rotorSpread ||
                          JudgeRotors(frontRotor, rearRotor, *limits->rotorSpread, verdict.reasons);
  verdict.standing = facesPass && spreadsPass && rotorsPass ? Standing::Pass : Standing::Fail;
  verdict.headline = !facesPass     ? kFaceFailure
                     : !spreadsPass ? kSpreadFailure
                     : !rotorsPass  ? kRotorFailure
                                    : "pass";
  return verdict;
}

}  // namespace orbelin::core
