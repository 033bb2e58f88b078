#pragma once

namespace calc::checked {

// Arithmetic of the calculation with every floating-point fault detected where it happens, so
// that no infinity or NaN can ever reach the state or the screen. Each function throws
// FloatingPointFault: Overflow when a result leaves the range of its destination,
// DivisionByZero for a zero denominator, InvalidOperation for an operation without a value.
// Underflow is no fault: a result too small for its destination becomes subnormal or zero.

// Rounds an extended value to the double that the state keeps.
double Store(long double value);

long double Add(long double augend, long double addend);
long double Multiply(long double multiplicand, long double multiplier);
long double Divide(long double numerator, long double denominator);
long double Exp(long double exponent);

}  // namespace calc::checked
