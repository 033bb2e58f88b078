#include "ui/typed_character_filter.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QWidget>

#include "ui/typed_character.h"

namespace orbelin {

TypedCharacterFilter::TypedCharacterFilter(QWidget* field, QString allowedCharacters)
    : QObject(field), allowedCharacters_(std::move(allowedCharacters)) {
  field->installEventFilter(this);
}

bool TypedCharacterFilter::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
      return RefusesKey(*static_cast<QKeyEvent*>(event));
    case QEvent::InputMethod:
      return RefusesComposed(static_cast<QInputMethodEvent*>(event)->commitString());
    default:
      return QObject::eventFilter(watched, event);
  }
}

bool TypedCharacterFilter::RefusesKey(const QKeyEvent& key) {
  const TypedKey typed = TypedKeyOf(key);
  switch (typed.kind) {
    case TypedKind::None:
      return false;
    case TypedKind::System:
      return true;  // a menu key never types into the field
    case TypedKind::Character:
      break;
  }
  return Refuses(typed.character);
}

// Characters composed by an input method (a dead key and a letter, for instance) arrive as
// one text; it is typed only if every character of it is allowed.
bool TypedCharacterFilter::RefusesComposed(const QString& composed) {
  for (const QChar character : composed) {
    if (Refuses(character)) return true;
  }
  return false;
}

bool TypedCharacterFilter::Refuses(QChar character) {
  if (allowedCharacters_.contains(character)) return false;
  emit refused(character);
  return true;
}

}  // namespace orbelin
