#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "cli/user_platform.h"

namespace orbelin::cli {

namespace {

// What Windows says of an error, on one line.
std::string WindowsReason(DWORD error) {
  char* text = nullptr;
  const DWORD length = FormatMessageA(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<LPSTR>(&text), 0, nullptr);
  std::string reason = length > 0 && text != nullptr ? std::string(text, length) : std::string();
  LocalFree(text);
  while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' ||
                             reason.back() == ' ' || reason.back() == '.')) {
    reason.pop_back();
  }
  return reason.empty() ? "Windows error " + std::to_string(error) : reason;
}

// ReadFile on a handle, into the reader's buffer. The end of a pipe is the end of the input.
class HandleSource : public ByteSource {
 public:
  HandleSource(HANDLE handle, bool owned) : handle_(handle), owned_(owned) {}
  HandleSource(const HandleSource&) = delete;
  HandleSource& operator=(const HandleSource&) = delete;
  ~HandleSource() override {
    if (owned_) CloseHandle(handle_);
  }

  std::size_t Read(char* buffer, std::size_t size, std::string& failure) override {
    if (handle_ == nullptr || handle_ == INVALID_HANDLE_VALUE) {
      failure = "there is no standard input (the input is closed)";
      return 0;
    }
    std::size_t got = 0;
    while (got < size) {
      const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(size - got, 1 << 30));
      DWORD read = 0;
      if (!ReadFile(handle_, buffer + got, wanted, &read, nullptr)) {
        const DWORD error = GetLastError();
        if (error != ERROR_BROKEN_PIPE && error != ERROR_HANDLE_EOF) {
          failure = WindowsReason(error);
        }
        break;
      }
      if (read == 0) break;
      got += read;
    }
    return got;
  }

 private:
  HANDLE handle_;
  bool owned_;
};

// WriteFile on a handle; a file on disk is cut back with SetEndOfFile to where the batch
// started writing.
class HandleSink : public ByteSink {
 public:
  explicit HandleSink(HANDLE handle) : handle_(handle) {
    LARGE_INTEGER position{};
    if (GetFileType(handle_) == FILE_TYPE_DISK &&
        SetFilePointerEx(handle_, LARGE_INTEGER{}, &position, FILE_CURRENT)) {
      start_ = position.QuadPart;
    }
  }

  bool Write(std::string_view bytes, std::size_t& written, std::string& failure) override {
    written = 0;
    while (written < bytes.size()) {
      const DWORD wanted =
          static_cast<DWORD>(std::min<std::size_t>(bytes.size() - written, 1 << 30));
      DWORD wrote = 0;
      if (!WriteFile(handle_, bytes.data() + written, wanted, &wrote, nullptr) || wrote == 0) {
        failure = WindowsReason(GetLastError());
        return false;
      }
      written += wrote;
    }
    return true;
  }

  bool CutTo(std::uint64_t bytes) override {
    if (start_ < 0) return false;
    LARGE_INTEGER end{};
    end.QuadPart = start_ + static_cast<LONGLONG>(bytes);
    return SetFilePointerEx(handle_, end, nullptr, FILE_BEGIN) && SetEndOfFile(handle_);
  }

 private:
  HANDLE handle_;
  LONGLONG start_ = -1;  // where the batch started writing in a file on disk; -1 for none
};

}  // namespace

char UserDecimalSeparator() {
  wchar_t point[8] = {};
  const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, point, 8);
  return length == 2 && point[0] == L',' ? ',' : '.';
}

void UseBinaryStandardStreams() {
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
}

std::unique_ptr<ByteSource> StandardInputSource() {
  return std::make_unique<HandleSource>(GetStdHandle(STD_INPUT_HANDLE), false);
}

// The path as the C library's fopen takes it, in the ANSI code page.
std::unique_ptr<ByteSource> FileSource(const std::string& path, std::string& failure) {
  const HANDLE handle = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    failure = WindowsReason(GetLastError());
    return nullptr;
  }
  return std::make_unique<HandleSource>(handle, true);
}

std::unique_ptr<ByteSink> StandardOutputSink() {
  return std::make_unique<HandleSink>(GetStdHandle(STD_OUTPUT_HANDLE));
}

}  // namespace orbelin::cli
