// Watches a Qt program from inside (loaded as a generic plugin) for its first frame on screen:
// the first time a top-level window has been exposed and its widgets painted. Then it writes the
// moment (steady clock, nanoseconds) to the file descriptor named by FIRST_FRAME_PROBE_FD and
// ends the event loop with exit code 0, so the program's start-up cost can be measured as is.
#pragma once

#include <QObject>

class FirstFrameProbe : public QObject {
  Q_OBJECT

 public:
  explicit FirstFrameProbe(QObject* parent = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void reportAndQuit();

  bool painted_ = false;
  bool reported_ = false;
};
