#pragma once

#include <array>
#include <string_view>

namespace orbelin::core {

// An engine maker's compression limits for one engine entry, as published: the figures are
// texts with a decimal point, in the unit they were printed in first, for a cranking speed of
// 250 rpm. An empty figure was not published (or not in words that can be cited). Every row
// names its source; docs/limits.md gives the addresses and the quotes.
struct TPublishedLimit {
  std::string_view Engine;         // the engine selector's label
  int Unit;                        // pressure-unit row of the figures
  std::string_view Minimum;        // a face at this or below fails
  std::string_view ChamberSpread;  // most difference between the faces of one rotor
  std::string_view RotorSpread;    // most difference between the two rotors
  std::string_view Source;
};

inline constexpr std::array<TPublishedLimit, 4> PublishedLimits{{
    // Workshop manual, "Compression Inspection" (2004 and 2011 copies): minimum 680 kPa
    // {6.9 kgf/cm2, 98.6 psi} [250 rpm], difference in chambers within 150 kPa, in rotors
    // within 100 kPa; kPa printed first.
    {"13B Ren 04-on", 1, "680", "150", "100",
     "maker's workshop manual, compression inspection (680 kPa minimum, 150 kPa between "
     "chambers, 100 kPa between rotors, at 250 rpm)"},
    // The 1989 workshop manual as quoted by an owner: minimum 589 kPa (85 psi, 6.0 kg/cm2)
    // at 250 rpm, difference between chambers 147 kPa (1.5 kg/cm2, 21 psi); kPa quoted first.
    {"13B N/T 89-92", 1, "589", "147", "",
     "1989 workshop manual as quoted by an owner (589 kPa minimum, 147 kPa between chambers, "
     "at 250 rpm)"},
    {"13B Turbo 89-92", 1, "589", "147", "",
     "1989 workshop manual as quoted by an owner (589 kPa minimum, 147 kPa between chambers, "
     "at 250 rpm)"},
    // The 1985 workshop manual as quoted by an owner: 85 psi at 250 rpm. The 21 psi difference
    // of the same quote is left out: its wording does not say between what.
    {"12A 83-85", 0, "85", "", "",
     "1985 workshop manual as quoted by an owner (85 psi minimum at 250 rpm)"},
}};

}  // namespace orbelin::core
