#include "core/verdict/limits.h"

#include "core/calculation/checked_arithmetic.h"
#include "core/calculation/result_text.h"
#include "core/tables/engine_models.h"
#include "core/tables/pressure_units.h"
#include "core/tables/published_limits.h"
#include "core/text/number_text.h"

namespace orbelin::core {

namespace {

std::optional<Hundredths> PublishedFigure(std::string_view text) {
  if (text.empty()) return std::nullopt;
  return HundredthsOf(text, '.');
}

std::optional<Hundredths> TypedFigure(std::string_view text, char separator, UserLimit limit) {
  if (text.empty()) return std::nullopt;
  const std::optional<Hundredths> figure = HundredthsOf(text, separator);
  if (!figure) throw RefusedLimit(text, limit);
  return figure;
}

}  // namespace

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
  std::optional<Hundredths> minimumFigure = TypedFigure(minimum, separator, UserLimit::Minimum);
  std::optional<Hundredths> spreadFigure =
      TypedFigure(chamberSpread, separator, UserLimit::ChamberSpread);
  return Limits{ShownUnit(unit), minimumFigure, spreadFigure, std::nullopt,
                std::string(kUserLimitsSource)};
}

int ShownUnit(int unit) {
  const bool inTable = unit >= 0 && static_cast<std::size_t>(unit) < PressureUnits.size();
  return inTable ? unit : 0;
}

std::optional<Hundredths> FigureInUnit(Hundredths figure, int fromUnit, int toUnit) {
  const TPressureUnit& from = PressureUnits[static_cast<std::size_t>(ShownUnit(fromUnit))];
  const TPressureUnit& to = PressureUnits[static_cast<std::size_t>(ShownUnit(toUnit))];
  if (&from == &to) return figure;
  const numeric::Extended inFromUnit = ParseNumber(TwoDecimalsText(figure, '.'), '.');
  const double psi = checked::Store(checked::Divide(inFromUnit, from.Factor));
  return HundredthsOf(ResultText(psi, to, '.'), '.');
}

std::optional<std::string> LimitInUnit(std::string_view text, int fromUnit, int toUnit,
                                       char separator) {
  const std::optional<Hundredths> figure = HundredthsOf(text, separator);
  if (!figure) return std::nullopt;
  const std::optional<Hundredths> converted = FigureInUnit(*figure, fromUnit, toUnit);
  if (!converted) return std::nullopt;
  return TwoDecimalsText(*converted, separator);
}

}  // namespace orbelin::core
