#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <string>

#include "cli/user_platform.h"

namespace orbelin::cli {

namespace {

// read(2) on a descriptor, into the reader's buffer.
class DescriptorSource : public ByteSource {
 public:
  explicit DescriptorSource(int fd, bool owned) : fd_(fd), owned_(owned) {}
  DescriptorSource(const DescriptorSource&) = delete;
  DescriptorSource& operator=(const DescriptorSource&) = delete;
  ~DescriptorSource() override {
    if (owned_) ::close(fd_);
  }

  std::size_t Read(char* buffer, std::size_t size, std::string& failure) override {
    std::size_t got = 0;
    while (got < size) {
      const ssize_t read = ::read(fd_, buffer + got, size - got);
      if (read > 0) {
        got += static_cast<std::size_t>(read);
      } else if (read == 0) {
        break;
      } else if (errno != EINTR) {
        failure = ReadFailureReason(errno);
        break;
      }
    }
    return got;
  }

 private:
  int fd_;
  bool owned_;
};

// write(2) on a descriptor; a regular file is cut back with ftruncate(2) to where the batch
// started writing, the end of the file for one opened to append.
class DescriptorSink : public ByteSink {
 public:
  explicit DescriptorSink(int fd) : fd_(fd) {
    struct stat status {};
    if (::fstat(fd_, &status) != 0 || !S_ISREG(status.st_mode)) return;
    const int flags = ::fcntl(fd_, F_GETFL);
    const off_t position =
        (flags != -1 && (flags & O_APPEND) != 0) ? status.st_size : ::lseek(fd_, 0, SEEK_CUR);
    if (position >= 0) start_ = position;
  }

  bool Write(std::string_view bytes, std::size_t& written, std::string& failure) override {
    written = 0;
    while (written < bytes.size()) {
      const ssize_t wrote = ::write(fd_, bytes.data() + written, bytes.size() - written);
      if (wrote > 0) {
        written += static_cast<std::size_t>(wrote);
      } else if (wrote == 0 || errno != EINTR) {
        failure = SystemReason(wrote == 0 ? 0 : errno);
        return false;
      }
    }
    return true;
  }

  bool CutTo(std::uint64_t bytes) override {
    if (start_ < 0) return false;
    return ::ftruncate(fd_, start_ + static_cast<off_t>(bytes)) == 0;
  }

 private:
  int fd_;
  off_t start_ = -1;  // where the batch started writing in a regular file; -1 for no such file
};

}  // namespace

// The environment's LC_NUMERIC (LC_ALL, LC_NUMERIC, LANG); the C library's own setting is put
// back, since nothing else in the program reads it.
char UserDecimalSeparator() {
  const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
  char separator = '.';
  if (std::setlocale(LC_NUMERIC, "") != nullptr) {
    const std::string point = std::localeconv()->decimal_point;
    if (point == ",") separator = ',';
  }
  std::setlocale(LC_NUMERIC, previous.c_str());
  return separator;
}

void UseBinaryStandardStreams() {}

std::unique_ptr<ByteSource> StandardInputSource() {
  return std::make_unique<DescriptorSource>(STDIN_FILENO, false);
}

std::unique_ptr<ByteSource> FileSource(const std::string& path, std::string& failure) {
  int fd = -1;
  do {
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    failure = SystemReason(errno);
    return nullptr;
  }
  return std::make_unique<DescriptorSource>(fd, true);
}

std::unique_ptr<ByteSink> StandardOutputSink() {
  return std::make_unique<DescriptorSink>(STDOUT_FILENO);
}

}  // namespace orbelin::cli
