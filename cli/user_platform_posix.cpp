#include <clocale>
#include <string>

#include "cli/user_platform.h"

namespace orbelin::cli {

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

}  // namespace orbelin::cli
