#pragma once

#include <QKeyCombination>
#include <QObject>
#include <string>

class QEvent;
class QLineEdit;
class QPoint;

namespace orbelin {

class QtFormAccess;

// The keys that copy the test report from anywhere in the window.
inline constexpr QKeyCombination kCopyReportKeys{Qt::ControlModifier | Qt::ShiftModifier,
                                                 Qt::Key_C};

// The core's labelled report of the test the window's fields and selectors hold now, written
// with the given decimal separator.
std::string CurrentReport(const QtFormAccess& form, char separator);

// Puts CurrentReport on the clipboard as plain text.
void PutReportOnClipboard(const QtFormAccess& form, char separator);

// Gives a field its standard context menu with a "Copy test report" entry at the end, which
// emits requested() when chosen. The copying is left to the window, which reports a failure.
class ReportMenuEntry : public QObject {
  Q_OBJECT

 public:
  explicit ReportMenuEntry(QLineEdit* field);

 signals:
  void requested();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowContextMenu(const QPoint& globalPosition);

  QLineEdit* field_;
};

}  // namespace orbelin
