#pragma once

#include <array>
#include <string_view>

namespace orbelin::core {

// The compression limits published for one engine entry that the verdict judges by: texts with
// a decimal point, in the unit the source printed first, for a cranking speed of 250 rpm. A
// figure is judged when a copy of the maker's manual gives it, or when every source found
// agrees on it and on what it is; an empty figure is one that was not published or that the
// sources do not agree on (docs/limits.md gives the addresses, the quotes and the rule).
struct TPublishedLimit {
  std::string_view Engine;         // the engine selector's label
  int Unit;                        // pressure-unit row of the figures
  std::string_view Minimum;        // a face at this or below fails
  std::string_view ChamberSpread;  // most difference between the faces of one rotor
  std::string_view RotorSpread;    // most difference between the two rotors
  std::string_view Source;         // what the source calls each figure, who says it, where
};

inline constexpr std::array<TPublishedLimit, 3> PublishedLimits{{
    // Workshop manual, "Compression Inspection" (2004 and 2011 copies): minimum 680 kPa
    // {6.9 kgf/cm2, 98.6 psi} [250 rpm], difference in chambers within 150 kPa, in rotors
    // within 100 kPa, "exceed the specifications: replace or overhaul"; kPa printed first.
    {"13B Ren 04-on", 1, "680", "150", "100",
     "maker's workshop manual, compression inspection, 2004 and 2011 copies: minimum 680 kPa, "
     "most 150 kPa between chambers and 100 kPa between rotors, at 250 rpm"},
    // An owner quoting the 1989 manual and a repair table for 1991 agree on 147 kPa (21 psi)
    // between chambers; on the minimum they do not (the owner: 589 kPa minimum; the table: 85
    // psi standard, 43 psi minimum), so no minimum is judged.
    {"13B N/T 89-92", 1, "", "147", "",
     "an owner's quote of the 1989 workshop manual and a 1991 repair table agree: most 147 kPa "
     "between chambers, at 250 rpm (their minimums disagree and are not judged)"},
    {"13B Turbo 89-92", 1, "", "147", "",
     "an owner's quote of the 1989 workshop manual and a 1991 repair table agree: most 147 kPa "
     "between chambers, at 250 rpm (their minimums disagree and are not judged)"},
}};

}  // namespace orbelin::core
