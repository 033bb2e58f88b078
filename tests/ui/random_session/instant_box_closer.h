#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QTest>
#include <QTimer>

#include "tests/ui/support/modal_box_watcher.h"

namespace orbelin::test {

// Records and closes every message box the moment it shows, by clicking its OK button from
// the box's own loop. A random session meets thousands of boxes, too many to wait for the
// polling watcher's interval on each.
class InstantBoxCloser : public QObject {
 public:
  InstantBoxCloser() { qApp->installEventFilter(this); }
  ~InstantBoxCloser() override { qApp->removeEventFilter(this); }
  InstantBoxCloser(const InstantBoxCloser&) = delete;
  InstantBoxCloser& operator=(const InstantBoxCloser&) = delete;

  // The boxes seen since the last call, oldest first.
  QList<ObservedBox> TakeBoxes() {
    QList<ObservedBox> taken;
    taken.swap(boxes_);
    return taken;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show) return false;
    auto* box = qobject_cast<QMessageBox*>(watched);
    if (box == nullptr) return false;
    ObservedBox seen;
    seen.caption = box->windowTitle();
    seen.text = box->text();
    seen.icon = box->icon();
    seen.frame = box->frameGeometry();
    boxes_.append(seen);
    QTimer::singleShot(0, box, [box] { Close(box); });
    return false;
  }

 private:
  static void Close(QMessageBox* box) {
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    if (ok != nullptr) {
      QTest::mouseClick(ok, Qt::LeftButton);
    } else {
      box->reject();
    }
  }

  QList<ObservedBox> boxes_;
};

}  // namespace orbelin::test
