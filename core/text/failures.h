#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace orbelin::core {

// A text that is not a number. The message names the refused text exactly as the operator sees
// it in the error box.
class ConversionFailure : public std::runtime_error {
 public:
  explicit ConversionFailure(std::string_view text);

  // The whole message, however many NUL characters the refused text holds (what() stops at
  // the first).
  std::string_view Message() const { return message_; }

 protected:
  // A refusal worded otherwise, for a text that is a number but not one the reader takes.
  struct WholeMessage {
    std::string text;
  };
  explicit ConversionFailure(WholeMessage message);

 private:
  std::string message_;
};

// An arithmetic fault caught before it could put an infinity or a NaN on screen.
class FloatingPointFault : public std::runtime_error {
 public:
  static FloatingPointFault DivisionByZero();
  static FloatingPointFault Overflow();
  static FloatingPointFault InvalidOperation();

 private:
  explicit FloatingPointFault(const std::string& message) : std::runtime_error(message) {}
};

// A failure's message as the window's error box shows it: with a period added when its last
// character comes after the period in code order ("... value" gets one, "...)." does not).
// Every front end shows failures through this one rule.
std::string ErrorReportText(std::string_view message);
// The same for a failure, with a refused text's whole message.
std::string ErrorReportText(const std::exception& failure);

}  // namespace orbelin::core
