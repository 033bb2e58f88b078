#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/text/hundredths.h"
#include "core/verdict/judged_figures.h"
#include "core/verdict/limits.h"

namespace orbelin::core {

// How a check comes out once the tolerances are allowed for: a pass or a fail at both ends of
// the band, or a retest when a limit lies inside it.
enum class CheckOutcome { Pass, Retest, Fail };

// A judged figure in one unit, with the ends of its band.
struct FigureBand {
  Hundredths figure;
  Hundredths lowest;
  Hundredths highest;
};

// The outcome of a figure against a largest allowed value (a spread): a pass when even its
// highest end is within, a fail when even its lowest end is over.
CheckOutcome AgainstMost(const FigureBand& band, Hundredths limit);

// Writes the checks of one rotor's judged faces against the limits. Every decision is made in
// the limit's own unit on figures with two decimals, and every reason gives those figures, so
// that its words ("at", "below", "above", "within", "over") agree with the figures printed; a
// face is also given in the chosen unit when that is another.
class RotorJudgement {
 public:
  // `prefix` names the rotor at the start of each reason ("front "), empty for a rotor alone.
  RotorJudgement(const std::array<JudgedFace, 3>& faces, int chosenUnit, char separator,
                 std::string prefix, bool withBands);

  // Each face against the minimum; the faces that fail, or else those to test again, are named
  // in `named` ("face 2").
  CheckOutcome JudgeFaces(const Limit& minimum, std::vector<std::string>& reasons,
                          std::vector<std::string>& named,
                          std::array<CheckOutcome, 3>& outcomes) const;
  CheckOutcome JudgeSpread(const Limit& spread, std::vector<std::string>& reasons) const;

  // The faces' mean in a unit, each end rounded to hundredths as a shown figure is.
  FigureBand Average(int unit) const;

  const std::string& Prefix() const { return prefix_; }
  char Separator() const { return separator_; }
  bool WithBands() const { return withBands_; }
  // "680,00 kPa"
  std::string FigureText(Hundredths figure, int unit) const;
  // "; 670,12 to 690,40 kPa with the tolerances", empty without them.
  std::string BandText(const FigureBand& band, int unit) const;

 private:
  std::array<FigureBand, 3> Bands(int unit) const;
  std::string FaceText(std::size_t face, const FigureBand& band, int unit) const;

  std::array<JudgedFace, 3> faces_;
  int chosenUnit_;
  char separator_;
  std::string prefix_;
  bool withBands_;
};

}  // namespace orbelin::core
