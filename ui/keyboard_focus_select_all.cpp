#include "ui/keyboard_focus_select_all.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>

namespace orbelin {
namespace {

bool CameFromKeyboard(Qt::FocusReason reason) {
  return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
         reason == Qt::ShortcutFocusReason;
}

QLineEdit* TextPartOf(QObject* field) {
  if (auto* selector = qobject_cast<QComboBox*>(field)) return selector->lineEdit();
  return qobject_cast<QLineEdit*>(field);
}

}  // namespace

KeyboardFocusSelectAll::KeyboardFocusSelectAll(QWidget* field) : QObject(field) {
  field->installEventFilter(this);
}

// Selecting before the field handles the event is enough: the field keeps a selection it
// finds when the focus comes from the keyboard.
bool KeyboardFocusSelectAll::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn &&
      CameFromKeyboard(static_cast<QFocusEvent*>(event)->reason())) {
    if (QLineEdit* textPart = TextPartOf(watched)) textPart->selectAll();
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace orbelin
