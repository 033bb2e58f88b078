#pragma once

#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "ui/field_input_rules.h"

namespace orbelin::test {

inline int CharactersOutside(const QString& text, const QString& allowed) {
  int outside = 0;
  for (const QChar character : text) outside += allowed.contains(character) ? 0 : 1;
  return outside;
}

// The characters a guarded field lets the keyboard type, or nothing for an unguarded one.
inline QString TypableCharacters(const QLineEdit& field) {
  const QString name = field.objectName();
  if (name == QLatin1String("Edit10")) return input_rules::kWholeNumberCharacters;
  if (name == QLatin1String("Edit4") || name == QLatin1String("Edit9")) {
    return input_rules::kAltitudeCharacters;
  }
  return {};
}

// After one key press into a guarded field the operator may type into: no character its
// rule refuses has come in, and the feet field has not grown past its typed length.
inline void CheckTypedKey(const QWidget* target, bool editable, const QString& before,
                          QStringList& faults) {
  const auto* field = qobject_cast<const QLineEdit*>(target);
  if (field == nullptr || !editable) return;
  const QString allowed = TypableCharacters(*field);
  if (allowed.isEmpty()) return;
  const QString after = field->text();
  if (CharactersOutside(after, allowed) > CharactersOutside(before, allowed)) {
    faults += QStringLiteral("a key put a refused character into %1: \"%2\" -> \"%3\"")
                  .arg(field->objectName(), before.left(80), after.left(80));
  }
  const bool grew = after.size() > before.size();
  if (field->objectName() == QLatin1String("Edit9") && grew &&
      after.size() > input_rules::kFeetTypedLength) {
    faults += QStringLiteral("a key made Edit9 \"%1\", past its typed length").arg(after.left(80));
  }
}

}  // namespace orbelin::test
