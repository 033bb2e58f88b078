#include "bench/startup/first_frame_run.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <stdexcept>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

class Pipe {
 public:
  Pipe() {
    if (::pipe(fds_.data()) != 0) throw std::runtime_error("cannot create a pipe");
  }
  ~Pipe() {
    closeEnd(0);
    closeEnd(1);
  }
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;

  int readEnd() const { return fds_[0]; }
  int writeEnd() const { return fds_[1]; }
  void closeEnd(int end) {
    if (fds_[end] >= 0) ::close(fds_[end]);
    fds_[end] = -1;
  }

 private:
  std::array<int, 2> fds_{-1, -1};
};

std::vector<std::string> childEnvironment(const FirstFrameSetup& setup, int reportFd) {
  std::vector<std::string> env;
  for (char** entry = environ; *entry != nullptr; ++entry) env.emplace_back(*entry);
  env.push_back("QT_QPA_PLATFORM=" + setup.platform);
  env.push_back("QT_PLUGIN_PATH=" + setup.probeFolder);
  env.push_back("QT_QPA_GENERIC_PLUGINS=firstframeprobe");
  env.push_back("FIRST_FRAME_PROBE_FD=" + std::to_string(reportFd));
  return env;
}

std::vector<char*> pointersTo(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (auto& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

pid_t spawn(const std::string& program, std::vector<std::string> env) {
  std::string programCopy = program;
  std::array<char*, 2> argv{programCopy.data(), nullptr};
  std::vector<char*> envp = pointersTo(env);
  pid_t pid = 0;
  if (::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0) {
    throw std::runtime_error("cannot start " + program);
  }
  return pid;
}

std::string readAll(int fd) {
  std::string text;
  std::array<char, 256> buffer{};
  for (;;) {
    const ssize_t got = ::read(fd, buffer.data(), buffer.size());
    if (got > 0) {
      text.append(buffer.data(), static_cast<size_t>(got));
    } else if (got == 0 || errno != EINTR) {
      return text;
    }
  }
}

long waitForExit(pid_t pid, const std::string& program) {
  int status = 0;
  rusage usage{};
  if (::wait4(pid, &status, 0, &usage) != pid) throw std::runtime_error("lost " + program);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error(program + " did not end with exit code 0");
  }
  return usage.ru_maxrss;
}

}  // namespace

FirstFrameRun runToFirstFrame(const std::string& program, const FirstFrameSetup& setup) {
  Pipe report;
  const auto started = Clock::now();
  const pid_t pid = spawn(program, childEnvironment(setup, report.writeEnd()));
  report.closeEnd(1);
  const std::string moment = readAll(report.readEnd());
  const long peakKiB = waitForExit(pid, program);
  if (moment.empty()) throw std::runtime_error(program + " reported no first frame");
  const Clock::time_point firstFrame{
      std::chrono::duration_cast<Clock::duration>(std::chrono::nanoseconds{std::stoll(moment)})};
  return {std::chrono::duration<double>(firstFrame - started).count(), peakKiB};
}
