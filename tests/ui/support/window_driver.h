#pragma once

#include <QString>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QWidget;

namespace orbelin::test {

// Sets the process's locale in the environment, before the application object reads it.
void UseSystemLocale(const char* localeName);

// Clicks into the field, selects all of its text and types the given text over it.
void TypeInto(QLineEdit* field, const QString& text);

// Clicks into the selector, selects its text from the keyboard and presses the keys, each a
// key name or plain text as PressKeys takes them.
void TypeIntoSelector(QComboBox* selector, const QStringList& keys);

// Opens the selector's list from the keyboard and clicks the entry of the given row.
void PickEntry(QComboBox* selector, int row);

// The texts of the given fields of the window, in order.
QStringList FieldTexts(const QWidget& window, const QStringList& names);

// Every text field's text and every selector's text and index: what a click must not change.
QStringList WindowSnapshot(const QWidget& window);

}  // namespace orbelin::test
