#include "ui/typed_character_filter.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "tests/ui/support/typed_keys.h"
#include "ui/field_input_rules.h"

using orbelin::TypedCharacterFilter;
namespace rules = orbelin::input_rules;

// The key rules of the speed and altitude fields on a bare line edit holding "25", caret at
// the end unless a row says otherwise.
class TypedCharacterFilterTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { QApplication::clipboard()->setText(QStringLiteral("77")); }

  void keysPerRule_data() {
    QTest::addColumn<QString>("allowed");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("expectedText");
    QTest::addColumn<QString>("refused");

    const QString whole = rules::kWholeNumberCharacters;
    const QString altitude = rules::kAltitudeCharacters;
    const Qt::KeyboardModifiers plain = Qt::NoModifier;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const QString none;

    QTest::newRow("digit, speed") << whole << int(Qt::Key_3) << "3" << plain << 2 << "253" << none;
    QTest::newRow("digit, altitude")
        << altitude << int(Qt::Key_0) << "0" << plain << 2 << "250" << none;
    QTest::newRow("comma, altitude")
        << altitude << int(Qt::Key_Comma) << "," << plain << 2 << "25," << none;
    QTest::newRow("comma, speed") << whole << int(Qt::Key_Comma) << "," << plain << 2 << "25"
                                  << ",";
    QTest::newRow("point, altitude") << altitude << int(Qt::Key_Period) << "." << plain << 2 << "25"
                                     << ".";
    QTest::newRow("minus, speed") << whole << int(Qt::Key_Minus) << "-" << plain << 2 << "25"
                                  << "-";
    QTest::newRow("minus, altitude") << altitude << int(Qt::Key_Minus) << "-" << plain << 2 << "25"
                                     << "-";
    QTest::newRow("letter, speed") << whole << int(Qt::Key_A) << "a" << plain << 2 << "25"
                                   << "a";
    QTest::newRow("blank, altitude") << altitude << int(Qt::Key_Space) << " " << plain << 2 << "25"
                                     << " ";
    QTest::newRow("Ctrl+V as X11 sends it: no paste")
        << altitude << int(Qt::Key_V) << "\x16" << ctrl << 2 << "25"
        << "\x16";
    QTest::newRow("Ctrl+V with the plain letter: no paste")
        << whole << int(Qt::Key_V) << "v" << ctrl << 2 << "25"
        << "\x16";
    QTest::newRow("Escape") << whole << int(Qt::Key_Escape) << "\x1b" << plain << 2 << "25"
                            << "\x1b";
    QTest::newRow("Ctrl+Backspace")
        << altitude << int(Qt::Key_Backspace) << "\b" << ctrl << 2 << "25"
        << "\x7f";
    QTest::newRow("Backspace") << whole << int(Qt::Key_Backspace) << "\b" << plain << 2 << "2"
                               << none;
    QTest::newRow("Return") << altitude << int(Qt::Key_Return) << "\r" << plain << 2 << "25"
                            << none;
    QTest::newRow("Enter") << whole << int(Qt::Key_Enter) << "\r"
                           << Qt::KeyboardModifiers(Qt::KeypadModifier) << 2 << "25" << none;
    QTest::newRow("keypad digit") << whole << int(Qt::Key_7) << "7"
                                  << Qt::KeyboardModifiers(Qt::KeypadModifier) << 2 << "257"
                                  << none;
    QTest::newRow("Delete as X11 sends it")
        << whole << int(Qt::Key_Delete) << "\x7f" << plain << 0 << "5" << none;
    QTest::newRow("Left arrow") << whole << int(Qt::Key_Left) << "" << plain << 2 << "25" << none;
    QTest::newRow("Alt+letter types nothing")
        << whole << int(Qt::Key_A) << "a" << Qt::KeyboardModifiers(Qt::AltModifier) << 2 << "25"
        << none;
  }

  void keysPerRule() {
    QFETCH(QString, allowed);
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, caret);
    QFETCH(QString, expectedText);
    QFETCH(QString, refused);

    QLineEdit field(QStringLiteral("25"));
    field.show();
    field.setCursorPosition(caret);
    TypedCharacterFilter filter(&field, allowed);
    QSignalSpy refusals(&filter, &TypedCharacterFilter::refused);

    orbelin::test::TypeKey(&field, static_cast<Qt::Key>(key), text, modifiers);

    QCOMPARE(field.text(), expectedText);
    QCOMPARE(refusals.count(), refused.isEmpty() ? 0 : 1);
    if (!refused.isEmpty()) QCOMPARE(refusals.first().first().value<QChar>(), refused.front());
  }

  // Ctrl+A is refused like any control character and does not select the text either.
  void controlLetterActsNeitherAsShortcut() {
    QLineEdit field(QStringLiteral("300"));
    field.show();
    field.deselect();
    TypedCharacterFilter filter(&field, rules::kAltitudeCharacters);
    QSignalSpy refusals(&filter, &TypedCharacterFilter::refused);

    orbelin::test::TypeControlLetter(&field, Qt::Key_A);
    orbelin::test::TypeControlLetter(&field, Qt::Key_Z);

    QVERIFY(!field.hasSelectedText());
    QCOMPARE(field.text(), QStringLiteral("300"));
    QCOMPARE(refusals.count(), 2);
  }

  // Text composed by an input method is typed only when all of it is allowed; otherwise
  // the first refused character is reported once.
  void composedTextFollowsTheRule() {
    QLineEdit field(QStringLiteral("25"));
    field.show();
    TypedCharacterFilter filter(&field, rules::kWholeNumberCharacters);
    QSignalSpy refusals(&filter, &TypedCharacterFilter::refused);

    QInputMethodEvent digits;
    digits.setCommitString(QStringLiteral("0"));
    QApplication::sendEvent(&field, &digits);
    QInputMethodEvent accented;
    accented.setCommitString(QStringLiteral("\u00e9"));
    QApplication::sendEvent(&field, &accented);

    QCOMPARE(field.text(), QStringLiteral("250"));
    QCOMPARE(refusals.count(), 1);
    QCOMPARE(refusals.first().first().value<QChar>(), QChar(u'\u00e9'));
  }

  // The rule runs on a read-only field: a refused character is still reported, an allowed
  // one reaches the field and changes nothing there.
  void readOnlyFieldStillReports() {
    QLineEdit field(QStringLiteral("984"));
    field.setReadOnly(true);
    field.show();
    TypedCharacterFilter filter(&field, rules::kAltitudeCharacters);
    QSignalSpy refusals(&filter, &TypedCharacterFilter::refused);

    QTest::keyClicks(&field, QStringLiteral("5."));
    orbelin::test::TypeKey(&field, Qt::Key_Backspace, QStringLiteral("\b"));

    QCOMPARE(field.text(), QStringLiteral("984"));
    QCOMPARE(refusals.count(), 1);
    QCOMPARE(refusals.first().first().value<QChar>(), QChar(u'.'));
  }
};

QTEST_MAIN(TypedCharacterFilterTest)
#include "typed_character_filter_test.moc"
