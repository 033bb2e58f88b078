// Texts the program writes into its fields are shown from their first character, while the
// operator's own typing keeps the caret where the keys put it. A line edit scrolls to its
// caret, so a value wider than its field shows only its last digits when the caret ends up
// behind them: 1035,04 kPa read as "035,04".
#include <QImage>
#include <QLocale>

#include "tests/ui/support/window_fixture.h"
#include "ui/startup.h"

using orbelin::test::PickEntry;
using orbelin::test::TypeInto;
using orbelin::test::TypeIntoSelector;
using orbelin::test::WindowFixture;

namespace {

constexpr int kEngine13BNt8992 = 6;
constexpr int kKilopascal = 1;

// Faces 118, 121, 119 at 5280 ft on a 13B N/T 89-92, shown in kPa: every result has four
// integer digits.
void CalculateFourDigitKilopascals(WindowFixture& form) {
  TypeInto(form.Field("Edit1"), "118");
  TypeInto(form.Field("Edit2"), "121");
  TypeInto(form.Field("Edit3"), "119");
  TypeIntoSelector(form.Selector("ComboBox2"), {"f"});
  TypeInto(form.Field("Edit9"), "5280");
  PickEntry(form.Selector("ComboBox1"), kEngine13BNt8992);
  PickEntry(form.Selector("ComboBox3"), kKilopascal);
}

// The field as drawn, against a field twice as wide with the same font, colours and text, which
// shows all of it from the start: up to just before the narrow field's right frame and margin,
// the two must look alike.
bool ShowsTextFromItsStart(QLineEdit& field) {
  QLineEdit reference(field.parentWidget());
  reference.setGeometry(QRect(field.pos(), QSize(field.width() * 2, field.height())));
  reference.setFont(field.font());
  reference.setPalette(field.palette());
  reference.setReadOnly(field.isReadOnly());
  reference.setText(field.text());
  reference.setCursorPosition(0);
  reference.show();
  const QRect compared(0, 0, field.width() - 6, field.height());
  return field.grab().toImage().copy(compared) == reference.grab().toImage().copy(compared);
}

}  // namespace

class WrittenTextVisibilityTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QCOMPARE(QLocale::system().decimalPoint(), QStringLiteral(","));
    orbelin::PrepareApplication(*qApp);
  }

  void fourDigitResultsShowTheirLeadingDigit() {
    WindowFixture form;
    QVERIFY(form.ready);
    CalculateFourDigitKilopascals(form);
    QCOMPARE(form.Results(), (QStringList{"1035,04", "1061,38", "1043,87"}));

    for (const char* name : {"Edit5", "Edit6", "Edit7"}) {
      QLineEdit* result = form.Field(name);
      // Inside its frame and margins (2 px each per side) the field has 8 px less.
      QVERIFY2(result->fontMetrics().horizontalAdvance(result->text()) > result->width() - 8,
               "the case no longer overflows its field");
      QVERIFY2(ShowsTextFromItsStart(*result), name);
    }
    QVERIFY(form.boxes.TakeBoxes().isEmpty());
  }

  // What the program writes starts at the first character; what the operator types leaves the
  // caret behind the typed text.
  void caretStartsWrittenTextsAndFollowsTypedOnes_data() {
    QTest::addColumn<QString>("typedField");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("writtenField");
    QTest::newRow("meters typed, feet written") << "Edit4"
                                                << "100000"
                                                << "Edit9";
    QTest::newRow("reading typed, result written") << "Edit1"
                                                   << "123456789"
                                                   << "Edit5";
  }

  void caretStartsWrittenTextsAndFollowsTypedOnes() {
    QFETCH(QString, typedField);
    QFETCH(QString, typed);
    QFETCH(QString, writtenField);
    WindowFixture form;
    QVERIFY(form.ready);
    QLineEdit* typedInto = form.Field(typedField.toLatin1().constData());
    QLineEdit* written = form.Field(writtenField.toLatin1().constData());

    TypeInto(typedInto, typed);
    QTest::mouseClick(form.CalculateButton(), Qt::LeftButton);

    QCOMPARE(typedInto->cursorPosition(), static_cast<int>(typed.size()));
    QCOMPARE(written->cursorPosition(), 0);
    QVERIFY(written->text().size() > 3);
    QVERIFY(form.boxes.TakeBoxes().isEmpty());
  }
};

ORBELIN_TEST_MAIN_IN_LOCALE(WrittenTextVisibilityTest, "de_DE.UTF-8")
#include "written_text_visibility_test.moc"
