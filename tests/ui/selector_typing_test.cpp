#include "ui/selector_typing.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "tests/ui/support/typed_keys.h"
#include "ui/selector_setup.h"

using orbelin::SelectorTyping;

namespace {

const QStringList kAltitudeUnits{"Meters", "Feet"};
const QStringList kEngines{"12A 76-82",     "12A 83-85",       "13B 74-78",     "13B 84-85",
                           "13B N/T 86-88", "13B Turbo 86-88", "13B N/T 89-92", "13B Turbo 89-92",
                           "13B T/T 93-95", "13B Ren 04-on"};
const QStringList kPressureUnits{"PSI", "kPa", "Bar", "Kg/cm2"};

// Keys as the operator types them: '\b' is Backspace, '\x7f' Delete, '\x16' Ctrl+V,
// '\r' Return, anything else the plain key.
void TypeKeys(QWidget* selector, const QString& keys) {
  for (const QChar key : keys) {
    if (key == u'\b') {
      orbelin::test::TypeKey(selector, Qt::Key_Backspace, QStringLiteral("\b"));
    } else if (key == u'\x7f') {
      orbelin::test::TypeDelete(selector);
    } else if (key == u'\x16') {
      orbelin::test::TypeControlLetter(selector, Qt::Key_V);
    } else if (key == u'\r') {
      orbelin::test::TypeKey(selector, Qt::Key_Return, QStringLiteral("\r"));
    } else {
      QTest::keyClick(selector, key.toLatin1());
    }
  }
}

QList<int> IndicesOf(const QSignalSpy& spy) {
  QList<int> indices;
  for (const QList<QVariant>& arguments : spy) indices.append(arguments.first().toInt());
  return indices;
}

}  // namespace

// Typing into a selector set up as the window sets it up: first entry shown, none selected.
class SelectorTypingTest : public QObject {
  Q_OBJECT

 private slots:
  void typing_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<bool>("selectAllFirst");  // as after Tab into the selector
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expectedText");
    QTest::addColumn<QString>("expectedSelection");
    QTest::addColumn<int>("expectedIndex");
    QTest::addColumn<QList<int>>("expectedChanges");

