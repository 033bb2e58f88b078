#pragma once

#include <QByteArray>
#include <cstdint>
#include <cstdlib>

namespace orbelin::test {

// How long a random operator session runs and which one it is, from the environment:
//   ORBELIN_RANDOM_STEPS    number of operator actions (default 2000)
//   ORBELIN_RANDOM_SEED     the session to play (default a fixed one, so CI is repeatable)
//   ORBELIN_RANDOM_SECONDS  time cap; the session stops early, and passes, when it is reached
//   ORBELIN_RANDOM_LOCALE   the system locale the window runs in (default C)
//   ORBELIN_RANDOM_TRACE    1 prints every action as it is played
struct SessionSettings {
  long long steps = 2000;
  std::uint64_t seed = 20261215;
  long long seconds = 60;
  QByteArray locale = "C";
  bool trace = false;

  static SessionSettings FromEnvironment() {
    SessionSettings settings;
    settings.steps = NumberOr("ORBELIN_RANDOM_STEPS", settings.steps);
    settings.seed = static_cast<std::uint64_t>(
        NumberOr("ORBELIN_RANDOM_SEED", static_cast<long long>(settings.seed)));
    settings.seconds = NumberOr("ORBELIN_RANDOM_SECONDS", settings.seconds);
    const QByteArray locale = qgetenv("ORBELIN_RANDOM_LOCALE");
    if (!locale.isEmpty()) settings.locale = locale;
    settings.trace = qgetenv("ORBELIN_RANDOM_TRACE") == "1";
    return settings;
  }

 private:
  static long long NumberOr(const char* name, long long fallback) {
    bool ok = false;
    const long long value = qgetenv(name).toLongLong(&ok);
    return ok ? value : fallback;
  }
};

}  // namespace orbelin::test
