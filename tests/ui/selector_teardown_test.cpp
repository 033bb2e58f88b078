// The window's selectors go away with the window in whatever state the operator left them:
// untouched, with the keyboard in one, after its list was open. Their typing rules must not
// run on what is left of a selector while it is being destroyed; the sanitizer build reports
// any call into it.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <memory>

#include "tests/ui/support/modal_box_watcher.h"
#include "ui/form1.h"
#include "ui/startup.h"

class SelectorTeardownTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { orbelin::PrepareApplication(*qApp); }

  void windowCloses_data() {
    QTest::addColumn<QString>("focusedSelector");
    QTest::addColumn<bool>("listOpened");
    QTest::newRow("untouched") << QString() << false;
    for (const char* name : {"ComboBox1", "ComboBox2", "ComboBox3"}) {
      QTest::addRow("keyboard in %s", name) << QString::fromLatin1(name) << false;
      QTest::addRow("list of %s opened and closed", name) << QString::fromLatin1(name) << true;
    }
  }

  void windowCloses() {
    QFETCH(QString, focusedSelector);
    QFETCH(bool, listOpened);
    orbelin::test::ModalBoxWatcher boxes;
    auto window = std::make_unique<orbelin::TForm1>();
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    if (!focusedSelector.isEmpty()) {
      auto* selector = window->findChild<QComboBox*>(focusedSelector);
      selector->setFocus(Qt::TabFocusReason);
      if (listOpened) {
        QTest::keyClick(selector, Qt::Key_F4);
        QVERIFY(QTest::qWaitForWindowExposed(selector->view()->window()));
        QTest::keyClick(selector->view(), Qt::Key_Escape);
      }
      QVERIFY(selector->hasFocus());
    }
    window.reset();
    QVERIFY(boxes.TakeBoxes().isEmpty());
  }
};

QTEST_MAIN(SelectorTeardownTest)
#include "selector_teardown_test.moc"
