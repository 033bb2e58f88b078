#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/calculation/compensation_state.h"
#include "core/text/hundredths.h"
#include "core/verdict/limits.h"

namespace orbelin::core {

inline constexpr std::string_view kFaceFailure = "fail: at the minimum or less: overhaul";
inline constexpr std::string_view kSpreadFailure = "fail: spread over the limit: overhaul";
inline constexpr std::string_view kNotJudged = "not judged: a result too large to compare";

// One rotor's results as the result fields show them, in the limits' unit for the decision and
// in the chosen unit for the words, and the checks of its faces and spread against the limits.
class RotorJudgement {
 public:
  using Figures = std::array<std::optional<Hundredths>, 3>;

  // `prefix` names the rotor at the start of each reason ("front "), empty for a rotor alone.
  RotorJudgement(const TCompensationState& state, const Limits& limits, int chosenUnit,
                 char separator, std::string prefix = "");

  // Every face can be compared; the reasons say which cannot.
  bool Comparable(std::vector<std::string>& reasons) const;
  bool JudgeFaces(std::vector<std::string>& reasons) const;
  bool JudgeSpread(std::vector<std::string>& reasons) const;

  const Figures& Judged() const { return judged_; }
  const Figures& Shown() const { return shown_; }

  // A figure of the limits' unit as the chosen unit shows it.
  std::string LimitText(Hundredths limit) const;
  // How far a shown figure is from a limit, in the chosen unit, with a blank after it; empty
  // when the limit cannot be shown there.
  std::string Margin(std::optional<Hundredths> shown, Hundredths limit) const;
  std::string UnitLabel() const;
  char Separator() const { return separator_; }

 private:
  std::string FaceName(std::size_t face) const;
  std::string ShownText(std::optional<Hundredths> figure, const std::string& text) const;
  std::optional<Hundredths> InChosenUnit(Hundredths limit) const;

  const Limits& limits_;
  int chosenUnit_;
  char separator_;
  std::string prefix_;
  std::array<std::string, 3> shownTexts_;
  Figures judged_;
  Figures shown_;
};

}  // namespace orbelin::core
