#pragma once

#include <optional>

#include "core/numeric/extended.h"

namespace orbelin::core::checked {

using numeric::Extended;

// Arithmetic of the calculation in the extended format, with every floating-point fault
// detected where it happens, so that no infinity or NaN can ever reach the state or the screen.
// Each function throws FloatingPointFault: Overflow when a result leaves the range of its
// destination, DivisionByZero for a zero denominator, InvalidOperation for zero divided by zero.
// Underflow is no fault: a result too small for its destination becomes subnormal or zero.

// Rounds an extended value to the double that the state keeps.
double Store(Extended value);

Extended Add(Extended augend, Extended addend);
Extended Multiply(Extended multiplicand, Extended multiplier);
Extended Divide(Extended numerator, Extended denominator);
Extended Exp(Extended exponent);

}  // namespace orbelin::core::checked
