#pragma once

#include <QObject>

class QComboBox;
class QKeyEvent;
class QLineEdit;

namespace orbelin {

// Typing into an editable selector's text part, the way the operator knows it:
// - a character that makes the text before the selected part a prefix of an entry (case
//   ignored) selects the first such entry, fills the text with it and selects the completed
//   part; changed() fires only if the selected entry changed;
// - any other character is typed plainly; like every other edit of the text (Delete, paste,
//   cut, undo) it leaves no entry selected and fires changed(-1);
// - Backspace deletes the selected part, or else the character before the caret, leaves no
//   entry selected and always fires changed(-1).
// The same holds while the selector's list is open.
// Exactly one changed() per keystroke at most. The selector's own index and text signals
// also fire while this runs, so connect the change handler to changed() (and to activated()
// for a pick from the list), never to currentIndexChanged() or the text signals.
// The selector must be editable and have no completer of its own.
class SelectorTyping : public QObject {
  Q_OBJECT

 public:
  explicit SelectorTyping(QComboBox* selector);

 signals:
  void changed(int index);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool TypeIntoTextPart(const QKeyEvent& key);
  bool TypeIntoOpenList(const QKeyEvent& key);
  bool TakeCharacter(QChar character);
  void Backspace();
  void TextEdited();
  int FirstEntryStartingWith(const QString& prefix) const;
  void ShowWithoutEntry(const QString& text, int caret);
  QLineEdit* TextPart() const;
  void SaveSelection();
  void RestoreSelection();

  QComboBox* selector_;
  // The selector's list, only ever compared with: it reports its own destruction while the
  // selector is already half gone, when asking the selector for its list is no longer safe.
  const QObject* list_;
  int savedSelectionStart_ = -1;
  int savedSelectionLength_ = 0;
};

}  // namespace orbelin
