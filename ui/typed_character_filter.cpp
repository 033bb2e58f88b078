#include "typed_character_filter.h"

#include <QKeyEvent>
#include <QWidget>

#include "typed_character.h"

namespace orbelin {

TypedCharacterFilter::TypedCharacterFilter(QWidget* field, QString allowedCharacters)
    : QObject(field), allowedCharacters_(std::move(allowedCharacters)) {
  field->installEventFilter(this);
}

bool TypedCharacterFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
  const TypedKey typed = TypedKeyOf(*static_cast<QKeyEvent*>(event));
  switch (typed.kind) {
    case TypedKind::None:
      return false;
    case TypedKind::System:
      return true;  // a menu key never types into the field
    case TypedKind::Character:
      break;
  }
  if (allowedCharacters_.contains(typed.character)) return false;
  emit refused(typed.character);
  return true;
}

}  // namespace orbelin
