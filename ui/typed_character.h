#pragma once

#include <QChar>

class QKeyEvent;

namespace orbelin {

// What a key press types, in the sense the fields' key rules use: one character code per
// key press, as a classic edit control receives it. Keys that type nothing (arrows, Home,
// End, Delete, Insert, Tab, function keys, a modifier alone) give no character. Ctrl with a
// letter types the control code 1 to 26 whatever text the platform attached (X11 attaches
// the code, Qt's test helpers the plain letter), so Ctrl+V is the character 22.
enum class TypedKind {
  None,       // the key types nothing; the field handles it as it normally would
  Character,  // the key types the character
  System,     // Alt with a key: a menu key, which types nothing into the field
};

struct TypedKey {
  TypedKind kind = TypedKind::None;
  QChar character;
};

TypedKey TypedKeyOf(const QKeyEvent& event);

}  // namespace orbelin
