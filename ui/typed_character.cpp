#include "ui/typed_character.h"

#include <QKeyEvent>

namespace orbelin {
namespace {

constexpr TypedKey kNothing{};

TypedKey Typed(char16_t code) {
  return {TypedKind::Character, QChar(code)};
}

bool IsLetterKey(int key) {
  return key >= Qt::Key_A && key <= Qt::Key_Z;
}

// Ctrl with a key types a control code only for the letters, the brackets, the backslash,
// Return (line feed) and Backspace (delete); every other Ctrl combination types nothing.
TypedKey ControlCodeOf(int key) {
  if (IsLetterKey(key)) return Typed(static_cast<char16_t>(key - Qt::Key_A + 1));
  switch (key) {
    case Qt::Key_BracketLeft:
      return Typed(27);
    case Qt::Key_Backslash:
      return Typed(28);
    case Qt::Key_BracketRight:
      return Typed(29);
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return Typed(10);
    case Qt::Key_Backspace:
      return Typed(127);
    default:
      return kNothing;
  }
}

// Keys whose platform text is not a typed character: X11 reports Delete as "\x7f" and Tab
// as "\t", but they move the caret or the focus.
bool TypesNothing(int key) {
  return key == Qt::Key_Delete || key == Qt::Key_Tab || key == Qt::Key_Backtab;
}

}  // namespace

TypedKey TypedKeyOf(const QKeyEvent& event) {
  if (event.type() != QEvent::KeyPress || TypesNothing(event.key())) return kNothing;
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  const bool control = modifiers.testFlag(Qt::ControlModifier);
  const bool alt = modifiers.testFlag(Qt::AltModifier);
  if (control && !alt) return ControlCodeOf(event.key());
  const QString text = event.text();
  if (text.isEmpty()) return kNothing;
  if (alt && !control) return {TypedKind::System, text.front()};
  return Typed(text.front().unicode());
}

}  // namespace orbelin
