#include "ui/unfocused_wheel_guard.h"

#include <QEvent>
#include <QWidget>

namespace orbelin {

// The control takes the focus from clicks and keys only, never from the wheel.
UnfocusedWheelGuard::UnfocusedWheelGuard(QWidget* control) : QObject(control) {
  control->setFocusPolicy(Qt::StrongFocus);
  control->installEventFilter(this);
}

bool UnfocusedWheelGuard::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Wheel && !static_cast<QWidget*>(watched)->hasFocus()) {
    event->ignore();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace orbelin
