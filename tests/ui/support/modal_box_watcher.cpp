#include "tests/ui/support/modal_box_watcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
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
  ObservedBox seen;
  seen.caption = box->windowTitle();
  seen.text = box->text();
  seen.icon = box->icon();
  seen.textFormat = box->textFormat();
  seen.frame = box->frameGeometry();
  for (const QLabel* label : box->findChildren<QLabel*>()) {
    if (label->text() == box->text()) seen.textArea = label->geometry();
  }
  for (const QAbstractButton* button : box->buttons()) {
    seen.buttonIcons = seen.buttonIcons || !button->icon().isNull();
  }
  boxes_.append(seen);
  QAbstractButton* ok = box->button(QMessageBox::Ok);
  if (ok != nullptr) {
    QTest::mouseClick(ok, Qt::LeftButton);
  } else {
    box->reject();
  }
}

}  // namespace orbelin::test
