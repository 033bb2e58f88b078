/*
 * Gathers the limits a verdict judges by, from the published table and from figures the user
 * typed, and moves figures between pressure units. LimitsToJudgeBy looks up the published set and
 * lays the user's figures over it one by one. Each Limit carries its own unit and origin, so one
 * merged set can hold figures in different units. Conversions go through PSI and are rounded as a
 * displayed result is, and ShownUnit makes a row number fit the table before it is used as an
 * index.
 */
#include "core/verdict/limits.h"

#include "core/calculation/checked_arithmetic.h"
#include "core/calculation/result_text.h"
#include "core/tables/engine_models.h"
#include "core/tables/pressure_units.h"
#include "core/tables/published_limits.h"
#include "core/text/number_text.h"

namespace orbelin::core {

namespace {

std::optional<Limit> PublishedFigure(std::string_view text, int unit) {
  // An empty table cell means that no such limit is published. Any other cell must be a plain
  // figure written with '.', as the parsed value is used untested.
  if (text.empty()) return std::nullopt;
  return Limit{*HundredthsOf(text, '.'), unit, false};
}

std::optional<Limit> TypedFigure(std::string_view text, char separator, int unit, UserLimit limit) {
  if (text.empty()) return std::nullopt;
  const std::optional<Hundredths> figure = HundredthsOf(text, separator);
  if (!figure) throw RefusedLimit(text, limit);
  // "-5" parses well, to a count of -500, so it needs this second refusal with its own message;
  // "0" is refused here too.
  if (figure->count <= 0) throw RefusedLimit::NotAboveZero(text, limit);
  return Limit{*figure, unit, true};
}

// Where the limits come from when the user's take the place of some published ones:
// "minimum: your limit; the others: maker's workshop manual, ...".
std::string MixedSource(const Limits& user, const std::string& publishedSource) {
  std::string source;
  if (user.minimum) source = "minimum: your limit; ";
  if (user.chamberSpread) source += "spread: your limit; ";
  return source + "the others: " + publishedSource;
}

}  // namespace

RefusedLimit RefusedLimit::NotAboveZero(std::string_view text, UserLimit limit) {
  std::string message = "'";
  message.append(text);
  message.append("' is not a limit above zero");
  // Passes a complete sentence through the private constructor, where the public one hands
  // ConversionFailure just the typed text.
  return RefusedLimit(WholeMessage{std::move(message)}, limit);
}

std::optional<Limits> PublishedLimitsOf(int engineRow) {
  if (engineRow < 0 || static_cast<std::size_t>(engineRow) >= EngineModels.size()) {
    return std::nullopt;
  }
  const std::string_view label = EngineModels[static_cast<std::size_t>(engineRow)].Label;
  for (const TPublishedLimit& row : PublishedLimits) {
    // Matched by label, not by position, so the two tables need not share an order. The first row
    // with the label is taken.
    if (row.Engine == label) {
      return Limits{PublishedFigure(row.Minimum, row.Unit),
                    PublishedFigure(row.ChamberSpread, row.Unit),
                    PublishedFigure(row.RotorSpread, row.Unit), std::string(row.Source)};
    }
  }
  return std::nullopt;
}

Limits UserLimits(std::string_view minimum, std::string_view chamberSpread, int unit,
                  char separator) {
  const int shownUnit = ShownUnit(unit);
  std::optional<Limit> minimumLimit =
      TypedFigure(minimum, separator, shownUnit, UserLimit::Minimum);
  std::optional<Limit> spreadLimit =
      TypedFigure(chamberSpread, separator, shownUnit, UserLimit::ChamberSpread);
  return Limits{minimumLimit, spreadLimit, std::nullopt, std::string(kUserLimitsSource)};
}

std::optional<Limits> LimitsToJudgeBy(int engineRow, const std::optional<Limits>& userLimits) {
  std::optional<Limits> limits = PublishedLimitsOf(engineRow);
  if (userLimits && !userLimits->Empty()) {
    // With nothing published, the user's set is returned whole and keeps its own source text.
    if (!limits) return userLimits;
    // True when no published figure is left in use. If the user types a minimum alone and a
    // chamber spread is published, this is false, and the source reads "minimum: your limit; the
    // others: ..." with the published source. A published rotor limit also makes it false, since
    // UserLimits leaves that one empty.
    const bool replacesAll = (userLimits->minimum || !limits->minimum) &&
                             (userLimits->chamberSpread || !limits->chamberSpread) &&
                             !limits->rotorSpread;
    limits->source =
        replacesAll ? std::string(kUserLimitsSource) : MixedSource(*userLimits, limits->source);
    if (userLimits->minimum) limits->minimum = userLimits->minimum;
    if (userLimits->chamberSpread) limits->chamberSpread = userLimits->chamberSpread;
  }
  // Catches a published row whose cells are all empty, as well as an engine with no row.
  if (!limits || limits->Empty()) return std::nullopt;
  return limits;
}

int ShownUnit(int unit) {
  const bool inTable = unit >= 0 && static_cast<std::size_t>(unit) < PressureUnits.size();
  return inTable ? unit : 0;
}

std::optional<Hundredths> FigureInUnit(Hundredths figure, int fromUnit, int toUnit) {
  const TPressureUnit& from = PressureUnits[static_cast<std::size_t>(ShownUnit(fromUnit))];
  const TPressureUnit& to = PressureUnits[static_cast<std::size_t>(ShownUnit(toUnit))];
  // Returns the figure untouched when both rows are the same, which spares it a rounding on the
  // way through PSI. Two rows outside the table also count as the same, as ShownUnit has mapped
  // both to PSI.
  if (&from == &to) return figure;
  const numeric::Extended inFromUnit = ParseNumber(TwoDecimalsText(figure, '.'), '.');
  // Factor is the number of units in one PSI, so dividing leads back to PSI: 792.90 kPa over about
  // 6.895 is about 115 PSI.
  const double psi = checked::Store(checked::Divide(inFromUnit, from.Factor));
  return HundredthsOf(ResultText(psi, to, '.'), '.');
}

std::optional<std::string> LimitInUnit(std::string_view text, int fromUnit, int toUnit,
                                       char separator) {
  const std::optional<Hundredths> figure = HundredthsOf(text, separator);
  if (!figure || figure->count <= 0) return std::nullopt;
  const std::optional<Hundredths> converted = FigureInUnit(*figure, fromUnit, toUnit);
  if (!converted) return std::nullopt;
  // The user's separator is used for reading the text and writing the answer; the conversion
  // between them works with '.'.
  return TwoDecimalsText(*converted, separator);
}

}  // namespace orbelin::core
