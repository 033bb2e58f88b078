#include "core/verdict/verdict.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <span>

#include "core/calculation/result_text.h"
#include "core/verdict/rotor_judgement.h"

namespace orbelin::core {

namespace {

// What failed, or asks for a retest, first: a face, then a spread, then the rotors' difference.
struct Finding {
  CheckOutcome outcome = CheckOutcome::Pass;
  std::string headline;
};

void Note(Finding& finding, CheckOutcome outcome, const std::string& headline) {
  if (outcome > finding.outcome) finding = {outcome, headline};
}

std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

// The tolerances as a retest names them: "the gauge's tolerance", "the tolerances".
std::string ToleranceWords(const Tolerances& tolerances) {
  if (!tolerances.speedRpm) return "the gauge's tolerance";
  return tolerances.gaugePsi ? "the tolerances" : "the speed's tolerance";
}

std::string ToleranceLine(const Tolerances& tolerances, char separator) {
  if (!tolerances.Given()) {
    return "no tolerances given: a figure close to a limit is not told apart";
  }
  std::string line = "tolerances:";
  if (tolerances.gaugePsi) {
    line += " gauge ±" + FactorText(*tolerances.gaugePsi, separator) + " PSI";
  }
  if (tolerances.speedRpm) {
    line += std::string(tolerances.gaugePsi ? "," : "") + " cranking speed ±" +
            FactorText(*tolerances.speedRpm, separator) + " rpm";
  }
  return line;
}

Standing StandingOf(CheckOutcome outcome) {
  return outcome == CheckOutcome::Fail     ? Standing::Fail
         : outcome == CheckOutcome::Retest ? Standing::Retest
                                           : Standing::Pass;
}

void JudgeFacesOf(const RotorJudgement& rotor, const Limit& minimum, const Tolerances& tolerances,
                  Verdict& verdict, Finding& finding) {
  std::vector<std::string> named;
  std::array<CheckOutcome, 3> outcomes{};
  const CheckOutcome outcome = rotor.JudgeFaces(minimum, verdict.reasons, named, outcomes);
  verdict.faces.push_back(
      {StandingOf(outcomes[0]), StandingOf(outcomes[1]), StandingOf(outcomes[2])});
  if (outcome == CheckOutcome::Fail) {
    Note(finding, outcome,
         "fail: " + Joined(named) +
             (minimum.user ? " at or below your minimum" : " at the minimum or less: overhaul"));
  } else if (outcome == CheckOutcome::Retest) {
    Note(finding, outcome,
         "retest: " + Joined(named) + (named.size() > 1 ? " are" : " is") + " within " +
             ToleranceWords(tolerances) + (minimum.user ? " of your minimum" : " of the minimum"));
  }
}

void JudgeSpreadOf(const RotorJudgement& rotor, const Limit& spread, const Tolerances& tolerances,
                   std::vector<std::string>& reasons, Finding& finding) {
  const CheckOutcome outcome = rotor.JudgeSpread(spread, reasons);
  const std::string name = rotor.Prefix() + "spread";
  if (outcome == CheckOutcome::Fail) {
    Note(finding, outcome,
         "fail: " + name + (spread.user ? " over your limit" : " over the limit: overhaul"));
  } else if (outcome == CheckOutcome::Retest) {
    Note(finding, outcome,
         "retest: " + name + " is within " + ToleranceWords(tolerances) + " of its limit");
  }
}

Hundredths Apart(Hundredths first, Hundredths second) {
  return {std::abs(first.count - second.count)};
}

void JudgeRotors(const RotorJudgement& front, const RotorJudgement& rear, const Limit& limit,
                 const Tolerances& tolerances, std::vector<std::string>& reasons,
                 Finding& finding) {
  const FigureBand f = front.Average(limit.unit);
  const FigureBand r = rear.Average(limit.unit);
  const Hundredths widest = std::max(Apart(f.highest, r.lowest), Apart(r.highest, f.lowest));
  const Hundredths narrowest =
      std::max({Hundredths{0}, f.lowest - r.highest, r.lowest - f.highest});
  const FigureBand band{Apart(f.figure, r.figure), narrowest, widest};
  const bool within = band.figure <= limit.figure;
  const char separator = front.Separator();
  reasons.push_back("rotors: front average " + TwoDecimalsText(f.figure, separator) +
                    ", rear average " + front.FigureText(r.figure, limit.unit) + ", " +
                    TwoDecimalsText(band.figure, separator) + " apart, " +
                    (within ? "within" : "over") + " the limit " +
                    front.FigureText(limit.figure, limit.unit) + front.BandText(band, limit.unit));
  const CheckOutcome outcome = AgainstMost(band, limit.figure);
  if (outcome == CheckOutcome::Fail) {
    Note(finding, outcome, "fail: rotors differ over the limit: overhaul");
  } else if (outcome == CheckOutcome::Retest) {
    Note(
        finding, outcome,
        "retest: the rotors' difference is within " + ToleranceWords(tolerances) + " of its limit");
  }
}

struct RotorToJudge {
  const TCompensationState& state;
  std::string prefix;
};

Verdict JudgeRotorsOf(std::span<const RotorToJudge> rotors, int engineRow, int chosenUnit,
                      char separator, const std::optional<Limits>& userLimits,
                      const JudgeOptions& options) {
  const std::optional<Limits> limits = LimitsToJudgeBy(engineRow, userLimits);
  if (!limits)
    return Verdict{Standing::NoPublishedLimit, std::string(kNoPublishedLimit), {}, "", "", {}};
  Verdict verdict{Standing::NotJudged, "", {}, limits->source, "", {}};
  if (limits->minimum) {
    const std::optional<Hundredths> shown =
        FigureInUnit(limits->minimum->figure, limits->minimum->unit, chosenUnit);
    if (shown) verdict.minimumShown = TwoDecimalsText(*shown, separator);
  }
  for (const RotorToJudge& rotor : rotors) {
    if (const auto condition = UntrustedCondition(rotor.state, rotor.prefix, separator)) {
      verdict.reasons.push_back(*condition);
    }
  }
  if (!verdict.reasons.empty()) {
    verdict.headline = "not judged: " + verdict.reasons.front();
    verdict.reasons.erase(verdict.reasons.begin());
    return verdict;
  }
  const Tolerances& tolerances = options.tolerances;
  verdict.reasons.push_back("judged at 250 rpm, sea level, for " +
                            TesterText(options.tester, rotors.front().state, separator));
  verdict.reasons.push_back(ToleranceLine(tolerances, separator));
  std::vector<RotorJudgement> judged;
  for (const RotorToJudge& rotor : rotors) {
    judged.emplace_back(JudgedFaces(rotor.state, engineRow, options.tester, tolerances), chosenUnit,
                        separator, rotor.prefix, tolerances.Given());
  }
  Finding finding;
  for (const RotorJudgement& rotor : judged) {
    if (limits->minimum) JudgeFacesOf(rotor, *limits->minimum, tolerances, verdict, finding);
  }
  for (const RotorJudgement& rotor : judged) {
    if (limits->chamberSpread) {
      JudgeSpreadOf(rotor, *limits->chamberSpread, tolerances, verdict.reasons, finding);
    }
  }
  if (judged.size() == 2 && limits->rotorSpread) {
    JudgeRotors(judged[0], judged[1], *limits->rotorSpread, tolerances, verdict.reasons, finding);
  }
  verdict.standing = StandingOf(finding.outcome);
  verdict.headline = finding.outcome == CheckOutcome::Pass ? "pass" : finding.headline;
  return verdict;
}

}  // namespace

std::string_view StandingName(Standing standing) {
  switch (standing) {
    case Standing::Pass:
      return "pass";
    case Standing::Fail:
      return "fail";
    case Standing::Retest:
      return "retest";
    case Standing::NotJudged:
      return "not judged";
    case Standing::NoPublishedLimit:
      return kNoPublishedLimit;
  }
  return "";
}

Verdict Judge(const TCompensationState& state, int engineRow, int chosenUnit, char separator,
              const std::optional<Limits>& userLimits, const JudgeOptions& options) {
  const std::array rotors{RotorToJudge{state, ""}};
  return JudgeRotorsOf(rotors, engineRow, chosenUnit, separator, userLimits, options);
}

Verdict JudgeEngine(const TCompensationState& front, const TCompensationState& rear, int engineRow,
                    int chosenUnit, char separator, const std::optional<Limits>& userLimits,
                    const JudgeOptions& options) {
  const std::array rotors{RotorToJudge{front, "front "}, RotorToJudge{rear, "rear "}};
  return JudgeRotorsOf(rotors, engineRow, chosenUnit, separator, userLimits, options);
}

}  // namespace orbelin::core
