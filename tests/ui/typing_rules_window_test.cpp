// What the operator may type into the window's fields and selectors, with real keys: the key
// rules of the speed and altitude fields with their information box, the speed field's
// refill, and the selectors' typing with the change handlers it runs.
#include <QClipboard>
#include <QLocale>

#include "tests/ui/support/typed_keys.h"
#include "tests/ui/support/window_fixture.h"
#include "ui/startup.h"

using orbelin::test::PressKeys;
using orbelin::test::TypeInto;
using orbelin::test::TypeIntoSelector;
using orbelin::test::WindowFixture;

namespace {

const QString kOnlyNumber = QStringLiteral("Insert only number.");
const QString kNumberOrComma = QStringLiteral("Insert only number or \",\" .");

}  // namespace

class TypingRulesWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QCOMPARE(QLocale::system().decimalPoint(), QStringLiteral(","));
    orbelin::PrepareApplication(*qApp);
  }

  void init() { QApplication::clipboard()->setText(QStringLiteral("77")); }

  // Keys go to the field with its start text, caret at the end.
  void keysIntoField_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("expectedText");
    QTest::addColumn<QStringList>("boxes");

    const QStringList none;
    QTest::newRow("speed: digits") << "Edit10" << QStringList{"1"} << "2501" << none;
    QTest::newRow("speed: letter")
        << "Edit10" << QStringList{"a"} << "250" << QStringList{kOnlyNumber};
    QTest::newRow("speed: minus") << "Edit10" << QStringList{"-"} << "250"
                                  << QStringList{kOnlyNumber};
    QTest::newRow("speed: comma") << "Edit10" << QStringList{","} << "250"
                                  << QStringList{kOnlyNumber};
    QTest::newRow("speed: Ctrl+V, no paste")
        << "Edit10" << QStringList{"Ctrl+V"} << "250" << QStringList{kOnlyNumber};
    QTest::newRow("speed: Escape")
        << "Edit10" << QStringList{"Escape"} << "250" << QStringList{kOnlyNumber};
    QTest::newRow("speed: each refused key once")
        << "Edit10" << QStringList{"a1.2"} << "25012" << QStringList{kOnlyNumber, kOnlyNumber};
    QTest::newRow("speed: emptied, refilled")
        << "Edit10" << QStringList{"Home", "Shift+End", "Backspace"} << "250" << none;
    QTest::newRow("speed: last character deleted, refilled")
        << "Edit10" << QStringList{"Home", "Delete", "Delete", "Delete"} << "250" << none;
    QTest::newRow("speed: emptied, typed over the refill")
        << "Edit10" << QStringList{"Home", "Shift+End", "Backspace", "300"} << "300" << none;
    QTest::newRow("speed: typed over, no refill on the way")
        << "Edit10" << QStringList{"Home", "Shift+End", "900"} << "900" << none;
    QTest::newRow("meters: comma") << "Edit4" << QStringList{","} << "300," << none;
    QTest::newRow("meters: point")
        << "Edit4" << QStringList{"."} << "300" << QStringList{kNumberOrComma};
    QTest::newRow("meters: minus")
        << "Edit4" << QStringList{"-"} << "300" << QStringList{kNumberOrComma};
    QTest::newRow("meters: Ctrl+A, nothing selected")
        << "Edit4" << QStringList{"Ctrl+A", "5"} << "3005" << QStringList{kNumberOrComma};
    QTest::newRow("meters: Delete") << "Edit4" << QStringList{"Home", "Delete"} << "00" << none;
    QTest::newRow("meters: Shift+Insert pastes")
        << "Edit4" << QStringList{"Shift+Insert"} << "30077" << none;
    QTest::newRow("read-only feet: refused key")
        << "Edit9" << QStringList{"."} << "984" << QStringList{kNumberOrComma};
    QTest::newRow("read-only feet: allowed keys")
        << "Edit9" << QStringList{"7", ",", "Backspace"} << "984" << none;
    QTest::newRow("reading: anything goes") << "Edit1" << QStringList{"a.-"} << "5,0a.-" << none;
  }

  void keysIntoField() {
    QFETCH(QString, field);
    QFETCH(QStringList, keys);
    QFETCH(QString, expectedText);
    QFETCH(QStringList, boxes);

    WindowFixture form;
    QVERIFY(form.ready);
    QLineEdit* target = form.Field(field.toLatin1().constData());
    target->setFocus(Qt::MouseFocusReason);
    target->end(false);

    PressKeys(target, keys);

    QCOMPARE(target->text(), expectedText);
    QStringList shown;
    for (const auto& box : form.boxes.TakeBoxes()) {
      QCOMPARE(box.caption, QStringLiteral("Trevalon"));
      QCOMPARE(box.icon, QMessageBox::NoIcon);
      shown.append(box.text);
    }
    QCOMPARE(shown, boxes);
  }

  // Picking an engine by typing: the ratio follows each selected entry and the results are
  // recalculated.
  void typingIntoEngineSelectorSelectsTheEngine() {
    WindowFixture form;
    QVERIFY(form.ready);
    TypeIntoSelector(form.Selector("ComboBox1"), {"13b t"});
    QCOMPARE(form.Selector("ComboBox1")->currentIndex(), 5);
    QCOMPARE(form.Field("Edit8")->text(), QStringLiteral("8,5"));
    const QStringList results = form.Results();
    QCOMPARE(results, QStringList(3, results.first()));
    QVERIFY(results.first() != QStringLiteral("0.0"));
    QVERIFY(form.boxes.TakeBoxes().isEmpty());
  }

  // Each keystroke runs the change handler at most once: with an unreadable reading, every
  // recalculation shows one error box, so the boxes count the handler's runs.
  void eachKeystrokeRunsTheEngineChangeAtMostOnce_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<int>("runs");
    QTest::newRow("13b t: three entries on the way") << QStringList{"13b t"} << 3;
    QTest::newRow("same entry again") << QStringList{"1", "2"} << 1;
    QTest::newRow("no match") << QStringList{"x", "y"} << 2;
    QTest::newRow("Backspace always") << QStringList{"Backspace", "Backspace"} << 2;
    QTest::newRow("Return") << QStringList{"Return"} << 0;
  }

  void eachKeystrokeRunsTheEngineChangeAtMostOnce() {
    QFETCH(QStringList, keys);
    QFETCH(int, runs);
    WindowFixture form;
    QVERIFY(form.ready);
    TypeInto(form.Field("Edit1"), "x");
    form.boxes.TakeBoxes();

    TypeIntoSelector(form.Selector("ComboBox1"), keys);

    const auto boxes = form.boxes.TakeBoxes();
    QCOMPARE(boxes.size(), runs);
    for (const auto& box : boxes) {
      QCOMPARE(box.text, QStringLiteral("'x' is not a valid floating point value."));
    }
  }

  // The unit selector: "k" shows the stored results in kPa and recalculates; a character
  // matching no unit leaves no unit selected, and the recalculation then shows PSI.
  void typingIntoUnitSelectorChangesTheUnit() {
    WindowFixture form;
    QVERIFY(form.ready);
    QComboBox* unit = form.Selector("ComboBox3");
    TypeIntoSelector(unit, {"k"});
    QCOMPARE(unit->currentText(), QStringLiteral("kPa"));
    QCOMPARE(form.Results(), (QStringList{"36,54", "36,54", "36,54"}));

    PressKeys(unit, {"x"});
    QCOMPARE(unit->currentText(), QStringLiteral("kx"));
    QCOMPARE(unit->currentIndex(), -1);
    QCOMPARE(form.Results(), (QStringList{"5,3", "5,3", "5,3"}));
    QVERIFY(form.boxes.TakeBoxes().isEmpty());
  }
};

ORBELIN_TEST_MAIN_IN_LOCALE(TypingRulesWindowTest, "de_DE.UTF-8")
#include "typing_rules_window_test.moc"
