#pragma once

#include <QObject>

class QAction;
class QKeyEvent;
class QMenu;
class QPoint;
class QLineEdit;

namespace orbelin {

// Caps what the operator types into a field, never what the program writes there: a typed
// character is dropped when the text without its selected part is already at the limit
// (also when the program has written a longer text), and a paste, from the keyboard or the
// context menu, is cut to the room left. A drop is not limited. QLineEdit::setMaxLength would also
// cut the program's own text, and a validator lets typing go on once the program has written a text
// over the limit.
//
// Install it before the field's character rule, so that the rule (which Qt runs first)
// still reports a refused character when the field is full.
class TypedLengthGuard : public QObject {
  Q_OBJECT

 public:
  TypedLengthGuard(QLineEdit* field, int maxTypedLength);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int RoomLeft() const;
  bool TakesKey(const QKeyEvent& event) const;
  void ShowContextMenu(const QPoint& globalPosition);
  void PasteWhatFits();

  QLineEdit* field_;
  int maxTypedLength_;
};

// The Paste entry of a menu made by QLineEdit::createStandardContextMenu, or null.
QAction* PasteEntryOf(const QMenu& lineEditMenu);

}  // namespace orbelin
