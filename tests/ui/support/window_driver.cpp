#include "tests/ui/support/window_driver.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <cstdlib>

#include "tests/ui/support/typed_keys.h"

namespace orbelin::test {

void UseSystemLocale(const char* localeName) {
  unsetenv("LC_NUMERIC");
  setenv("LC_ALL", localeName, 1);
  setenv("LANG", localeName, 1);
}

// Selects with keys that type nothing (the speed and altitude fields refuse Ctrl+A like any
// control character) and types over the selection, so that a field never passes through an
// empty text that it would refill.
void TypeInto(QLineEdit* field, const QString& text) {
  QTest::mouseClick(field, Qt::LeftButton);
  QTest::keyClick(field, Qt::Key_Home);
  QTest::keyClick(field, Qt::Key_End, Qt::ShiftModifier);
  if (text.isEmpty()) QTest::keyClick(field, Qt::Key_Delete);
  QTest::keyClicks(field, text);
}

void TypeIntoSelector(QComboBox* selector, const QStringList& keys) {
  selector->setFocus(Qt::MouseFocusReason);
  PressKeys(selector, QStringList{"Home", "Shift+End"} + keys);
}

void PickEntry(QComboBox* selector, int row) {
  selector->setFocus(Qt::MouseFocusReason);
  QTest::keyClick(selector, Qt::Key_F4);
  QAbstractItemView* list = selector->view();
  QVERIFY(QTest::qWaitForWindowExposed(list->window()));
  const QModelIndex entry = selector->model()->index(row, 0);
  list->scrollTo(entry);
  const QPoint centre = list->visualRect(entry).center();
  QTest::mouseMove(list->viewport(), centre);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
}

QStringList FieldTexts(const QWidget& window, const QStringList& names) {
  QStringList texts;
  for (const QString& name : names) texts.append(window.findChild<QLineEdit*>(name)->text());
  return texts;
}

QStringList WindowSnapshot(const QWidget& window) {
  QStringList snapshot;
  for (const QLineEdit* field : window.findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly)) {
    snapshot.append(field->objectName() + "=" + field->text());
  }
  for (const QComboBox* selector : window.findChildren<QComboBox*>()) {
    snapshot.append(selector->objectName() + "=" + selector->currentText() + "#" +
                    QString::number(selector->currentIndex()));
  }
  return snapshot;
}

}  // namespace orbelin::test
