// The calculator reaches the window only through QtFormAccess: texts by field name, selector
// indices, and a field's change handlers running inside the setting call.
#include "ui/qt_form_access.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <stdexcept>

class QtFormAccessTest : public QObject {
  Q_OBJECT

 private slots:
  void settingTextRunsChangeHandlersBeforeReturning();
  void settingTheSameTextRaisesNoChange();
  void textsTravelAsUtf8();
  void selectorIndexIsMinusOneWithNoEntrySelected();
  void unknownNameIsAProgrammingError();
};

namespace {

// A window with one field and one selector, named as the calculator names them.
struct SmallForm {
  SmallForm() {
    field->setObjectName("Edit9");
    selector->setObjectName("ComboBox1");
    selector->setEditable(true);
    selector->addItems({"first", "second"});
  }
  QWidget window;
  QLineEdit* field = new QLineEdit(&window);
  QComboBox* selector = new QComboBox(&window);
  orbelin::QtFormAccess access{window};
};

}  // namespace

void QtFormAccessTest::settingTextRunsChangeHandlersBeforeReturning() {
  SmallForm form;
  QStringList seen;
  QObject::connect(form.field, &QLineEdit::textChanged, [&](const QString& text) {
    seen.append(text);
    if (text.isEmpty()) form.access.SetFieldText("Edit9", "150");  // nested change, as refills do
  });
  form.access.SetFieldText("Edit9", "984");
  QCOMPARE(seen, QStringList{"984"});
  form.access.SetFieldText("Edit9", "");
  QCOMPARE(seen, (QStringList{"984", "", "150"}));
  QCOMPARE(form.access.FieldText("Edit9"), std::string("150"));
}

void QtFormAccessTest::settingTheSameTextRaisesNoChange() {
  SmallForm form;
  form.access.SetFieldText("Edit9", "984");
  int changes = 0;
  QObject::connect(form.field, &QLineEdit::textChanged, [&] { ++changes; });
  form.access.SetFieldText("Edit9", "984");
  QCOMPARE(changes, 0);
  // Longer than anything the operator may type: the program's text is kept whole.
  form.access.SetFieldText("Edit9", "3280840");
  QCOMPARE(changes, 1);
  QCOMPARE(form.access.FieldText("Edit9"), std::string("3280840"));
}

void QtFormAccessTest::textsTravelAsUtf8() {
  SmallForm form;
  form.field->setText(QString::fromUtf8("5\u00a00 \u00b0"));
  QCOMPARE(form.access.FieldText("Edit9"), std::string("5\u00a00 \u00b0"));
  form.access.SetFieldText("Edit9", "\u00e9");
  QCOMPARE(form.field->text(), QString::fromUtf8("\u00e9"));
}

void QtFormAccessTest::selectorIndexIsMinusOneWithNoEntrySelected() {
  SmallForm form;
  QCOMPARE(form.access.SelectorIndex("ComboBox1"), 0);
  form.selector->setCurrentIndex(-1);
  form.selector->setEditText("first");
  QCOMPARE(form.access.SelectorIndex("ComboBox1"), -1);
}

void QtFormAccessTest::unknownNameIsAProgrammingError() {
  SmallForm form;
  QVERIFY_THROWS_EXCEPTION(std::logic_error, form.access.FieldText("Edit99"));
  QVERIFY_THROWS_EXCEPTION(std::logic_error, form.access.SetFieldText("ComboBox1", "x"));
  QVERIFY_THROWS_EXCEPTION(std::logic_error, form.access.SelectorIndex("Edit9"));
}

QTEST_MAIN(QtFormAccessTest)
#include "qt_form_access_test.moc"
