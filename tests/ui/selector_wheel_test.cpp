// The mouse wheel over the selectors: an operator scrolling across the window changes no engine
// and no unit; a selector that has the keyboard focus still steps through its entries.
#include <QWheelEvent>

#include "tests/ui/support/window_fixture.h"
#include "ui/startup.h"

using orbelin::test::WindowFixture;

namespace {

// One notch of the wheel turned towards the operator, delivered to the widget under the point
// of the window as the windowing system delivers it.
void TurnWheelDown(QWidget& window, const QPoint& point) {
  QWidget* target = window.childAt(point);
  QVERIFY(target != nullptr);
  const QPoint local = target->mapFrom(&window, point);
  QWheelEvent wheel(local, window.mapToGlobal(point), QPoint(), QPoint(0, -120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(target, &wheel);
}

}  // namespace

class SelectorWheelTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { orbelin::PrepareApplication(*qApp); }

  void wheelChangesOnlyTheFocusedSelector_data() {
    QTest::addColumn<QString>("selector");
    QTest::addColumn<bool>("focused");
    QTest::newRow("engine, not focused") << "ComboBox1" << false;
    QTest::newRow("altitude unit, not focused") << "ComboBox2" << false;
    QTest::newRow("pressure unit, not focused") << "ComboBox3" << false;
    QTest::newRow("engine, focused") << "ComboBox1" << true;
  }

  void wheelChangesOnlyTheFocusedSelector() {
    QFETCH(QString, selector);
    QFETCH(bool, focused);
    WindowFixture form;
    QVERIFY(form.ready);
    QComboBox* target = form.Selector(selector.toLatin1().constData());
    if (focused) QTest::mouseClick(target->lineEdit(), Qt::LeftButton);
    const QString text = target->currentText();

    TurnWheelDown(form.window, target->geometry().center());
    TurnWheelDown(form.window, target->geometry().topRight() + QPoint(-4, 4));

    if (focused) {
      QVERIFY(target->currentIndex() >= 0);
    } else {
      QCOMPARE(target->currentIndex(), -1);
      QCOMPARE(target->currentText(), text);
      QCOMPARE(form.Results(), (QStringList{"0.0", "0.0", "0.0"}));
      QVERIFY(!target->hasFocus());
    }
    QVERIFY(form.boxes.TakeBoxes().isEmpty());
  }
};

ORBELIN_TEST_MAIN_IN_LOCALE(SelectorWheelTest, "de_DE.UTF-8")
#include "selector_wheel_test.moc"
