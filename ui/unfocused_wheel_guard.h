#pragma once

#include <QObject>

class QWidget;

namespace orbelin {

// Keeps the mouse wheel from changing a control that does not have the keyboard focus: an
// operator scrolling across the window must not pick another engine or unit on the way.
class UnfocusedWheelGuard : public QObject {
  Q_OBJECT

 public:
  explicit UnfocusedWheelGuard(QWidget* control);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace orbelin
