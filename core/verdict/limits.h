#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/text/failures.h"
#include "core/text/hundredths.h"

namespace orbelin::core {

// Limits to judge a rotor by, in one pressure unit.
struct Limits {
  int unit = 0;                             // pressure-unit row of the figures
  std::optional<Hundredths> minimum;        // a face at this or below fails
  std::optional<Hundredths> chamberSpread;  // most difference between the faces
  std::optional<Hundredths> rotorSpread;    // most difference between two rotors' averages
  std::string source;
};

inline constexpr std::string_view kUserLimitsSource = "your limits";
inline constexpr std::string_view kNoPublishedLimit = "no published limit";

// The engine maker's limits for an engine row, from the published table; none where nothing
// was published that can be cited (or for no engine picked).
std::optional<Limits> PublishedLimitsOf(int engineRow);

// The user's limits that a text can give.
enum class UserLimit { Minimum, ChamberSpread };

// A user's limit text that is not a figure, with the limit it was typed for.
class RefusedLimit : public ConversionFailure {
 public:
  RefusedLimit(std::string_view text, UserLimit limit) : ConversionFailure(text), limit_(limit) {}
  UserLimit Limit() const { return limit_; }

 private:
  UserLimit limit_;
};

// The user's own limits, typed in the results' unit with the user's separator; an empty text
// gives no figure. They hold no difference between rotors. Throws RefusedLimit for a text that
// is not a figure with at most two decimals, the minimum's first.
Limits UserLimits(std::string_view minimum, std::string_view chamberSpread, int unit,
                  char separator);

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
