#pragma once

#include <stdexcept>
#include <string>

namespace orbelin::cli {

// A command line or a batch file that cannot be run as asked (exit code 2).
class UsageError : public std::runtime_error {
 public:
  explicit UsageError(const std::string& message)
      : std::runtime_error(message), message_(message) {}
  // The whole message, however many NUL characters a text quoted in it holds (what() stops at
  // the first).
  const std::string& Message() const { return message_; }

 private:
  std::string message_;
};

}  // namespace orbelin::cli
