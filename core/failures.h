#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace orbelin::core {

// A field text that is not a number. The message names the refused text exactly as the
// operator sees it in the error box.
class ConversionFailure : public std::runtime_error {
 public:
  explicit ConversionFailure(std::string_view text);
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

}  // namespace orbelin::core
