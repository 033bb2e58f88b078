#include "checked_arithmetic.h"

#include "failures.h"

namespace calc::checked::fault {

void Overflow() {
  throw FloatingPointFault::Overflow();
}

void DivisionByZero() {
  throw FloatingPointFault::DivisionByZero();
}

void InvalidOperation() {
  throw FloatingPointFault::InvalidOperation();
}

}  // namespace calc::checked::fault
