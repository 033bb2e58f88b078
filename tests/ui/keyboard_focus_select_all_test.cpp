#include "ui/keyboard_focus_select_all.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "ui/selector_setup.h"

using orbelin::KeyboardFocusSelectAll;

// Fields reached from the keyboard select their whole text, even over a partial selection
// left from before; a click does not.
class KeyboardFocusSelectAllTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    window_ = new QWidget;
    auto* layout = new QVBoxLayout(window_);
    first_ = new QLineEdit(QStringLiteral("5,0"));
    altitude_ = new QLineEdit(QStringLiteral("300"));
    selector_ = new QComboBox;
    orbelin::PrepareSelector(*selector_, {QStringLiteral("Meters"), QStringLiteral("Feet")});
    for (QWidget* field : {static_cast<QWidget*>(first_), static_cast<QWidget*>(altitude_),
                           static_cast<QWidget*>(selector_)}) {
      layout->addWidget(field);
      new KeyboardFocusSelectAll(field);
    }
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_));
    altitude_->setSelection(1, 1);
    selector_->lineEdit()->setSelection(0, 2);
    first_->setFocus();
  }
  void cleanup() { delete window_; }

  void tabSelectsTheWholeText() {
    QTest::keyClick(first_, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), altitude_);
    QCOMPARE(altitude_->selectedText(), QStringLiteral("300"));
    QTest::keyClick(altitude_, Qt::Key_Tab);
    QCOMPARE(selector_->lineEdit()->selectedText(), QStringLiteral("Meters"));
  }

  void backtabSelectsTheWholeText() {
    selector_->setFocus();
    QTest::keyClick(selector_, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), altitude_);
    QCOMPARE(altitude_->selectedText(), QStringLiteral("300"));
  }

  void clickKeepsTheSelection() {
    altitude_->setFocus(Qt::MouseFocusReason);
    QCOMPARE(altitude_->selectedText(), QStringLiteral("0"));
  }

 private:
  QWidget* window_ = nullptr;
  QLineEdit* first_ = nullptr;
  QLineEdit* altitude_ = nullptr;
  QComboBox* selector_ = nullptr;
};

QTEST_MAIN(KeyboardFocusSelectAllTest)
#include "keyboard_focus_select_all_test.moc"
