#pragma once

#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace orbelin::test {

// When the process dies in the middle of a session (a crash, an abort, an exception that left
// the event loop, a sanitizer report), says which seed and step to replay before the death
// goes on to the handler that was there before.
class CrashReport {
 public:
  static void Arm(std::uint64_t seed, const char* locale) {
    seed_ = seed;
    std::snprintf(locale_, sizeof locale_, "%s", locale);
    AtStep(0);
    for (const int signal : kSignals) {
      struct sigaction action {};
      action.sa_handler = &OnSignal;
      sigemptyset(&action.sa_mask);
      sigaction(signal, &action, &previous_[signal]);
    }
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(&WriteMessage);
#endif
  }

  static void Disarm() {
    for (const int signal : kSignals) sigaction(signal, &previous_[signal], nullptr);
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(nullptr);
#endif
  }

  // Prepared ahead, since a signal handler may not format text.
  static void AtStep(long long step) {
    std::snprintf(message_, sizeof message_,
                  "\nRandom operator session died: seed %llu, step %lld. Replay with "
                  "ORBELIN_RANDOM_SEED=%llu ORBELIN_RANDOM_STEPS=%lld ORBELIN_RANDOM_LOCALE=%s "
                  "ORBELIN_RANDOM_TRACE=1\n",
                  static_cast<unsigned long long>(seed_), step,
                  static_cast<unsigned long long>(seed_), step + 1, locale_);
  }

 private:
  static constexpr int kSignals[] = {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL};

  static void WriteMessage() {
    const ssize_t written = write(STDERR_FILENO, message_, std::strlen(message_));
    (void)written;
  }

  static void OnSignal(int signal) {
    WriteMessage();
    sigaction(signal, &previous_[signal], nullptr);
    raise(signal);
  }

  static inline std::uint64_t seed_ = 0;
  static inline char locale_[64] = {};
  static inline char message_[320] = {};
  static inline struct sigaction previous_[NSIG] = {};
};

}  // namespace orbelin::test
