// Where the operator's decimal separator is the point, the start texts ("5,0") do not parse:
// CALCULATE reports the failure in the error box and leaves the results as they were.
#include <QLocale>

#include "tests/ui/support/window_fixture.h"
#include "ui/startup.h"

using orbelin::test::PickEntry;
using orbelin::test::TypeInto;
using orbelin::test::WindowFixture;

class PointLocaleCalculationTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void calculateRightAfterStartShowsTheErrorBoxAndChangesNoResult();
  void errorBoxComesBackOnEveryFailureAndWindowGoesOn();
  void unitChangeBeforeFirstCalculationShowsStoredZeros();
};

void PointLocaleCalculationTest::initTestCase() {
  QCOMPARE(QLocale::system().decimalPoint(), QStringLiteral("."));
  orbelin::PrepareApplication(*qApp);
}

void PointLocaleCalculationTest::calculateRightAfterStartShowsTheErrorBoxAndChangesNoResult() {
  WindowFixture form;
  QVERIFY(form.ready);
  QTest::mouseClick(form.CalculateButton(), Qt::LeftButton);
  const auto boxes = form.boxes.TakeBoxes();
  QCOMPARE(boxes.size(), 1);
  QCOMPARE(boxes.first().caption, QStringLiteral("Trevalon"));
  QCOMPARE(boxes.first().text, QStringLiteral("'5,0' is not a valid floating point value."));
  QCOMPARE(boxes.first().icon, QMessageBox::Critical);
  QCOMPARE(form.Results(), (QStringList{"0.0", "0.0", "0.0"}));
}

void PointLocaleCalculationTest::errorBoxComesBackOnEveryFailureAndWindowGoesOn() {
  WindowFixture form;
  QVERIFY(form.ready);
  TypeInto(form.Field("Edit1"), "5.0");
  QTest::mouseClick(form.CalculateButton(), Qt::LeftButton);
  QCOMPARE(form.boxes.TakeBoxes().size(), 1);  // Edit2 still holds "5,0"
  TypeInto(form.Field("Edit2"), "5.0");
  TypeInto(form.Field("Edit3"), "5.0");
  QTest::mouseClick(form.CalculateButton(), Qt::LeftButton);
  QCOMPARE(form.Results(), (QStringList{"5.3", "5.3", "5.3"}));
  QVERIFY(form.boxes.TakeBoxes().isEmpty());
}

void PointLocaleCalculationTest::unitChangeBeforeFirstCalculationShowsStoredZeros() {
  WindowFixture form;
  QVERIFY(form.ready);
  PickEntry(form.Selector("ComboBox3"), 2);
  QCOMPARE(form.Results(), (QStringList{"0", "0", "0"}));
  QCOMPARE(form.TakeBoxTexts(), QStringList{"'5,0' is not a valid floating point value."});
}

ORBELIN_TEST_MAIN_IN_LOCALE(PointLocaleCalculationTest, "C.UTF-8")
#include "point_locale_calculation_test.moc"
