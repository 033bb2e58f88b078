#include "typed_length_guard.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>

#include "typed_character.h"

namespace orbelin {

TypedLengthGuard::TypedLengthGuard(QLineEdit* field, int maxTypedLength)
    : QObject(field), field_(field), maxTypedLength_(maxTypedLength) {
  field->installEventFilter(this);
}

bool TypedLengthGuard::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || field_->isReadOnly())
    return QObject::eventFilter(watched, event);
  const auto& key = *static_cast<QKeyEvent*>(event);
  if (key.matches(QKeySequence::Paste)) {
    PasteWhatFits();
    return true;
  }
  if (TakesKey(key)) return false;
  QApplication::beep();
  return true;
}

int TypedLengthGuard::RoomLeft() const {
  return maxTypedLength_ - static_cast<int>(field_->text().size() - field_->selectedText().size());
}

// Control characters (backspace, carriage return) and keys that type nothing always pass.
bool TypedLengthGuard::TakesKey(const QKeyEvent& event) const {
  const TypedKey typed = TypedKeyOf(event);
  if (typed.kind != TypedKind::Character || typed.character.unicode() < u' ') return true;
  return RoomLeft() > 0;
}

void TypedLengthGuard::PasteWhatFits() {
  const int room = RoomLeft();
  if (room > 0) field_->insert(QApplication::clipboard()->text().left(room));
}

}  // namespace orbelin
