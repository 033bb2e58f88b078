#include "message_boxes.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

#include "application_title.h"

namespace orbelin {
namespace {

void PrepareBox(QMessageBox& box, const QString& text) {
  box.setWindowTitle(QString::fromUtf8(kApplicationTitle));
  box.setTextFormat(Qt::PlainText);
  box.setText(text);
  box.setStandardButtons(QMessageBox::Ok);
  box.setDefaultButton(QMessageBox::Ok);
  box.setWindowModality(Qt::ApplicationModal);
}

// A message box that places itself in the middle of its screen once it knows its final size.
class ScreenCentredMessageBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    QRect frame = frameGeometry();
    frame.moveCenter(screen->geometry().center());
    move(frame.topLeft());
  }
};

}  // namespace

QString ErrorReportText(const QString& message) {
  if (!message.isEmpty() && message.back() > QLatin1Char('.')) return message + QLatin1Char('.');
  return message;
}

void ShowErrorReport(QWidget* owner, const QString& message) {
  QMessageBox box(owner);
  PrepareBox(box, ErrorReportText(message));
  box.setIcon(QMessageBox::Critical);
  box.exec();
}

void ShowInformationBox(QWidget* owner, const QString& message) {
  ScreenCentredMessageBox box(owner);
  PrepareBox(box, message);
  box.setIcon(QMessageBox::NoIcon);
  box.exec();
}

}  // namespace orbelin
