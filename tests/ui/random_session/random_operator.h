#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <QWidget>
#include <functional>

#include "tests/ui/random_session/context_menu.h"
#include "tests/ui/random_session/dice.h"
#include "tests/ui/random_session/operator_keys.h"
#include "tests/ui/random_session/operator_texts.h"
#include "tests/ui/random_session/typed_key_invariants.h"
#include "tests/ui/support/typed_keys.h"
#include "tests/ui/support/window_driver.h"

namespace orbelin::test {

// Plays random operator actions on the calculator's window: keys into the focused control,
// clicks, pastes, picks from the selectors' lists, CALCULATE and the link. Each action says
// what it did, so a failing session can be read back; faults it sees itself (the link
// changing a field) go into the list it is given.
class RandomOperator {
 public:
  RandomOperator(QWidget& window, Dice& dice, QChar decimalSeparator,
                 const QList<QUrl>& openedAddresses)
      : window_(window),
        dice_(dice),
        decimalSeparator_(decimalSeparator),
        openedAddresses_(openedAddresses) {}

  QString PlayOneAction(QStringList& faults) {
    faults_ = &faults;
    using Action = std::function<QString()>;
    const QList<std::pair<int, Action>> actions{
        {10, [this] { return ClickControl(); }},        {34, [this] { return PressKey(); }},
        {12, [this] { return TypeBurst(); }},           {1, [this] { return TypeHugeNumber(); }},
        {10, [this] { return EnterPlausibleValue(); }}, {6, [this] { return UseContextMenu(); }},
        {5, [this] { return PasteWithKeys(); }},        {5, [this] { return PickWithMouse(); }},
        {3, [this] { return BrowseListWithKeys(); }},   {6, [this] { return TypeIntoSelector(); }},
        {8, [this] { return ClickCalculate(); }},       {1, [this] { return ClickLink(); }},
    };
    QList<int> weights;
    for (const auto& action : actions) weights.append(action.first);
    return actions.at(dice_.Weighted(weights)).second();
  }

 private:
  template <typename Control>
  Control* Find(const QString& name) const {
    return window_.findChild<Control*>(name);
  }

  QLineEdit* RandomField() const {
    return Find<QLineEdit>(QStringLiteral("Edit%1").arg(dice_.Between(1, 10)));
  }

  QComboBox* RandomSelector() const {
    return Find<QComboBox>(QStringLiteral("ComboBox%1").arg(dice_.Between(1, 3)));
  }

  // A field or a selector's text part.
  QLineEdit* RandomTextControl() const {
    return dice_.Percent(75) ? RandomField() : RandomSelector()->lineEdit();
  }

  // The control the keyboard types into. The offscreen platform leaves the window inactive
  // after a box has closed, where a desktop gives the activation back.
  QWidget* Focused() const {
    if (!window_.isActiveWindow()) {
      window_.activateWindow();
      if (!QTest::qWaitForWindowActive(&window_)) qWarning("the window does not become active");
    }
    QWidget* focused = QApplication::focusWidget();
    return focused != nullptr ? focused : &window_;
  }

  static bool IsFreeText(const QWidget* control) {
    for (const QWidget* widget = control; widget != nullptr; widget = widget->parentWidget()) {
      if (qobject_cast<const QComboBox*>(widget) != nullptr) return true;
      const QString name = widget->objectName();
      if (name == QLatin1String("Edit1") || name == QLatin1String("Edit2") ||
          name == QLatin1String("Edit3")) {
        return true;
      }
    }
    return false;
  }

  static QString NameOf(const QWidget* control) {
    const QWidget* named = control;
    while (named != nullptr && named->objectName().isEmpty()) named = named->parentWidget();
    return named != nullptr ? named->objectName() : QStringLiteral("?");
  }

  static QString Shorten(const QString& text) {
    return text.size() <= 40 ? text
                             : text.left(20) + QStringLiteral("...(%1 chars)").arg(text.size());
  }

  QPoint RandomPointIn(const QWidget* control) const {
    return {dice_.Below(qMax(1, control->width())), dice_.Below(qMax(1, control->height()))};
  }

  QString ClickControl() {
    QWidget* control = dice_.Percent(80) ? static_cast<QWidget*>(RandomTextControl())
                                         : static_cast<QWidget*>(RandomSelector());
    const QPoint where = RandomPointIn(control);
    const bool twice = dice_.Percent(15);
    if (twice) {
      QTest::mouseDClick(control, Qt::LeftButton, {}, where);
    } else {
      QTest::mouseClick(control, Qt::LeftButton, {}, where);
    }
    return QStringLiteral("%1 %2 at %3,%4")
        .arg(twice ? "double-click" : "click", NameOf(control))
        .arg(where.x())
        .arg(where.y());
  }

