#pragma once

#include <QObject>

class QKeyEvent;
class QLineEdit;

namespace orbelin {

// Caps what the operator types into a field, never what the program writes there: a typed
// character is dropped when the text without its selected part is already at the limit
// (also when the program has written a longer text), and a paste from the keyboard is cut
// to the room left. QLineEdit::setMaxLength would also cut the program's own text, and a
// validator lets typing go on once the program has written a text over the limit.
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
  void PasteWhatFits();

  QLineEdit* field_;
  int maxTypedLength_;
};

}  // namespace orbelin
