#pragma once

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>

#include "cli/stream_failure.h"

namespace orbelin::cli {

// Where a batch's bytes come from. The program reads its files and standard input with the
// system's own reads into the reader's buffer (cli/user_platform.h), so that every byte the
// system gave before a failed read is there to be used; the tests and the benchmark give a
// stream.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Fills `buffer` with the next `size` bytes, or with fewer at the end of the input or at a
  // failed read; gives the number of bytes, and sets `failure` to the system's reason when a
  // read failed.
  virtual std::size_t Read(char* buffer, std::size_t size, std::string& failure) = 0;
};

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

// What the system said of a failed read, with the hint that the input is closed.
inline std::string ReadFailureReason(int error) {
  return error == EBADF ? SystemReason(error) + " (the input is closed)" : SystemReason(error);
}

// A stream as a source: a failure inside a read may lose what the stream had buffered.
class StreamSource : public ByteSource {
 public:
  explicit StreamSource(std::istream& in) : in_(in) {}

  std::size_t Read(char* buffer, std::size_t size, std::string& failure) override {
    errno = 0;
    in_.read(buffer, static_cast<std::streamsize>(size));
    const int error = errno;
    if (in_.bad()) failure = ReadFailureReason(error);
    return static_cast<std::size_t>(in_.gcount());
  }

 private:
  std::istream& in_;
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
