#include "core/text/failures.h"

#include <utility>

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
    : ConversionFailure(WholeMessage{RefusedTextMessage(text)}) {}

ConversionFailure::ConversionFailure(WholeMessage message)
    : std::runtime_error(message.text), message_(std::move(message.text)) {}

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

std::string ErrorReportText(const std::exception& failure) {
  if (const auto* refused = dynamic_cast<const ConversionFailure*>(&failure)) {
    return ErrorReportText(refused->Message());
  }
  return ErrorReportText(failure.what());
}

}  // namespace orbelin::core
