#pragma once

#include <locale.h>

namespace calc {

// The "C" locale, whose decimal point is always '.'. The program's own locale may use a
// comma, so number conversions of the C library go through this handle, never through
// the process locale. Created on first use and kept for the life of the process.
locale_t ClassicLocale();

// Makes the "C" locale the calling thread's locale until the end of the scope, for the
// C library calls that take no locale argument.
class ScopedClassicLocale {
 public:
  ScopedClassicLocale() : previous_(uselocale(ClassicLocale())) {}
  ~ScopedClassicLocale() { uselocale(previous_); }
  ScopedClassicLocale(const ScopedClassicLocale&) = delete;
  ScopedClassicLocale& operator=(const ScopedClassicLocale&) = delete;

 private:
  locale_t previous_;
};

}  // namespace calc
