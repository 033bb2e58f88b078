/*
 * Judges one rotor's faces and spread against limits, with a pass, fail or retest for each check
 * and a sentence that explains it. Bands turns the stored PSI figures into hundredths of the
 * limit's own unit, so a comparison is made in the unit the limit was given in, and the chosen
 * unit is added just for reading. A band wholly on one side of the limit decides the check, and
 * one that straddles it asks for a retest. The judging methods change no member; they append to
 * the caller's reasons, so the order of calls sets the order of the sentences.
 */
#include "core/verdict/rotor_judgement.h"

#include <algorithm>
#include <utility>

#include "core/tables/pressure_units.h"

namespace orbelin::core {

namespace {

std::string_view UnitLabel(int unit) {
  return PressureUnits[static_cast<std::size_t>(unit)].Label;
}

// The mean of three figures, to the nearest hundredth (a third is never a tie).
Hundredths AverageOf(Hundredths first, Hundredths second, Hundredths third) {
  const std::int64_t sum = first.count + second.count + third.count;
  // The remainder has the sign of the sum, so 2 and -2 are the cases to round away from zero:
  // 9740, 9850 and 9902 add up to 29492, which gives 9830 remainder 2 and so 9831.
  const std::int64_t remainder = sum % 3;
  return Hundredths{sum / 3 + (remainder == 2 ? 1 : remainder == -2 ? -1 : 0)};
}

std::string Relation(Hundredths figure, Hundredths limit, char separator) {
  if (figure == limit) return "at";
  // The smaller figure is taken from the larger, so the margin is positive and the word gives the
  // direction: 679,13 against 680,00 reads "0,87 below".
  const bool below = figure < limit;
  return TwoDecimalsText(below ? limit - figure : figure - limit, separator) +
         (below ? " below" : " above");
}

// A face against the minimum: a fail when even its highest end is at it or below.
CheckOutcome AgainstLeast(const FigureBand& band, Hundredths minimum) {
  // Against a minimum of 680, a band of 670 to 675 fails, 681 to 690 passes and 675 to 685 asks
  // for a retest. A band of no width cannot end in a retest, as its one value is either above the
  // minimum or not.
  if (band.highest <= minimum) return CheckOutcome::Fail;
  return band.lowest > minimum ? CheckOutcome::Pass : CheckOutcome::Retest;
}

}  // namespace

// The mirror of AgainstLeast, except that a figure equal to the limit passes here. Against 150, a
// band of 151 to 160 fails, 140 to 150 passes and 140 to 160 asks for a retest.
CheckOutcome AgainstMost(const FigureBand& band, Hundredths limit) {
  if (band.lowest > limit) return CheckOutcome::Fail;
  return band.highest <= limit ? CheckOutcome::Pass : CheckOutcome::Retest;
}

// The chosen unit goes through ShownUnit once, here, so the later lookups with chosenUnit_ stay
// inside the table. The withBands flag affects the wording alone, not an outcome.
RotorJudgement::RotorJudgement(const std::array<JudgedFace, 3>& faces, int chosenUnit,
                               char separator, std::string prefix, bool withBands)
    : faces_(faces),
      chosenUnit_(ShownUnit(chosenUnit)),
      separator_(separator),
      prefix_(std::move(prefix)),
      withBands_(withBands) {}

CheckOutcome RotorJudgement::JudgeFaces(const Limit& minimum, std::vector<std::string>& reasons,
                                        std::vector<std::string>& named,
                                        std::array<CheckOutcome, 3>& outcomes) const {
  const std::array<FigureBand, 3> bands = Bands(minimum.unit);
  std::vector<std::string> failing;
  std::vector<std::string> close;
  const std::string which = minimum.user ? " your minimum " : " the minimum ";
  for (std::size_t face = 0; face < bands.size(); ++face) {
    const FigureBand& band = bands[face];
    reasons.push_back(FaceText(face, band, minimum.unit) + ", " +
                      Relation(band.figure, minimum.figure, separator_) + which +
                      FigureText(minimum.figure, minimum.unit) + BandText(band, minimum.unit));
    const CheckOutcome outcome = AgainstLeast(band, minimum.figure);
    outcomes[face] = outcome;
    const std::string name = prefix_ + "face " + std::to_string(face + 1);
    if (outcome == CheckOutcome::Fail) failing.push_back(name);
    if (outcome == CheckOutcome::Retest) close.push_back(name);
  }
  // Replaces what the caller had in named: the failing faces if there are some, else the close
  // ones, and nothing on a pass. Close faces beside a failing one are left out of it but keep
  // their Retest in outcomes.
  named = failing.empty() ? close : failing;
  if (!failing.empty()) return CheckOutcome::Fail;
  return close.empty() ? CheckOutcome::Pass : CheckOutcome::Retest;
}

CheckOutcome RotorJudgement::JudgeSpread(const Limit& spread,
                                         std::vector<std::string>& reasons) const {
  const std::array<FigureBand, 3> bands = Bands(spread.unit);
  // The list form of minmax returns copies, so the two values outlive the temporary list.
  const auto [lowest, highest] = std::minmax({bands[0].figure, bands[1].figure, bands[2].figure});
  const Hundredths highestLow = std::max({bands[0].lowest, bands[1].lowest, bands[2].lowest});
  const Hundredths lowestHigh = std::min({bands[0].highest, bands[1].highest, bands[2].highest});
  // The least possible spread is the gap between the highest low end and the lowest high end, or 0
  // when the bands share a value; the greatest runs from the lowest low to the highest high. Bands
  // of 95 to 97, 98 to 100 and 99 to 101 give 99 - 97 = 2 and 101 - 95 = 6.
  const FigureBand band{highest - lowest, std::max(Hundredths{0}, highestLow - lowestHigh),
                        std::max({bands[0].highest, bands[1].highest, bands[2].highest}) -
                            std::min({bands[0].lowest, bands[1].lowest, bands[2].lowest})};
  // Words the sentence by the figure itself, while the outcome below follows the band: a spread of
  // 4 within 2 to 6 is "over" a limit of 3 and yet a retest.
  const bool within = band.figure <= spread.figure;
  std::string reason = prefix_ + "spread " + FigureText(band.figure, spread.unit) + ", " +
                       (within ? "within " : "over ") + (spread.user ? "your" : "the") + " limit " +
                       FigureText(spread.figure, spread.unit) + BandText(band, spread.unit);
  reasons.push_back(std::move(reason));
  return AgainstMost(band, spread.figure);
}

FigureBand RotorJudgement::Average(int unit) const {
  const std::array<FigureBand, 3> bands = Bands(unit);
  // The mean is lowest when all three faces sit at their low ends and highest at their high ends,
  // so averaging the ends separately bounds it.
  return {AverageOf(bands[0].figure, bands[1].figure, bands[2].figure),
          AverageOf(bands[0].lowest, bands[1].lowest, bands[2].lowest),
          AverageOf(bands[0].highest, bands[1].highest, bands[2].highest)};
}

std::string RotorJudgement::FigureText(Hundredths figure, int unit) const {
  return TwoDecimalsText(figure, separator_) + " " + std::string(UnitLabel(unit));
}

std::string RotorJudgement::BandText(const FigureBand& band, int unit) const {
  if (!withBands_) return "";
  return "; " + TwoDecimalsText(band.lowest, separator_) + " to " + FigureText(band.highest, unit) +
         " with the tolerances";
}

std::array<FigureBand, 3> RotorJudgement::Bands(int unit) const {
  std::array<FigureBand, 3> bands;
  for (std::size_t face = 0; face < faces_.size(); ++face) {
    // Every conversion starts from the stored PSI value, so a figure is not rounded in one unit
    // and then again in another.
    bands[face] = {ShownInUnit(faces_[face].psi, unit), ShownInUnit(faces_[face].lowestPsi, unit),
                   ShownInUnit(faces_[face].highestPsi, unit)};
  }
  return bands;
}

// "face 2: 97,40 PSI = 671,55 kPa" when the chosen unit is not the limit's, else
// "face 2: 671,55 kPa".
std::string RotorJudgement::FaceText(std::size_t face, const FigureBand& band, int unit) const {
  std::string text = prefix_ + "face " + std::to_string(face + 1) + ": ";
  if (chosenUnit_ != unit) {
    // Converts the face's own PSI figure, not the one already rounded in the limit's unit.
    text += FigureText(ShownInUnit(faces_[face].psi, chosenUnit_), chosenUnit_) + " = ";
  }
  return text + FigureText(band.figure, unit);
}

}  // namespace orbelin::core
