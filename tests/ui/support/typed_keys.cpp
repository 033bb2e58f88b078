#include "tests/ui/support/typed_keys.h"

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

namespace {

struct NamedKey {
  const char* name;
  Qt::Key key;
  const char* text;
  Qt::KeyboardModifiers modifiers;
};

constexpr NamedKey kNamedKeys[] = {
    {"Home", Qt::Key_Home, "", Qt::NoModifier},
    {"End", Qt::Key_End, "", Qt::NoModifier},
    {"Shift+End", Qt::Key_End, "", Qt::ShiftModifier},
    {"Left", Qt::Key_Left, "", Qt::NoModifier},
    {"Backspace", Qt::Key_Backspace, "\b", Qt::NoModifier},
    {"Delete", Qt::Key_Delete, "\x7f", Qt::NoModifier},
    {"Return", Qt::Key_Return, "\r", Qt::NoModifier},
    {"Escape", Qt::Key_Escape, "\x1b", Qt::NoModifier},
    {"Shift+Insert", Qt::Key_Insert, "", Qt::ShiftModifier},
};

bool PressNamedKey(QWidget* widget, const QString& name) {
  for (const NamedKey& named : kNamedKeys) {
    if (name == QLatin1String(named.name)) {
      TypeKey(widget, named.key, QString::fromLatin1(named.text), named.modifiers);
      return true;
    }
  }
  if (name.size() == 6 && name.startsWith(QLatin1String("Ctrl+")) && name.back().isUpper()) {
    TypeControlLetter(widget, static_cast<Qt::Key>(Qt::Key_A + (name.back().unicode() - u'A')));
    return true;
  }
  return false;
}

}  // namespace

void PressKeys(QWidget* widget, const QStringList& keys) {
  for (const QString& key : keys) {
    if (!PressNamedKey(widget, key)) QTest::keyClicks(widget, key);
  }
}

}  // namespace orbelin::test
