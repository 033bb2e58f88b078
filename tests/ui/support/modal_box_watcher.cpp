#include "modal_box_watcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

namespace orbelin::test {

ModalBoxWatcher::ModalBoxWatcher() {
  connect(&poll_, &QTimer::timeout, this, &ModalBoxWatcher::CloseOpenBox);
  poll_.start(10);
}

QList<ObservedBox> ModalBoxWatcher::TakeBoxes() {
  QList<ObservedBox> taken;
  taken.swap(boxes_);
  return taken;
}

void ModalBoxWatcher::CloseOpenBox() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (box == nullptr || !box->isVisible()) return;
  boxes_.append(
      {box->windowTitle(), box->text(), box->icon(), box->textFormat(), box->frameGeometry()});
  QAbstractButton* ok = box->button(QMessageBox::Ok);
  if (ok != nullptr) {
    QTest::mouseClick(ok, Qt::LeftButton);
  } else {
    box->reject();
  }
}

}  // namespace orbelin::test