    using L = QList<int>;
    QTest::newRow("f selects Feet") << kAltitudeUnits << true << "f"
                                    << "Feet"
                                    << "eet" << 1 << L{1};
    QTest::newRow("case ignored, same entry fires once") << kAltitudeUnits << true << "FE"
                                                         << "Feet"
                                                         << "et" << 1 << L{1};
    QTest::newRow("m selects the entry already shown") << kAltitudeUnits << true << "m"
                                                       << "Meters"
                                                       << "eters" << 0 << L{0};
    QTest::newRow("13b t selects 13B Turbo 86-88") << kEngines << true << "13b t"
                                                   << "13B Turbo 86-88"
                                                   << "urbo 86-88" << 5 << L{0, 2, 5};
    QTest::newRow("13b r selects the last engine") << kEngines << true << "13b r"
                                                   << "13B Ren 04-on"
                                                   << "en 04-on" << 9 << L{0, 2, 9};
    QTest::newRow("k selects kPa") << kPressureUnits << true << "k"
                                   << "kPa"
                                   << "Pa" << 1 << L{1};
    QTest::newRow("typed after the shown text, no match") << kAltitudeUnits << false << "x"
                                                          << "Metersx"
                                                          << "" << -1 << L{-1};
    // The completed entry's own text stays in front of what follows.
    QTest::newRow("no match after a completion") << kAltitudeUnits << true << "fx"
                                                 << "Fx"
                                                 << "" << -1 << L{1, -1};
    QTest::newRow("Backspace deletes the completed part") << kAltitudeUnits << true << "f\b"
                                                          << "F"
                                                          << "" << -1 << L{1, -1};
    QTest::newRow("Backspace deletes the character before the caret")
        << kAltitudeUnits << true << "fx\b"
        << "F"
        << "" << -1 << L{1, -1, -1};
    QTest::newRow("Backspace on an empty text still fires") << kAltitudeUnits << true << "\b\b"
                                                            << ""
                                                            << "" << -1 << L{-1, -1};
    QTest::newRow("typing again after Backspace reselects") << kAltitudeUnits << true << "f\be"
                                                            << "Feet"
                                                            << "et" << 1 << L{1, -1, 1};
    QTest::newRow("Delete edits plainly") << kAltitudeUnits << true << "f\x7f"
                                          << "F"
                                          << "" << -1 << L{1, -1};
    QTest::newRow("Ctrl+V pastes plainly") << kPressureUnits << true << "b\x16"
                                           << "Bxy"
                                           << "" << -1 << L{2, -1};
    QTest::newRow("Return picks nothing") << kAltitudeUnits << false << "\r"
                                          << "Meters"
                                          << "" << -1 << L{};
  }

  void typing() {
    QFETCH(QStringList, entries);
    QFETCH(bool, selectAllFirst);
    QFETCH(QString, keys);
    QFETCH(QString, expectedText);
    QFETCH(QString, expectedSelection);
    QFETCH(int, expectedIndex);
    QFETCH(QList<int>, expectedChanges);

    QApplication::clipboard()->setText(QStringLiteral("xy"));
    QComboBox selector;
    orbelin::PrepareSelector(selector, entries);
    selector.show();
    SelectorTyping typing(&selector);
    QSignalSpy changes(&typing, &SelectorTyping::changed);
    QSignalSpy picks(&selector, &QComboBox::activated);
    if (selectAllFirst) selector.lineEdit()->selectAll();

    TypeKeys(&selector, keys);

    QCOMPARE(selector.currentText(), expectedText);
    QCOMPARE(selector.lineEdit()->selectedText(), expectedSelection);
    QCOMPARE(selector.currentIndex(), expectedIndex);
    QCOMPARE(IndicesOf(changes), expectedChanges);
    QCOMPARE(picks.count(), 0);
  }

  // With the list open, characters still select entries through the text part, and the list
  // keeps its own keys.
  void typingWithTheListOpen() {
    QWidget window;
    auto* selector = new QComboBox(&window);
    orbelin::PrepareSelector(*selector, kAltitudeUnits);
    SelectorTyping typing(selector);
    QSignalSpy changes(&typing, &SelectorTyping::changed);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    selector->setFocus();
    selector->lineEdit()->selectAll();
    QTest::keyClick(selector, Qt::Key_F4);
    QVERIFY(selector->view()->isVisible());
    QWidget* list = QApplication::focusWidget();

    QTest::keyClick(list, 'f');
    QCOMPARE(selector->currentText(), QStringLiteral("Feet"));
    QCOMPARE(selector->lineEdit()->selectedText(), QStringLiteral("eet"));
    QTest::keyClick(list, 'x');
    QCOMPARE(selector->currentText(), QStringLiteral("Fx"));
    orbelin::test::TypeKey(list, Qt::Key_Backspace, QStringLiteral("\b"));
    QCOMPARE(selector->currentText(), QStringLiteral("F"));
    QCOMPARE(IndicesOf(changes), (QList<int>{1, -1, -1}));
    QVERIFY(selector->view()->isVisible());

    orbelin::test::TypeKey(list, Qt::Key_Escape, QStringLiteral("\x1b"));
    QVERIFY(!selector->view()->isVisible());
    QCOMPARE(selector->currentText(), QStringLiteral("F"));
    QCOMPARE(selector->currentIndex(), -1);
    QCOMPARE(changes.count(), 3);
  }

  // The change handler reads the selector's index while it runs: it must already be the new one.
  void indexIsCurrentWhenTheChangeFires() {
    QComboBox selector;
    orbelin::PrepareSelector(selector, kAltitudeUnits);
    selector.show();
    SelectorTyping typing(&selector);
    QList<int> seen;
    connect(&typing, &SelectorTyping::changed, &selector,
            [&] { seen.append(selector.currentIndex()); });
    selector.lineEdit()->selectAll();
    TypeKeys(&selector, QStringLiteral("fx"));
    QCOMPARE(seen, (QList<int>{1, -1}));
  }
};

QTEST_MAIN(SelectorTypingTest)
#include "selector_typing_test.moc"
