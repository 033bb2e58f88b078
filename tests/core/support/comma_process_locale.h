#pragma once

// The process locale is the user's. Number texts follow the program's own separator
// setting, so tests run them again under a locale whose decimal separator is the comma.

#include <clocale>
#include <locale>
#include <stdexcept>
#include <string>

namespace orbelin::test {

// Switches the C library and the C++ global locale to the first installed locale whose
// decimal separator is the comma, and puts both back however the test ends.
class CommaProcessLocale {
 public:
  static constexpr const char* kNoneInstalled =
      "no locale with a comma decimal separator is installed (Debian: package 'locales', "
      "then 'localedef -i de_DE -f UTF-8 de_DE.UTF-8' or enable it in /etc/locale.gen and "
      "run locale-gen)";

  CommaProcessLocale() {
    // POSIX names, then Windows ones.
    for (const char* name :
         {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "it_IT.UTF-8", "it_IT.utf8",
          "es_ES.UTF-8", "nl_NL.UTF-8", "pt_BR.UTF-8", "ru_RU.UTF-8", "de_DE", "fr_FR", "de-DE",
          "German_Germany.1252", "fr-FR", "French_France.1252"}) {
      if (SwitchTo(name)) {
        switched_ = true;
        return;
      }
    }
    Restore();
  }
  ~CommaProcessLocale() { Restore(); }
  CommaProcessLocale(const CommaProcessLocale&) = delete;
  CommaProcessLocale& operator=(const CommaProcessLocale&) = delete;

  // False when no comma locale is installed; the process locale is then unchanged.
  bool Switched() const { return switched_; }

 private:
  // The C++ global locale switches the C library's too. Where the C++ library knows no named
  // locales (MinGW's), the C library's alone is switched.
  static bool SwitchTo(const char* name) {
    try {
      std::locale::global(std::locale(name));
    } catch (const std::runtime_error&) {
      if (std::setlocale(LC_ALL, name) == nullptr) return false;
    }
    return *std::localeconv()->decimal_point == ',';
  }

  void Restore() const {
    std::locale::global(previousGlobal_);
    std::setlocale(LC_ALL, previousC_.c_str());
  }

  std::locale previousGlobal_;  // the C++ global locale before
  std::string previousC_ = std::setlocale(LC_ALL, nullptr);
  bool switched_ = false;
};

}  // namespace orbelin::test
