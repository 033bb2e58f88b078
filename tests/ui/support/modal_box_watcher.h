#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QRect>
#include <QString>
#include <QTimer>

namespace orbelin::test {

// What the operator saw in one message box.
struct ObservedBox {
  QString caption;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  Qt::TextFormat textFormat = Qt::AutoText;
  QRect frame;
  // The label showing the text, within the box.
  QRect textArea;
  bool buttonIcons = false;
};

// Watches for modal message boxes while it lives: each one that opens is recorded and closed
// by clicking its OK button, so no test can hang on a box. Tests take the boxes they expect;
// any box left over is an unexpected one.
class ModalBoxWatcher : public QObject {
  Q_OBJECT

 public:
  ModalBoxWatcher();

  // The boxes seen since the last call, oldest first.
  QList<ObservedBox> TakeBoxes();

 private:
  void CloseOpenBox();

  QTimer poll_;
  QList<ObservedBox> boxes_;
};

}  // namespace orbelin::test
