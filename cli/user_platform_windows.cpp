#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>

#include "cli/user_platform.h"

namespace orbelin::cli {

char UserDecimalSeparator() {
  wchar_t point[8] = {};
  const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, point, 8);
  return length == 2 && point[0] == L',' ? ',' : '.';
}

void UseBinaryStandardStreams() {
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
}

}  // namespace orbelin::cli
