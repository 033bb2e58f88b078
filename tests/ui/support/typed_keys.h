#pragma once

#include <QString>
#include <Qt>

class QWidget;

namespace orbelin::test {

// Presses and releases a key on the widget with the text an X11 keyboard attaches to it.
// QTest::keyClick attaches the plain letter to a Ctrl combination, X11 the control code.
void TypeKey(QWidget* widget, Qt::Key key, const QString& text,
             Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Ctrl with a letter, carrying the control code as X11 does ("\x16" for Ctrl+V).
void TypeControlLetter(QWidget* widget, Qt::Key letter);

// Delete as X11 reports it: the key with the text "\x7f".
void TypeDelete(QWidget* widget);

}  // namespace orbelin::test
