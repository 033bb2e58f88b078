#include "ui/typed_length_guard.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include "tests/ui/support/typed_keys.h"
#include "ui/field_input_rules.h"
#include "ui/typed_character_filter.h"

using orbelin::TypedCharacterFilter;
using orbelin::TypedLengthGuard;
namespace rules = orbelin::input_rules;

// The feet field's limit of five typed characters, set up as the window sets it up: the
// limit first, the key rule on top of it.
class TypedLengthGuardTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    field_ = new QLineEdit;
    field_->show();
    new TypedLengthGuard(field_, rules::kFeetTypedLength);
    rule_ = new TypedCharacterFilter(field_, rules::kAltitudeCharacters);
  }
  void cleanup() { delete field_; }

  void typingStopsAtFiveCharacters() {
    QTest::keyClicks(field_, QStringLiteral("1234567"));
    QCOMPARE(field_->text(), QStringLiteral("12345"));
  }

  // The program's text is never cut, and typing into it stays refused until it is short enough.
  void longProgramTextStaysWhole() {
    field_->setText(QStringLiteral("328084"));
    QTest::keyClick(field_, Qt::Key_9);
    QCOMPARE(field_->text(), QStringLiteral("328084"));

    orbelin::test::TypeKey(field_, Qt::Key_Backspace, QStringLiteral("\b"));
    QTest::keyClick(field_, Qt::Key_9);
    QCOMPARE(field_->text(), QStringLiteral("32808"));

    orbelin::test::TypeKey(field_, Qt::Key_Backspace, QStringLiteral("\b"));
    QTest::keyClick(field_, Qt::Key_9);
    QCOMPARE(field_->text(), QStringLiteral("32809"));
  }

  // A selected part counts as free room: typing over it replaces it.
  void typingOverSelectionReplacesIt() {
    field_->setText(QStringLiteral("328084"));
    field_->setSelection(0, 2);
    QTest::keyClick(field_, Qt::Key_7);
    QCOMPARE(field_->text(), QStringLiteral("78084"));
    field_->selectAll();
    QTest::keyClick(field_, Qt::Key_1);
    QCOMPARE(field_->text(), QStringLiteral("1"));
  }

  void refusedCharacterIsReportedWhenFull() {
    field_->setText(QStringLiteral("12345"));
    QSignalSpy refusals(rule_, &TypedCharacterFilter::refused);
    QTest::keyClick(field_, Qt::Key_Period);
    QCOMPARE(refusals.count(), 1);
    QCOMPARE(field_->text(), QStringLiteral("12345"));
  }

  void keyboardPasteIsCutToTheRoomLeft() {
    QApplication::clipboard()->setText(QStringLiteral("98765"));
    field_->setText(QStringLiteral("12"));
    orbelin::test::TypeKey(field_, Qt::Key_Insert, QString(), Qt::ShiftModifier);
    QCOMPARE(field_->text(), QStringLiteral("12987"));
  }

  void contextMenuPasteIsCutToTheRoomLeft() {
    QApplication::clipboard()->setText(QStringLiteral("98765"));
    field_->setText(QStringLiteral("123"));
    const QPoint inside(5, 5);
    QContextMenuEvent request(QContextMenuEvent::Mouse, inside, field_->mapToGlobal(inside));
    QApplication::sendEvent(field_, &request);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu != nullptr);
    QAction* paste = orbelin::PasteEntryOf(*menu);
    QVERIFY(paste != nullptr);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(paste).center());
    QCOMPARE(field_->text(), QStringLiteral("12398"));
  }

  // A read-only field takes no paste, although the line edit's insert() would.
  void readOnlyFieldTakesNoPaste() {
    QApplication::clipboard()->setText(QStringLiteral("9"));
    field_->setText(QStringLiteral("98"));
    field_->setReadOnly(true);
    orbelin::test::TypeKey(field_, Qt::Key_Insert, QString(), Qt::ShiftModifier);
    QCOMPARE(field_->text(), QStringLiteral("98"));
  }

 private:
  QLineEdit* field_ = nullptr;
  TypedCharacterFilter* rule_ = nullptr;
};

QTEST_MAIN(TypedLengthGuardTest)
#include "typed_length_guard_test.moc"
