// CALCULATE, engine changes and pressure-unit changes driven from the window, where the
// operator's decimal separator is the comma.
#include <QLocale>

#include "tests/ui/support/window_fixture.h"
#include "ui/startup.h"

using orbelin::test::PickEntry;
using orbelin::test::TypeInto;
using orbelin::test::WindowFixture;

class CommaLocaleCalculationTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void calculateRightAfterStartCorrectsTheStartReadings();
  void calculateFromTheKeyboard();
  void engineChangeThenCalculate_data();
  void engineChangeThenCalculate();
  void engineChangeKeepsRatioWhenRecalculationFails();
  void unitChangeShowsStoredResultsThenRecalculates_data();
  void unitChangeShowsStoredResultsThenRecalculates();
  void unitChangeWithBadReadingKeepsStoredResultsInNewUnit();
};

void CommaLocaleCalculationTest::initTestCase() {
  QCOMPARE(QLocale::system().decimalPoint(), QStringLiteral(","));
  orbelin::PrepareApplication(*qApp);
}

void CommaLocaleCalculationTest::calculateRightAfterStartCorrectsTheStartReadings() {
  WindowFixture form;
  QVERIFY(form.ready);
  QTest::mouseClick(form.CalculateButton(), Qt::LeftButton);
  QCOMPARE(form.Results(), (QStringList{"5,3", "5,3", "5,3"}));
  QVERIFY(form.boxes.TakeBoxes().isEmpty());
}

void CommaLocaleCalculationTest::calculateFromTheKeyboard() {
  WindowFixture form;
  QVERIFY(form.ready);
  // From Edit1, the button is the thirteenth stop of the tab order.
  for (int press = 0; press < 12; ++press) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  QCOMPARE(QApplication::focusWidget(), form.CalculateButton());
  QTest::keyClick(form.CalculateButton(), Qt::Key_Space);
  QCOMPARE(form.Results(), (QStringList{"5,3", "5,3", "5,3"}));
  TypeInto(form.Field("Edit1"), "6");
  for (int press = 0; press < 12; ++press) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  QTest::keyClick(form.CalculateButton(), Qt::Key_Return);
  QCOMPARE(form.Results(), (QStringList{"6,36", "5,3", "5,3"}));
  QVERIFY(form.boxes.TakeBoxes().isEmpty());
}

void CommaLocaleCalculationTest::engineChangeThenCalculate_data() {
  QTest::addColumn<QString>("meters");
  QTest::addColumn<QString>("rpm");
  QTest::addColumn<int>("engine");
  QTest::addColumn<QString>("ratioText");
  QTest::addColumn<QStringList>("results");
  QTest::newRow("row 0") << "300"
                         << "250" << 0 << "9,4" << QStringList{"5,3", "6,36", "7,42"};
  QTest::newRow("row 1") << "300"
                         << "300" << 1 << "9,4" << QStringList{"4,62", "5,55", "6,47"};
  QTest::newRow("row 3") << "0"
                         << "250" << 3 << "9,4" << QStringList{"5,05", "6,05", "7,06"};
  QTest::newRow("row 9, law B") << "0"
                                << "250" << 9 << "10,0" << QStringList{"5,13", "6,16", "7,19"};
}

void CommaLocaleCalculationTest::engineChangeThenCalculate() {
  QFETCH(QString, meters);
  QFETCH(QString, rpm);
  QFETCH(int, engine);
  QFETCH(QString, ratioText);
  QFETCH(QStringList, results);
  WindowFixture form;
  QVERIFY(form.ready);
  TypeInto(form.Field("Edit1"), "5");
  TypeInto(form.Field("Edit2"), "6");
  TypeInto(form.Field("Edit3"), "7");
  TypeInto(form.Field("Edit4"), meters);
  TypeInto(form.Field("Edit10"), rpm);

  PickEntry(form.Selector("ComboBox1"), engine);
  QCOMPARE(form.Selector("ComboBox1")->currentIndex(), engine);
  QCOMPARE(form.Field("Edit8")->text(), ratioText);
  QCOMPARE(form.Results(), results);  // the engine change recalculates at once

  form.Field("Edit5")->clear();
  QTest::mouseClick(form.CalculateButton(), Qt::LeftButton);
  QCOMPARE(form.Results(), results);
  QVERIFY(form.boxes.TakeBoxes().isEmpty());
}