  // A key into the focused control; a guarded field must keep to its rule.
  QString Press(const OperatorKey& key) {
    QWidget* target = Focused();
    const auto* field = qobject_cast<const QLineEdit*>(target);
    const bool editable = field != nullptr && !field->isReadOnly();
    const QString before = field != nullptr ? field->text() : QString();
    TypeKey(target, key.key, key.text, key.modifiers);
    CheckTypedKey(target, editable, before, *faults_);
    return NameOf(target) + QStringLiteral(": ") + key.Describe();
  }

  QString PressKey() { return Press(RandomKey(dice_)); }

  QString TypeBurst() {
    QStringList pressed;
    for (int count = dice_.Between(2, 12); count > 0; --count) {
      pressed +=
          dice_.Percent(60)
              ? Press(CharacterKey(dice_.CharacterOf(QStringLiteral("01234567890123456789,,."))))
              : Press(RandomKey(dice_));
    }
    return QStringLiteral("burst [%1]").arg(pressed.join(QStringLiteral("; ")));
  }

  // Clicks into the field and selects its whole text from the keyboard.
  void SelectWholeText(QLineEdit* field) {
    QTest::mouseClick(field, Qt::LeftButton);
    TypeKey(Focused(), Qt::Key_Home, QString());
    TypeKey(Focused(), Qt::Key_End, QString(), Qt::ShiftModifier);
  }

  void TypeText(const QString& text) {
    for (const QChar character : text) Press(CharacterKey(character));
  }

  // Hundreds of digits typed over a field's text. Only into text fields: in a selector every
  // digit recalculates.
  QString TypeHugeNumber() {
    QLineEdit* field = RandomField();
    SelectWholeText(field);
    const QString digits = Digits(dice_, dice_.Between(100, 1500));
    TypeText(digits);
    return QStringLiteral("%1: typed %2 digits over the text")
        .arg(NameOf(field))
        .arg(digits.size());
  }

  // What an operator mostly does: a sensible reading, altitude or speed typed over a field,
  // which brings the session back to calculations that succeed.
  QString PlausibleReading() {
    QString reading = QString::number(dice_.Between(0, 250)) + decimalSeparator_;
    return reading + QString::number(dice_.Between(0, 99));
  }

  QString TypeOver(const QString& name, const QString& value) {
    SelectWholeText(Find<QLineEdit>(name));
    TypeText(value);
    return QStringLiteral("%1: typed \"%2\" over the text").arg(name, value);
  }

  // One sensible value, or three fresh readings followed by CALCULATE.
  QString EnterPlausibleValue() {
    if (dice_.Percent(50)) {
      QStringList done;
      for (const QString name : {"Edit1", "Edit2", "Edit3"}) {
        done += TypeOver(name, PlausibleReading());
      }
      return done.join(QStringLiteral("; ")) + QStringLiteral("; ") + ClickCalculate();
    }
    if (dice_.Percent(40)) {
      const QString reading = dice_.Pick(QStringList{"Edit1", "Edit2", "Edit3"});
      return TypeOver(reading, PlausibleReading());
    }
    const QString wholeNumber = dice_.Pick(QStringList{"Edit4", "Edit9", "Edit10"});
    return TypeOver(wholeNumber, QString::number(dice_.Between(0, 3000)));
  }

  QString PutOnClipboard(const QWidget* target) {
    const QString text = RandomPasteText(
        dice_, IsFreeText(target) ? PasteTarget::FreeField : PasteTarget::NumberField);
    QApplication::clipboard()->setText(text);
    return text;
  }

  QString UseContextMenu() {
    QLineEdit* control = RandomTextControl();
    const QStringList others{"Undo", "Redo", "Cut", "Copy", "Delete", "Select All"};
    const QString entry = dice_.Percent(75) ? QStringLiteral("Paste") : dice_.Pick(others);
    const QString clipboard = PutOnClipboard(control);
    const bool acted = ChooseFromContextMenu(control, entry);
    return QStringLiteral("%1: context menu %2 (clipboard \"%3\")%4")
        .arg(NameOf(control), entry, Shorten(clipboard), acted ? "" : " unavailable");
  }

  // Ctrl+V, which the guarded fields refuse as a typed character, or Shift+Insert, which
  // types nothing and pastes everywhere.
  QString PasteWithKeys() {
    QWidget* target = Focused();
    const QString clipboard = PutOnClipboard(target);
    const bool control = dice_.Percent(70);
    if (control) {
      Press(ControlLetterKey(u'v'));
    } else {
      TypeKey(target, Qt::Key_Insert, QString(), Qt::ShiftModifier);
    }
    return QStringLiteral("%1: %2 (clipboard \"%3\")")
        .arg(NameOf(target), control ? "Ctrl+V" : "Shift+Insert", Shorten(clipboard));
  }

