#include "checked_arithmetic.h"

#include <cmath>

#include "failures.h"

namespace calc::checked {

namespace {

// Operands come only from parsed texts, stored doubles and constants, all finite; an infinity
// or NaN arriving here means an earlier step let one through.
void RequireFinite(long double operand) {
  if (!std::isfinite(operand)) throw FloatingPointFault::InvalidOperation();
}

long double RequireInRange(long double result) {
  if (std::isnan(result)) throw FloatingPointFault::InvalidOperation();
  if (std::isinf(result)) throw FloatingPointFault::Overflow();
  return result;
}

}  // namespace

double Store(long double value) {
  RequireFinite(value);
  const double stored = static_cast<double>(value);
  if (std::isinf(stored)) throw FloatingPointFault::Overflow();
  return stored;
}

long double Add(long double augend, long double addend) {
  RequireFinite(augend);
  RequireFinite(addend);
  return RequireInRange(augend + addend);
}

long double Multiply(long double multiplicand, long double multiplier) {
  RequireFinite(multiplicand);
  RequireFinite(multiplier);
  return RequireInRange(multiplicand * multiplier);
}

long double Divide(long double numerator, long double denominator) {
  RequireFinite(numerator);
  RequireFinite(denominator);
  if (denominator == 0) {
    if (numerator == 0) throw FloatingPointFault::InvalidOperation();
    throw FloatingPointFault::DivisionByZero();
  }
  return RequireInRange(numerator / denominator);
}

long double Exp(long double exponent) {
  RequireFinite(exponent);
  return RequireInRange(std::exp(exponent));
}

}  // namespace calc::checked
