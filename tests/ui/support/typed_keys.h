#pragma once

#include <QString>
#include <QStringList>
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

// Presses the keys in order. Each item is a key name ("Home", "End", "Shift+End", "Left",
// "Backspace", "Delete", "Return", "Escape", "Shift+Insert", "Ctrl+A" to "Ctrl+Z") sent as X11
// sends it, or else plain text typed one character at a time.
void PressKeys(QWidget* widget, const QStringList& keys);

}  // namespace orbelin::test