void CommaLocaleCalculationTest::engineChangeKeepsRatioWhenRecalculationFails() {
  WindowFixture form;
  QVERIFY(form.ready);
  TypeInto(form.Field("Edit2"), "x");
  PickEntry(form.Selector("ComboBox1"), 9);
  QCOMPARE(form.TakeBoxTexts(), QStringList{"'x' is not a valid floating point value."});
  QCOMPARE(form.Field("Edit8")->text(), QStringLiteral("10,0"));
  QCOMPARE(form.Results(), (QStringList{"0.0", "0.0", "0.0"}));

  // Back on a good reading, the kept engine (row 9, law B) gives its own results.
  TypeInto(form.Field("Edit1"), "5");
  TypeInto(form.Field("Edit2"), "6");
  TypeInto(form.Field("Edit3"), "7");
  TypeInto(form.Field("Edit4"), "0");
  QTest::mouseClick(form.CalculateButton(), Qt::LeftButton);
  QCOMPARE(form.Results(), (QStringList{"5,13", "6,16", "7,19"}));

  PickEntry(form.Selector("ComboBox1"), 2);  // back to law A
  QCOMPARE(form.Field("Edit8")->text(), QStringLiteral("9,2"));
  QVERIFY(form.boxes.TakeBoxes().isEmpty());
}

void CommaLocaleCalculationTest::unitChangeShowsStoredResultsThenRecalculates_data() {
  QTest::addColumn<int>("unit");
  QTest::addColumn<QStringList>("storedShown");
  QTest::addColumn<QStringList>("recalculated");
  // Stored: 5,3 6,36 7,42 PSI; then face 1 is retyped as 6 before the unit change.
  QTest::newRow("kPa") << 1 << QStringList{"36,54", "43,85", "51,16"}
                       << QStringList{"43,85", "43,85", "51,16"};
  QTest::newRow("Bar") << 2 << QStringList{"0,37", "0,44", "0,51"}
                       << QStringList{"0,44", "0,44", "0,51"};
  QTest::newRow("Kg/cm2") << 3 << QStringList{"0,37", "0,45", "0,52"}
                          << QStringList{"0,45", "0,45", "0,52"};
  QTest::newRow("PSI") << 0 << QStringList{"5,3", "6,36", "7,42"}
                       << QStringList{"6,36", "6,36", "7,42"};
}

void CommaLocaleCalculationTest::unitChangeShowsStoredResultsThenRecalculates() {
  QFETCH(int, unit);
  QFETCH(QStringList, storedShown);
  QFETCH(QStringList, recalculated);
  WindowFixture form;
  QVERIFY(form.ready);
  TypeInto(form.Field("Edit1"), "5");
  TypeInto(form.Field("Edit2"), "6");
  TypeInto(form.Field("Edit3"), "7");
  QTest::mouseClick(form.CalculateButton(), Qt::LeftButton);
  QCOMPARE(form.Results(), (QStringList{"5,3", "6,36", "7,42"}));

  // With a bad reading the recalculation stops, leaving the stored results in the new unit.
  TypeInto(form.Field("Edit1"), "");
  PickEntry(form.Selector("ComboBox3"), unit);
  QCOMPARE(form.Results(), storedShown);
  QCOMPARE(form.TakeBoxTexts(), QStringList{"'' is not a valid floating point value."});

  TypeInto(form.Field("Edit1"), "6");
  PickEntry(form.Selector("ComboBox3"), unit);  // the entry already shown fires again
  QCOMPARE(form.Results(), recalculated);
  QCOMPARE(form.window.windowTitle(), QStringLiteral("Orbelin (PSI)"));
  QVERIFY(form.boxes.TakeBoxes().isEmpty());
}

void CommaLocaleCalculationTest::unitChangeWithBadReadingKeepsStoredResultsInNewUnit() {
  WindowFixture form;
  QVERIFY(form.ready);
  // Before the first calculation the stored results are zero.
  TypeInto(form.Field("Edit3"), "5.0");
  PickEntry(form.Selector("ComboBox3"), 1);
  QCOMPARE(form.Results(), (QStringList{"0", "0", "0"}));
  QCOMPARE(form.TakeBoxTexts(), QStringList{"'5.0' is not a valid floating point value."});
}

ORBELIN_TEST_MAIN_IN_LOCALE(CommaLocaleCalculationTest, "de_DE.UTF-8")
#include "comma_locale_calculation_test.moc"
