#pragma once

#include <array>
#include <string>

#include "core/calculation/calculation.h"
#include "core/verdict/verdict.h"

namespace orbelin::core {

// A compression test as labelled plain text, to paste into a message or a forum post: the
// readings, engine, cranking speed, altitude, unit, the results (or the failure), and the
// verdict with its reasons and source. Lines end with '\n'.
std::string PlainReport(const CalculationInputs& inputs, const CalculationOutcome& outcome,
                        const Verdict& verdict);

// The same for both rotors of one engine: the engine, altitude and unit are the front rotor's
// inputs', the readings, cranking speed and results each rotor's own; the verdict the engine's.
std::string EnginePlainReport(const std::array<CalculationInputs, 2>& rotors,
                              const std::array<CalculationOutcome, 2>& outcomes,
                              const Verdict& verdict);

// What every verdict is and is not, said once under it.
inline constexpr std::string_view kVerdictScope =
    "The verdict compares the readings, brought to 250 rpm at sea level for the tester named, "
    "with published figures (or your own limits); it is not a diagnosis.";

}  // namespace orbelin::core
