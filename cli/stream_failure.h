#pragma once

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace orbelin::cli {

// The batch's input could not be read, its output could not be written, or a record is longer
// than a batch may hold: the batch stops there (exit code 2). Unlike a UsageError, nothing on
// the command line is wrong, so no hint goes with the message.
class StreamFailure : public std::runtime_error {
 public:
  explicit StreamFailure(const std::string& message) : std::runtime_error(message) {}
};

// What the system said of the last failed read or write, when it said anything.
inline std::string SystemReason(int error) {
  return error != 0 ? std::string(std::strerror(error)) : std::string("the stream failed");
}

}  // namespace orbelin::cli
