#include "ui/selector_typing.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

#include "ui/typed_character.h"

namespace orbelin {
namespace {

constexpr char16_t kBackspace = 8;
constexpr char16_t kEscape = 27;

// The text the next character extends: all of it, or only what stands before a selection.
QString TextBeforeSelection(const QLineEdit& textPart) {
  if (!textPart.hasSelectedText()) return textPart.text();
  return textPart.text().left(textPart.selectionStart());
}

}  // namespace

SelectorTyping::SelectorTyping(QComboBox* selector)
    : QObject(selector), selector_(selector), list_(selector->view()) {
  selector->installEventFilter(this);
  selector->view()->installEventFilter(this);
  connect(TextPart(), &QLineEdit::textEdited, this, &SelectorTyping::TextEdited);
}

QLineEdit* SelectorTyping::TextPart() const {
  return selector_->lineEdit();
}

bool SelectorTyping::eventFilter(QObject* watched, QEvent* event) {
  const bool fromList = watched == list_;
  switch (event->type()) {
    case QEvent::KeyPress: {
      const auto& key = *static_cast<QKeyEvent*>(event);
      return fromList ? TypeIntoOpenList(key) : TypeIntoTextPart(key);
    }
    case QEvent::FocusOut:
      if (!fromList) SaveSelection();
      return false;
    case QEvent::FocusIn:
      if (fromList) RestoreSelection();
      return false;
    default:
      return QObject::eventFilter(watched, event);
  }
}

// Opening the list moves the keyboard focus to it, and the text part drops its selection
// when it loses the focus; the operator's typing goes on from that selection.
void SelectorTyping::SaveSelection() {
  savedSelectionStart_ = TextPart()->selectionStart();
  savedSelectionLength_ = static_cast<int>(TextPart()->selectedText().size());
}

void SelectorTyping::RestoreSelection() {
  if (savedSelectionStart_ >= 0)
    TextPart()->setSelection(savedSelectionStart_, savedSelectionLength_);
}

bool SelectorTyping::TypeIntoTextPart(const QKeyEvent& key) {
  const TypedKey typed = TypedKeyOf(key);
  switch (typed.kind) {
    case TypedKind::None:
      return false;
    case TypedKind::System:
      return true;  // a menu key never types into the text part
    case TypedKind::Character:
      break;
  }
  if (typed.character == QChar(kBackspace)) {
    Backspace();
    return true;
  }
  if (typed.character == QChar(kEscape)) return false;
  return TakeCharacter(typed.character);
}

// While its list is open, the list has the keyboard; typed characters still go to the text
// part and select entries there, while the list keeps its own keys (arrows, Return, Escape).
bool SelectorTyping::TypeIntoOpenList(const QKeyEvent& key) {
  const TypedKey typed = TypedKeyOf(key);
  if (typed.kind != TypedKind::Character) return false;
  if (typed.character == QChar(kBackspace)) {
    Backspace();
    return true;
  }
  if (typed.character.unicode() < u' ') return false;
  if (!TakeCharacter(typed.character)) {
    QKeyEvent plainTyping(key.type(), key.key(), key.modifiers(), key.text());
    QCoreApplication::sendEvent(TextPart(), &plainTyping);
  }
  return true;
}

bool SelectorTyping::TakeCharacter(QChar character) {
  const QString typed = TextBeforeSelection(*TextPart()) + character;
  const int entry = FirstEntryStartingWith(typed);
  if (entry < 0) return false;
  const int previous = selector_->currentIndex();
  selector_->setCurrentIndex(entry);
  const QString entryText = selector_->itemText(entry);
  if (TextPart()->text() != entryText) TextPart()->setText(entryText);
  TextPart()->setSelection(static_cast<int>(typed.size()),
                           static_cast<int>(entryText.size() - typed.size()));
  if (entry != previous) emit changed(entry);
  return true;
}

void SelectorTyping::Backspace() {
  QLineEdit& textPart = *TextPart();
  QString text = textPart.text();
  int caret = textPart.cursorPosition();
  if (textPart.hasSelectedText()) {
    caret = textPart.selectionStart();
    text.remove(caret, textPart.selectedText().size());
  } else if (caret > 0) {
    text.remove(--caret, 1);
  }
  ShowWithoutEntry(text, caret);
  emit changed(selector_->currentIndex());
}

// Every edit of the text part that the keys above did not take: a character typed plainly,
// Delete, paste, cut, undo, a drop.
void SelectorTyping::TextEdited() {
  if (selector_->currentIndex() != -1) {
    ShowWithoutEntry(TextPart()->text(), TextPart()->cursorPosition());
  }
  emit changed(selector_->currentIndex());
}

int SelectorTyping::FirstEntryStartingWith(const QString& prefix) const {
  for (int entry = 0; entry < selector_->count(); ++entry) {
    if (selector_->itemText(entry).startsWith(prefix, Qt::CaseInsensitive)) return entry;
  }
  return -1;
}

// Qt's combo box empties its text part when no entry is selected; the operator's text stays.
void SelectorTyping::ShowWithoutEntry(const QString& text, int caret) {
  const QSignalBlocker selectorSignals(selector_);
  selector_->setCurrentIndex(-1);
  TextPart()->setText(text);
  TextPart()->setCursorPosition(caret);
}

}  // namespace orbelin
