#include "ui/typed_length_guard.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

#include "ui/typed_character.h"

namespace orbelin {

// The line edit's menu entry for Paste, found by the text the line edit gives it in the
// operator's language ("&Paste" followed by its shortcut).
QAction* PasteEntryOf(const QMenu& menu) {
  const QString pasteText = QLineEdit::tr("&Paste");
  for (QAction* entry : menu.actions()) {
    if (entry->text().section(u'\t', 0, 0) == pasteText) return entry;
  }
  return nullptr;
}

TypedLengthGuard::TypedLengthGuard(QLineEdit* field, int maxTypedLength)
    : QObject(field), field_(field), maxTypedLength_(maxTypedLength) {
  field->installEventFilter(this);
}

bool TypedLengthGuard::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ContextMenu) {
    ShowContextMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
    return true;
  }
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

// The field's own menu, shown as the field shows it, whose Paste goes through the same cut
// as the keyboard's.
void TypedLengthGuard::ShowContextMenu(const QPoint& globalPosition) {
  QMenu* menu = field_->createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  if (QAction* paste = PasteEntryOf(*menu)) {
    disconnect(paste, &QAction::triggered, field_, nullptr);
    connect(paste, &QAction::triggered, this, &TypedLengthGuard::PasteWhatFits);
  }
  menu->popup(globalPosition);
}

}  // namespace orbelin
