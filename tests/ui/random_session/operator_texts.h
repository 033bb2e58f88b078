#pragma once

#include <QString>
#include <QStringList>

#include "tests/ui/random_session/dice.h"

namespace orbelin::test {

// Where a pasted text goes. Free fields (the face readings and the selectors) may receive
// any text, inf and nan included; every other field receives only texts that cannot spell
// them, so that inf or nan showing there can only come from the program.
enum class PasteTarget { FreeField, NumberField };

inline QString Digits(Dice& dice, int count) {
  QString digits;
  digits.reserve(count);
  for (int i = 0; i < count; ++i) digits += QChar(u'0' + dice.Below(10));
  return digits;
}

// A number in either separator, possibly signed, blank-padded or with an exponent that
// reaches past the double and the extended ranges.
inline QString NumberLikeText(Dice& dice) {
  QString text;
  if (dice.Percent(10)) text += QStringLiteral(" ");
  if (dice.Percent(20)) text += dice.CharacterOf(QStringLiteral("+-"));
  text += Digits(dice, dice.Below(8));
  if (dice.Percent(50)) {
    text += dice.CharacterOf(QStringLiteral(",."));
    text += Digits(dice, dice.Below(4));
  }
  if (dice.Percent(25)) {
    const QList<int> exponents{0, 5, 17, 18, 19, 307, 308, 309, 400, 4931, 4932, 4933, 5000};
    text += dice.CharacterOf(QStringLiteral("eE"));
    if (dice.Percent(40)) text += dice.CharacterOf(QStringLiteral("+-"));
    text += QString::number(dice.Pick(exponents));
  }
  if (dice.Percent(10)) text += QStringLiteral("  ");
  return text;
}

// Hundreds or thousands of digits: past the double range (309 digits), near and past the
// extended range (4933 digits), sometimes with a fraction or leading zeros.
inline QString HugeNumberText(Dice& dice) {
  const QList<int> lengths{20, 300, 310, 400, 1000, 4930, 4932, 4933, 4934, 6000};
  QString text;
  if (dice.Percent(20)) text += QStringLiteral("-");
  if (dice.Percent(15)) text += QString(dice.Between(1, 400), u'0');
  text += QChar(u'1' + dice.Below(9));
  const int length = dice.Pick(lengths);
  text += Digits(dice, length + dice.Between(-2, 2));
  if (dice.Percent(25)) {
    text += dice.CharacterOf(QStringLiteral(",."));
    text += Digits(dice, 50);
  }
  return text;
}

// A number far below one: zeros that reach past the smallest double.
inline QString TinyNumberText(Dice& dice) {
  QString text = QStringLiteral("0");
  text += dice.CharacterOf(QStringLiteral(",."));
  text += QString(dice.Pick(QList<int>{10, 330, 5000}), u'0');
  return text + QStringLiteral("1");
}

inline QString GarbageText(Dice& dice) {
  const QString alphabet = QStringLiteral("0123456789,.,.-+ eEabcdghjklmopqrstuvwxyz/\t");
  QString text;
  for (int i = dice.Below(20); i > 0; --i) text += dice.CharacterOf(alphabet);
  return text;
}

inline QString SpecialWord(Dice& dice) {
  const QStringList words{"inf",  "-inf", "INF",  "nan", "NaN",      "infinity", "1e99999",
                          "0x10", "1e",   "e5",   "+",   "-",        ",",        ".",
                          "",     " ",    "5\n6", "-,",  "1,5e-400", "13B Ren"};
  return dice.Pick(words);
}

// What the operator has on the clipboard before a paste into the given kind of field.
inline QString RandomPasteText(Dice& dice, PasteTarget target) {
  const int kinds = target == PasteTarget::FreeField ? 6 : 5;
  switch (dice.Below(kinds)) {
    case 0:
      return NumberLikeText(dice);
    case 1:
      return HugeNumberText(dice);
    case 2:
      return TinyNumberText(dice);
    case 3:
      return GarbageText(dice);
    case 4:
      return Digits(dice, dice.Between(1, 6));
    default:
      return SpecialWord(dice);
  }
}

}  // namespace orbelin::test
