#pragma once

#include <QString>
#include <Qt>

#include "tests/ui/random_session/dice.h"

namespace orbelin::test {

// One key press as an X11 keyboard reports it: the key, its modifiers and the text the
// platform attaches (the control code for Ctrl with a letter, "\x7f" for Delete).
struct OperatorKey {
  Qt::Key key = Qt::Key_unknown;
  QString text;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;

  QString Describe() const {
    QString shown;
    for (const QChar character : text) {
      shown += character.unicode() < 32 || character.unicode() == 127
                   ? QStringLiteral("\\x%1").arg(character.unicode(), 2, 16, QLatin1Char('0'))
                   : QString(character);
    }
    return QStringLiteral("key %1 mods %2 text \"%3\"")
        .arg(int(key), 0, 16)
        .arg(int(modifiers), 0, 16)
        .arg(shown);
  }
};

// The letters the operator types. "i" and "n" are left out so that no typed text can spell
// inf or nan: those words are only ever pasted into the face fields and the selectors, and
// any other field showing them is the program's fault.
inline const QString kOperatorLetters = QStringLiteral("abcdefghjklmopqrstuvwxyz");

inline OperatorKey CharacterKey(QChar character) {
  const QChar lower = character.toLower();
  if (lower >= u'a' && lower <= u'z') {
    const auto key = static_cast<Qt::Key>(Qt::Key_A + (lower.unicode() - u'a'));
    return {key, QString(character), character.isUpper() ? Qt::ShiftModifier : Qt::NoModifier};
  }
  if (character >= u'0' && character <= u'9') {
    return {static_cast<Qt::Key>(Qt::Key_0 + (character.unicode() - u'0')), QString(character)};
  }
  switch (character.unicode()) {
    case u',':
      return {Qt::Key_Comma, QStringLiteral(",")};
    case u'.':
      return {Qt::Key_Period, QStringLiteral(".")};
    case u'-':
      return {Qt::Key_Minus, QStringLiteral("-")};
    case u'+':
      return {Qt::Key_Plus, QStringLiteral("+"), Qt::ShiftModifier};
    case u' ':
      return {Qt::Key_Space, QStringLiteral(" ")};
    case u'/':
      return {Qt::Key_Slash, QStringLiteral("/")};
    case u'\'':
      return {Qt::Key_Apostrophe, QStringLiteral("'")};
    case u'"':
      return {Qt::Key_QuoteDbl, QStringLiteral("\""), Qt::ShiftModifier};
    case u'\u00e9':
      return {Qt::Key_Eacute, QString(character)};
    default:
      return {Qt::Key_unknown, QString(character)};
  }
}

inline OperatorKey ControlLetterKey(QChar letter) {
  const auto key = static_cast<Qt::Key>(Qt::Key_A + (letter.unicode() - u'a'));
  return {key, QString(QChar(static_cast<char16_t>(letter.unicode() - u'a' + 1))),
          Qt::ControlModifier};
}

// Keys that edit, move or leave the field rather than type a character.
inline OperatorKey EditingKey(Dice& dice) {
  const QList<OperatorKey> keys{
      {Qt::Key_Backspace, QStringLiteral("\b")},
      {Qt::Key_Backspace, QStringLiteral("\b")},
      {Qt::Key_Backspace, QStringLiteral("\b")},
      {Qt::Key_Delete, QStringLiteral("\x7f")},
      {Qt::Key_Delete, QStringLiteral("\x7f")},
      {Qt::Key_Return, QStringLiteral("\r")},
      {Qt::Key_Enter, QStringLiteral("\r"), Qt::KeypadModifier},
      {Qt::Key_Escape, QStringLiteral("\x1b")},
      {Qt::Key_Tab, QStringLiteral("\t")},
      {Qt::Key_Backtab, QString(), Qt::ShiftModifier},
      {Qt::Key_Left, QString()},
      {Qt::Key_Right, QString()},
      {Qt::Key_Up, QString()},
      {Qt::Key_Down, QString()},
      {Qt::Key_Home, QString()},
      {Qt::Key_End, QString()},
      {Qt::Key_Left, QString(), Qt::ShiftModifier},
      {Qt::Key_Home, QString(), Qt::ShiftModifier},
      {Qt::Key_End, QString(), Qt::ShiftModifier},
      {Qt::Key_Backspace, QStringLiteral("\b"), Qt::ControlModifier},
      {Qt::Key_Insert, QString()},
  };
  return dice.Pick(keys);
}

// Ctrl with a letter, mostly the editing shortcuts the operator knows.
inline OperatorKey RandomControlLetter(Dice& dice) {
  const QString letters =
      dice.Percent(75) ? QStringLiteral("acvxzy") : QStringLiteral("abcdefghijklmnopqrstuvwxyz");
  return ControlLetterKey(dice.CharacterOf(letters));
}

// Any key the operator may press into the focused control, weighted towards what a number
// field sees: digits first, then separators, editing keys, letters and control keys.
inline OperatorKey RandomKey(Dice& dice) {
  switch (dice.Weighted({30, 8, 5, 3, 2, 3, 7, 6, 28, 2, 2, 2})) {
    case 0:
      return CharacterKey(dice.CharacterOf(QStringLiteral("0123456789")));
    case 1:
      return CharacterKey(u',');
    case 2:
      return CharacterKey(u'.');
    case 3:
      return CharacterKey(u'-');
    case 4:
      return CharacterKey(dice.CharacterOf(QStringLiteral("+ /'\"\u00e9\u20ac")));
    case 5:
      return CharacterKey(dice.CharacterOf(QStringLiteral("eE")));
    case 6: {
      const QChar letter = dice.CharacterOf(kOperatorLetters);
      return CharacterKey(dice.Percent(30) ? letter.toUpper() : letter);
    }
    case 7:
      return RandomControlLetter(dice);
    case 8:
      return EditingKey(dice);
    case 9: {
      const QChar letter = dice.CharacterOf(kOperatorLetters);
      return {CharacterKey(letter).key, QString(letter), Qt::AltModifier};
    }
    case 10: {
      const int digit = dice.Below(10);
      return {static_cast<Qt::Key>(Qt::Key_0 + digit), QString::number(digit), Qt::KeypadModifier};
    }
    default:
      return {Qt::Key_Space, QStringLiteral(" ")};
  }
}

}  // namespace orbelin::test
