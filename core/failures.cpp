#include "failures.h"

namespace calc {

ConversionFailure::ConversionFailure(std::string_view text)
    : std::runtime_error("'" + std::string(text) + "' is not a valid floating point value") {}

FloatingPointFault FloatingPointFault::DivisionByZero() {
  return FloatingPointFault("Floating point division by zero");
}

FloatingPointFault FloatingPointFault::Overflow() {
  return FloatingPointFault("Floating point overflow");
}

FloatingPointFault FloatingPointFault::InvalidOperation() {
  return FloatingPointFault("Invalid floating point operation");
}

}  // namespace calc
