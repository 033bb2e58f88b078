// The meters/feet altitude pair of the window, typed with real keys where the operator's
// decimal separator is the comma.
#include <QLocale>
#include <QPalette>

#include "tests/ui/support/typed_keys.h"
#include "tests/ui/support/window_fixture.h"
#include "ui/startup.h"

using orbelin::test::PressKeys;
using orbelin::test::TypeIntoSelector;
using orbelin::test::WindowFixture;

namespace {

const QColor kYellow(255, 255, 0);
const QColor kMoneyGreen(192, 220, 192);
const QString kFeetMode = QStringLiteral("feet");

// Which altitude field the operator may type into, by read-only flags and colours.
QString ModeOf(WindowFixture& form) {
  QLineEdit* meters = form.Field("Edit4");
  QLineEdit* feet = form.Field("Edit9");
  const bool metersOpen = !meters->isReadOnly() && feet->isReadOnly() &&
                          meters->palette().color(QPalette::Base) == kYellow &&
                          feet->palette().color(QPalette::Base) == kMoneyGreen;
  const bool feetOpen = meters->isReadOnly() && !feet->isReadOnly() &&
                        meters->palette().color(QPalette::Base) == kMoneyGreen &&
                        feet->palette().color(QPalette::Base) == kYellow;
  if (metersOpen) return QStringLiteral("meters");
  if (feetOpen) return kFeetMode;
  return QStringLiteral("inconsistent");
}

// Replaces the whole text of the field from the keyboard: the typed text over a selection,
// or Backspace over it to empty the field.
void RetypeField(QLineEdit* field, const QString& typed) {
  PressKeys(field, {"Home", "Shift+End", typed.isEmpty() ? QStringLiteral("Backspace") : typed});
}

}  // namespace

class AltitudeEntryTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QCOMPARE(QLocale::system().decimalPoint(), QStringLiteral(","));
    orbelin::PrepareApplication(*qApp);
  }

  void typedAltitudeFillsTheOtherField_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("typed");  // empty: the field is emptied with Backspace
    QTest::addColumn<QString>("typedFieldShows");
    QTest::addColumn<QString>("otherFieldShows");
    QTest::addColumn<QStringList>("boxes");

    const QStringList none;
    QTest::newRow("300 m") << "meters"
                           << "300"
                           << "300"
                           << "984" << none;
    QTest::newRow("1 m") << "meters"
                         << "1"
                         << "1"
                         << "3" << none;
    QTest::newRow("0 m") << "meters"
                         << "0"
                         << "0"
                         << "" << none;
    QTest::newRow("meters emptied") << "meters"
                                    << ""
                                    << "50"
                                    << "164" << none;
    QTest::newRow("lone comma in meters") << "meters"
                                          << ","
                                          << ","
                                          << "" << none;
    QTest::newRow("100000 m, feet not cut") << "meters"
                                            << "100000"
                                            << "100000"
                                            << "328084" << none;
    QTest::newRow("984 ft") << "feet"
                            << "984"
                            << "984"
                            << "300" << none;
    QTest::newRow("5 ft") << "feet"
                          << "5"
                          << "5"
                          << "2" << none;
    QTest::newRow("feet emptied") << "feet"
                                  << ""
                                  << "150"
                                  << "46" << none;
    // Less than half a meter: "###" writes nothing, the meters field says 0 instead.
    QTest::newRow("1 ft") << "feet"
                          << "1"
                          << "1"
                          << "0" << none;
    QTest::newRow("0 ft") << "feet"
                          << "0"
                          << "0"
                          << "0" << none;
    // "3" gives 10 ft, "3," still parses, "3,," does not: the feet keep 10.
    QTest::newRow("two commas in meters")
        << "meters"
        << "3,,"
        << "3,,"
        << "10" << QStringList{"'3,,' is not a valid floating point value."};
  }

  void typedAltitudeFillsTheOtherField() {
    QFETCH(QString, mode);
    QFETCH(QString, typed);
    QFETCH(QString, typedFieldShows);
    QFETCH(QString, otherFieldShows);
    QFETCH(QStringList, boxes);

    WindowFixture form;
    QVERIFY(form.ready);
    if (mode == kFeetMode) TypeIntoSelector(form.Selector("ComboBox2"), {"f"});
    QCOMPARE(ModeOf(form), mode);
    QLineEdit* typedField = form.Field(mode == kFeetMode ? "Edit9" : "Edit4");
    QLineEdit* otherField = form.Field(mode == kFeetMode ? "Edit4" : "Edit9");

    RetypeField(typedField, typed);

    QCOMPARE(typedField->text(), typedFieldShows);
    QCOMPARE(otherField->text(), otherFieldShows);
    QCOMPARE(form.TakeBoxTexts(), boxes);
    QCOMPARE(form.Results(), (QStringList{"0.0", "0.0", "0.0"}));
  }

  // A site at sea level can be calculated in feet: the meters field holds 0, not nothing.
  void seaLevelInFeetCalculates() {
    WindowFixture form;
    QVERIFY(form.ready);
    TypeIntoSelector(form.Selector("ComboBox2"), {"f"});
    RetypeField(form.Field("Edit9"), "1");
    QCOMPARE(form.Field("Edit4")->text(), QStringLiteral("0"));

    QTest::mouseClick(form.CalculateButton(), Qt::LeftButton);

    QVERIFY(form.boxes.TakeBoxes().isEmpty());
    QCOMPARE(form.Results(), (QStringList{"5,08", "5,08", "5,08"}));
  }

  // An emptied field is refilled with its refill selected: the operator's next keys replace
  // it instead of being joined to it.
  void typingAfterTheRefillReplacesIt_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("otherFieldShows");
    QTest::newRow("meters") << "meters"
                            << "3937";
    QTest::newRow("feet") << "feet"
                          << "366";
  }

  void typingAfterTheRefillReplacesIt() {
    QFETCH(QString, mode);
    QFETCH(QString, otherFieldShows);
    WindowFixture form;
    QVERIFY(form.ready);
    if (mode == kFeetMode) TypeIntoSelector(form.Selector("ComboBox2"), {"f"});
    QLineEdit* typedField = form.Field(mode == kFeetMode ? "Edit9" : "Edit4");
    QLineEdit* otherField = form.Field(mode == kFeetMode ? "Edit4" : "Edit9");

    PressKeys(typedField, {"Home", "Shift+End", "Backspace", "1200"});

    QCOMPARE(typedField->text(), QStringLiteral("1200"));
    QCOMPARE(otherField->text(), otherFieldShows);
    QVERIFY(form.boxes.TakeBoxes().isEmpty());
  }

  // Index 0 is meters, any other index feet, no selection (-1) included; the texts stay.
  void unitSelectorSwitchesTheModeOnly_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("mode");
    QTest::newRow("f selects Feet") << QStringList{"f"} << "feet";
    QTest::newRow("m selects Meters") << QStringList{"m"} << "meters";
    QTest::newRow("f, then m") << QStringList{"f", "Home", "Shift+End", "m"} << "meters";
    QTest::newRow("no match leaves no entry") << QStringList{"mx"} << "feet";
    QTest::newRow("Backspace leaves no entry") << QStringList{"m", "Backspace"} << "feet";
  }

  void unitSelectorSwitchesTheModeOnly() {
    QFETCH(QStringList, keys);
    QFETCH(QString, mode);
    WindowFixture form;
    QVERIFY(form.ready);
    RetypeField(form.Field("Edit4"), "5");

    TypeIntoSelector(form.Selector("ComboBox2"), keys);

    QCOMPARE(ModeOf(form), mode);
    QCOMPARE(form.Field("Edit4")->text(), QStringLiteral("5"));
    QCOMPARE(form.Field("Edit9")->text(), QStringLiteral("16"));
    QCOMPARE(form.Results(), (QStringList{"0.0", "0.0", "0.0"}));
    QVERIFY(form.boxes.TakeBoxes().isEmpty());
  }

  // The feet field takes five typed characters, but the program's longer value stays whole
  // and typing into it stays refused until it is short enough.
  void feetFieldTakesFiveTypedCharacters() {
    WindowFixture form;
    QVERIFY(form.ready);
    RetypeField(form.Field("Edit4"), "100000");
    TypeIntoSelector(form.Selector("ComboBox2"), {"f"});
    QLineEdit* feet = form.Field("Edit9");
    QCOMPARE(feet->text(), QStringLiteral("328084"));

    PressKeys(feet, {"End", "1"});
    QCOMPARE(feet->text(), QStringLiteral("328084"));
    PressKeys(feet, {"Backspace", "Backspace", "1"});
    QCOMPARE(feet->text(), QStringLiteral("32801"));
    QCOMPARE(form.Field("Edit4")->text(), QStringLiteral("9998"));

    RetypeField(feet, "1234567");
    QCOMPARE(feet->text(), QStringLiteral("12345"));
    QCOMPARE(form.Field("Edit4")->text(), QStringLiteral("3763"));
    QVERIFY(form.boxes.TakeBoxes().isEmpty());
  }
};

ORBELIN_TEST_MAIN_IN_LOCALE(AltitudeEntryTest, "de_DE.UTF-8")
#include "altitude_entry_test.moc"
