#include "core/calculation/checked_arithmetic.h"

#include "core/text/failures.h"

namespace orbelin::core::checked {
namespace {

template <typename Number>
Number InRange(const std::optional<Number>& result) {
  if (!result) throw FloatingPointFault::Overflow();
  return *result;
}

}  // namespace

double Store(Extended value) {
  return InRange(NearestDouble(value));
}

Extended Add(Extended augend, Extended addend) {
  return InRange(Sum(augend, addend));
}

Extended Multiply(Extended multiplicand, Extended multiplier) {
  return InRange(Product(multiplicand, multiplier));
}

Extended Divide(Extended numerator, Extended denominator) {
  if (denominator.IsZero()) {
    if (numerator.IsZero()) throw FloatingPointFault::InvalidOperation();
    throw FloatingPointFault::DivisionByZero();
  }
  return InRange(Quotient(numerator, denominator));
}

Extended Exp(Extended exponent) {
  return InRange(Exponential(exponent));
}

}  // namespace orbelin::core::checked
