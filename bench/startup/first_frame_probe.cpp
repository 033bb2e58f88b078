#include "bench/startup/first_frame_probe.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>
#include <chrono>
#include <cstdlib>
#include <string>

namespace {

bool isFrameEvent(const QEvent* event) {
  return event->type() == QEvent::Expose || event->type() == QEvent::UpdateRequest;
}

void writeMoment(int fd) {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  const std::string line =
      std::to_string(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()) + "\n";
  const ssize_t written = ::write(fd, line.data(), line.size());
  static_cast<void>(written);  // A lost report shows up in the bench as a missing figure.
}

}  // namespace

FirstFrameProbe::FirstFrameProbe(QObject* parent) : QObject(parent) {
  QCoreApplication::instance()->installEventFilter(this);
}

bool FirstFrameProbe::eventFilter(QObject* watched, QEvent* event) {
  if (reported_) return false;
  if (event->type() == QEvent::Paint) painted_ = true;
  auto* window = qobject_cast<QWindow*>(watched);
  if (window == nullptr || !isFrameEvent(event)) return false;
  // Let the window paint and flush this frame first, so the moment taken is after it.
  watched->event(event);  // QObject::event: public, dispatches to the window
  if (painted_ && window->isExposed()) reportAndQuit();
  return true;
}

void FirstFrameProbe::reportAndQuit() {
  reported_ = true;
  if (const char* fd = std::getenv("FIRST_FRAME_PROBE_FD")) writeMoment(std::atoi(fd));
  QCoreApplication::exit(0);
}
