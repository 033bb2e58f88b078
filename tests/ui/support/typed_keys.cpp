#include "typed_keys.h"

#include <QTest>

namespace orbelin::test {

void TypeKey(QWidget* widget, Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers) {
  QTest::sendKeyEvent(QTest::Click, widget, key, text, modifiers);
}

void TypeControlLetter(QWidget* widget, Qt::Key letter) {
  const auto code = static_cast<char16_t>(letter - Qt::Key_A + 1);
  TypeKey(widget, letter, QString(QChar(code)), Qt::ControlModifier);
}

void TypeDelete(QWidget* widget) {
  TypeKey(widget, Qt::Key_Delete, QStringLiteral("\x7f"));
}

}  // namespace orbelin::test
