#include "core/failures.h"

namespace orbelin::core {

namespace {

// Built by appending: GCC 12 at -O3 misreads "'" + std::string as an overlapping copy.
std::string RefusedTextMessage(std::string_view text) {
  std::string message = "'";
  message.append(text);
  message.append("' is not a valid floating point value");
  return message;
}

}  // namespace

ConversionFailure::ConversionFailure(std::string_view text)
    : std::runtime_error(RefusedTextMessage(text)) {}

FloatingPointFault FloatingPointFault::DivisionByZero() {
  return FloatingPointFault("Floating point division by zero");
}

FloatingPointFault FloatingPointFault::Overflow() {
  return FloatingPointFault("Floating point overflow");
}

FloatingPointFault FloatingPointFault::InvalidOperation() {
  return FloatingPointFault("Invalid floating point operation");
}

std::string ErrorReportText(std::string_view message) {
  std::string text(message);
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
  return text;
}

}  // namespace orbelin::core
