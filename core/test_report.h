#pragma once

#include <string>

#include "core/calculation.h"
#include "core/verdict.h"

namespace orbelin::core {

// A compression test as labelled plain text, to paste into a message or a forum post: the
// readings, engine, cranking speed, altitude, unit, the results (or the failure), and the
// verdict with its reasons and source. Lines end with '\n'.
std::string TestReport(const CalculationInputs& inputs, const CalculationOutcome& outcome,
                       const Verdict& verdict);

// What every verdict is and is not, said once under it.
inline constexpr std::string_view kVerdictScope =
    "The verdict compares the corrected readings with published figures (or your own "
    "limits); it is not a diagnosis.";

}  // namespace orbelin::core
