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

void CentreOnScreen(QMessageBox& box) {
  const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  box.adjustSize();
  box.move(screen->geometry().center() - box.rect().center());
}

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
  QMessageBox box(owner);
  PrepareBox(box, message);
  box.setIcon(QMessageBox::NoIcon);
  CentreOnScreen(box);
  box.exec();
}

}  // namespace orbelin
