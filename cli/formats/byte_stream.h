#pragma once

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "cli/stream_failure.h"

namespace orbelin::cli {

// Where a batch's rows go.
class ByteSink {
 public:
  virtual ~ByteSink() = default;
  // Writes all of `bytes`; false when a write failed, with `failure` set to the system's
  // reason and `written` to the bytes that went out before it, as far as they are known.
  virtual bool Write(std::string_view bytes, std::size_t& written, std::string& failure) = 0;
  // Cuts the output back to its first `bytes` bytes, where it can be cut (a regular file);
  // false where it cannot.
  virtual bool CutTo(std::uint64_t bytes) = 0;
};

// A stream as a sink, which cannot be cut back and does not tell how much of a failed write
// went out.
class StreamSink : public ByteSink {
 public:
  explicit StreamSink(std::ostream& out) : out_(out) {}

  bool Write(std::string_view bytes, std::size_t& written, std::string& failure) override {
    errno = 0;
    out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out_.flush();
    if (out_.good()) {
      written = bytes.size();
      return true;
    }
    failure = SystemReason(errno);
    written = 0;
    return false;
  }
  bool CutTo(std::uint64_t) override { return false; }

 private:
  std::ostream& out_;
};

}  // namespace orbelin::cli