  QString PickWithMouse() {
    QComboBox* selector = RandomSelector();
    const int row = dice_.Below(selector->count());
    PickEntry(selector, row);
    return QStringLiteral("%1: picked row %2 from the list").arg(NameOf(selector)).arg(row);
  }

  QString OpenList(QComboBox* selector) {
    switch (dice_.Below(3)) {
      case 0:
        selector->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(selector, Qt::Key_F4);
        return QStringLiteral("F4");
      case 1:
        selector->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(selector, Qt::Key_Down, Qt::AltModifier);
        return QStringLiteral("Alt+Down");
      default:
        QTest::mouseClick(selector, Qt::LeftButton, {},
                          QPoint(selector->width() - 6, selector->height() / 2));
        return QStringLiteral("arrow click");
    }
  }

  QString BrowseListWithKeys() {
    QComboBox* selector = RandomSelector();
    QStringList done{OpenList(selector)};
    QAbstractItemView* list = selector->view();
    if (!list->isVisible()) return NameOf(selector) + QStringLiteral(": list did not open");
    const QList<OperatorKey> moves{
        {Qt::Key_Down, QString()},   {Qt::Key_Up, QString()},   {Qt::Key_PageDown, QString()},
        {Qt::Key_PageUp, QString()}, {Qt::Key_Home, QString()}, {Qt::Key_End, QString()},
        CharacterKey(u'1'),          CharacterKey(u'f')};
    for (int count = dice_.Below(7); count > 0; --count) {
      const OperatorKey move = dice_.Pick(moves);
      TypeKey(list, move.key, move.text, move.modifiers);
      done += move.Describe();
    }
    const QList<OperatorKey> endings{{Qt::Key_Return, QStringLiteral("\r")},
                                     {Qt::Key_Enter, QStringLiteral("\r"), Qt::KeypadModifier},
                                     {Qt::Key_Escape, QStringLiteral("\x1b")}};
    if (list->isVisible()) {
      const OperatorKey ending = dice_.Pick(endings);
      TypeKey(list, ending.key, ending.text, ending.modifiers);
      done += ending.Describe();
    }
    return NameOf(selector) + QStringLiteral(": list ") + done.join(QStringLiteral(", "));
  }

  QString TypeIntoSelector() {
    QComboBox* selector = RandomSelector();
    QTest::mouseClick(selector->lineEdit(), Qt::LeftButton, {},
                      RandomPointIn(selector->lineEdit()));
    const QString alphabet = QStringLiteral("fFmMeEkKpPbBsSgcC1233 /tTrRn-0846\b\b\x7f");
    QString typed;
    for (int count = dice_.Between(1, 6); count > 0; --count) {
      const QChar character = dice_.CharacterOf(alphabet);
      typed += character;
      if (character == u'\b') {
        TypeKey(Focused(), Qt::Key_Backspace, QStringLiteral("\b"));
      } else if (character == u'\x7f') {
        TypeDelete(Focused());
      } else {
        const OperatorKey key = CharacterKey(character);
        TypeKey(Focused(), key.key, key.text, key.modifiers);
      }
    }
    typed.replace(QChar(u'\b'), QStringLiteral("<BS>")).replace(QChar(u'\x7f'), "<Del>");
    return QStringLiteral("%1: typed \"%2\"").arg(NameOf(selector), typed);
  }

  QString ClickCalculate() {
    QTest::mouseClick(Find<QPushButton>(QStringLiteral("BitBtn1")), Qt::LeftButton);
    return QStringLiteral("click CALCULATE");
  }

  // The link opens the site and changes nothing in the window.
  QString ClickLink() {
    const QStringList before = WindowSnapshot(window_);
    const qsizetype opened = openedAddresses_.size();
    QTest::mouseClick(Find<QLabel>(QStringLiteral("Label13")), Qt::LeftButton);
    if (WindowSnapshot(window_) != before) *faults_ += QStringLiteral("the link changed a field");
    if (openedAddresses_.size() != opened + 1) {
      *faults_ +=
          QStringLiteral("the link opened %1 addresses").arg(openedAddresses_.size() - opened);
    }
    return QStringLiteral("click the link");
  }

  QWidget& window_;
  Dice& dice_;
  QChar decimalSeparator_;
  const QList<QUrl>& openedAddresses_;
  QStringList* faults_ = nullptr;
};

}  // namespace orbelin::test
