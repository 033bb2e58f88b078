#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/text/failures.h"
#include "core/text/hundredths.h"

namespace orbelin::core {

// One limit: a figure with at most two decimals in one pressure unit, and whose it is.
struct Limit {
  Hundredths figure;
  int unit = 0;       // pressure-unit row of the figure
  bool user = false;  // typed by the user, not published
};

// Limits to judge an engine by; each may be missing.
struct Limits {
  std::optional<Limit> minimum;        // a face at this or below fails
  std::optional<Limit> chamberSpread;  // most difference between the faces of one rotor
  std::optional<Limit> rotorSpread;    // most difference between two rotors' averages
  std::string source;                  // where each figure comes from

  bool Empty() const { return !minimum && !chamberSpread && !rotorSpread; }
};

inline constexpr std::string_view kUserLimitsSource = "your limits";
inline constexpr std::string_view kNoPublishedLimit = "no published limit";

// The limits published for an engine row that the verdict judges by (docs/limits.md says which
// figures and why); none where nothing can be cited (or for no engine picked).
std::optional<Limits> PublishedLimitsOf(int engineRow);

// The user's limits that a text can give.
enum class UserLimit { Minimum, ChamberSpread };

// A user's limit text that is no figure above zero, with the limit it was typed for: "'abc' is
// not a valid floating point value", or for a figure of zero or less "'-5' is not a limit above
// zero".
class RefusedLimit : public ConversionFailure {
 public:
  RefusedLimit(std::string_view text, UserLimit limit) : ConversionFailure(text), limit_(limit) {}
  static RefusedLimit NotAboveZero(std::string_view text, UserLimit limit);

  UserLimit Limit() const { return limit_; }

 private:
  RefusedLimit(WholeMessage message, UserLimit limit)
      : ConversionFailure(std::move(message)), limit_(limit) {}

  UserLimit limit_;
};

// The user's own limits, typed in the results' unit with the user's separator; an empty text
// gives no figure. Throws RefusedLimit for a text that is not a figure above zero with at most
// two decimals, the minimum's first.
Limits UserLimits(std::string_view minimum, std::string_view chamberSpread, int unit,
                  char separator);

// The limits a verdict judges by: each of the user's figures in place of its published
// counterpart, the other published figures as they are; none when there is no figure at all.
std::optional<Limits> LimitsToJudgeBy(int engineRow, const std::optional<Limits>& userLimits);

// A unit row of the table, PSI for any other.
int ShownUnit(int unit);

// A figure of one unit's row as another's shows it: turned into PSI and stored, then written as
// a result is ("0.##") and read back; none when that text is not a plain figure.
std::optional<Hundredths> FigureInUnit(Hundredths figure, int fromUnit, int toUnit);

// A limit typed in one unit's row, as the same limit typed in another's when the results' unit
// changes: "115" PSI is "792,90" kPa, rounded to hundredths as a result is shown there. None for
// a text that UserLimits would refuse, an empty one, or a figure too large to convert.
std::optional<std::string> LimitInUnit(std::string_view text, int fromUnit, int toUnit,
                                       char separator);

}  // namespace orbelin::core
