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

std::unique_ptr<ByteSink> StandardOutputSink() {
  return std::make_unique<HandleSink>(GetStdHandle(STD_OUTPUT_HANDLE));
}

}  // namespace orbelin::cli
