#pragma once

#include <cmath>

namespace calc::checked {

// Arithmetic of the calculation with every floating-point fault detected where it happens, so
// that no infinity or NaN can ever reach the state or the screen. Each function throws
// FloatingPointFault: Overflow when a result leaves the range of its destination,
// DivisionByZero for a zero denominator, InvalidOperation for an operation without a value.
// Underflow is no fault: a result too small for its destination becomes subnormal or zero.
//
// The checks are inline because extended values passed to a call go through memory, which
// costs more than the arithmetic itself; only the throwing is out of line.

namespace fault {
[[noreturn]] void Overflow();
[[noreturn]] void DivisionByZero();
[[noreturn]] void InvalidOperation();
}  // namespace fault

namespace detail {

// Operands come only from parsed texts, stored doubles and constants, all finite; an infinity
// or NaN arriving here means an earlier step let one through.
inline void RequireFinite(long double operand) {
  if (!std::isfinite(operand)) fault::InvalidOperation();
}

inline long double RequireInRange(long double result) {
  if (std::isnan(result)) fault::InvalidOperation();
  if (std::isinf(result)) fault::Overflow();
  return result;
}

}  // namespace detail

// Rounds an extended value to the double that the state keeps.
inline double Store(long double value) {
  detail::RequireFinite(value);
  const double stored = static_cast<double>(value);
  if (std::isinf(stored)) fault::Overflow();
  return stored;
}

inline long double Add(long double augend, long double addend) {
  detail::RequireFinite(augend);
  detail::RequireFinite(addend);
  return detail::RequireInRange(augend + addend);
}

inline long double Multiply(long double multiplicand, long double multiplier) {
  detail::RequireFinite(multiplicand);
  detail::RequireFinite(multiplier);
  return detail::RequireInRange(multiplicand * multiplier);
}

inline long double Divide(long double numerator, long double denominator) {
  detail::RequireFinite(numerator);
  detail::RequireFinite(denominator);
  if (denominator == 0) {
    if (numerator == 0) fault::InvalidOperation();
    fault::DivisionByZero();
  }
  return detail::RequireInRange(numerator / denominator);
}

inline long double Exp(long double exponent) {
  detail::RequireFinite(exponent);
  return detail::RequireInRange(std::exp(exponent));
}

}  // namespace calc::checked
