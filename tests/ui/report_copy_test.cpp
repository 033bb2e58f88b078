// The test report on the clipboard: Ctrl+Shift+C wherever the keyboard is in the window, and
// "Copy test report" in the result fields' context menus, put there the core's report of the
// test the fields and selectors hold; Ctrl+C in a field still copies the field's selection.
#include <QClipboard>
#include <QLocale>
#include <QMenu>
#include <QWindow>
#include <memory>
#include <optional>
#include <string>

#include "core/calculation/calculation.h"
#include "core/report/plain_report.h"
#include "core/tables/engine_models.h"
#include "core/verdict/verdict.h"
#include "tests/ui/support/typed_keys.h"
#include "tests/ui/support/window_fixture.h"
#include "ui/startup.h"

using orbelin::test::PickEntry;
using orbelin::test::TypeInto;
using orbelin::test::WindowFixture;

namespace {

namespace core = orbelin::core;

const QString kCopyReport = QStringLiteral("Copy test report");
// Put on the clipboard before each copy, so that a copy that does nothing is seen.
const QString kClipboardBefore = QStringLiteral("clipboard before the copy");

int EngineRow(const QString& label) {
  for (std::size_t row = 0; row < core::EngineModels.size(); ++row) {
    if (label == QString::fromUtf8(core::EngineModels[row].Label)) return static_cast<int>(row);
  }
  return -1;
}

// A test as the operator sets it up. The altitude is typed into the meters field; with feet
// set, the selector is then switched to feet and the feet, when given, typed into their field.
struct SetUp {
  QStringList readings;
  QString rpm;
  QString meters;
  std::optional<QString> feet;
  int engine = -1;
  int unit = 0;
};

// Picks and clicks leave the offscreen window inactive, where a desktop gives the activation
// back; a window shortcut only answers in the active window.
bool ActivateAgain(QWidget& window) {
  window.activateWindow();
  return QTest::qWaitForWindowActive(&window);
}

void Enter(WindowFixture& form, const SetUp& test) {
  for (int face = 0; face < 3; ++face) {
    TypeInto(form.Field(qPrintable(QStringLiteral("Edit%1").arg(face + 1))), test.readings[face]);
  }
  TypeInto(form.Field("Edit10"), test.rpm);
  TypeInto(form.Field("Edit4"), test.meters);
  if (test.feet) {
    PickEntry(form.Selector("ComboBox2"), 1);
    if (!test.feet->isEmpty()) TypeInto(form.Field("Edit9"), *test.feet);
  }
  PickEntry(form.Selector("ComboBox3"), test.unit);
  PickEntry(form.Selector("ComboBox1"), test.engine);
  QTest::mouseClick(form.CalculateButton(), Qt::LeftButton);
}

// The core's report for the same texts and rows, with the window's decimal separator.
QString ExpectedReport(const QStringList& readings, const QString& rpm, const QString& altitude,
                       bool inFeet, int engine, int unit) {
  const std::string texts[] = {readings[0].toStdString(), readings[1].toStdString(),
                               readings[2].toStdString(), rpm.toStdString(),
                               altitude.toStdString()};
  core::CalculationInputs inputs;
  inputs.readings = {texts[0], texts[1], texts[2]};
  inputs.rpm = texts[3];
  inputs.altitude = texts[4];
  inputs.altitudeUnit = inFeet ? core::AltitudeUnit::Feet : core::AltitudeUnit::Meters;
  inputs.engine = engine;
  inputs.pressureUnit = unit;
  inputs.separator = ',';
  const core::CalculationOutcome outcome = core::Calculate(inputs);
  const core::Verdict verdict =
      outcome.Failed() ? core::Verdict{} : core::Judge(outcome.state, engine, unit, ',');
  return QString::fromStdString(core::PlainReport(inputs, outcome, verdict));
}

// Gives the keyboard to the control as a click does; a selector's text part hands it on.
QWidget* ClickFocusInto(WindowFixture& form, const QString& name) {
  QWidget* control = form.window.findChild<QWidget*>(name);
  auto* selector = qobject_cast<QComboBox*>(control);
  QTest::mouseClick(selector != nullptr ? selector->lineEdit() : control, Qt::LeftButton);
  return QApplication::focusWidget();
}

void PressCopyReport(QWidget* focused) {
  QApplication::clipboard()->setText(kClipboardBefore);
  QTest::keyClick(focused, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
}

// A right click on the field as the window system delivers it: the press reaches the window,
// which sends the field its context menu request.
QMenu* RightClickMenu(QLineEdit* field) {
  QWindow* window = field->window()->windowHandle();
  const QPoint inside = field->rect().center();
  QTest::mouseClick(window, Qt::RightButton, {}, window->mapFromGlobal(field->mapToGlobal(inside)));
  return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

QString EntryName(const QAction& action) {
  return action.text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
}

QStringList EntryNames(const QMenu& menu) {
  QStringList names;
  for (const QAction* action : menu.actions()) {
    if (!action->isSeparator()) names.append(EntryName(*action));
  }
  return names;
}

}  // namespace

class ReportCopyTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanup();
  void reportKeysCopyTheCalculatedTestWhereverTheKeyboardIs_data();
  void reportKeysCopyTheCalculatedTestWhereverTheKeyboardIs();
  void reportFollowsFieldsEditedAfterCalculate_data();
  void reportFollowsFieldsEditedAfterCalculate();
  void ctrlCCopiesOnlyTheFieldsSelection_data();
  void ctrlCCopiesOnlyTheFieldsSelection();
  void resultFieldMenuIsTheStandardOneWithTheReportEntry_data();
  void resultFieldMenuIsTheStandardOneWithTheReportEntry();
};

void ReportCopyTest::initTestCase() {
  QCOMPARE(QLocale::system().decimalPoint(), QStringLiteral(","));
  orbelin::PrepareApplication(*qApp);
  QApplication::clipboard()->setText(QStringLiteral("offscreen clipboard"));
  QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("offscreen clipboard"));
}

// A test that failed half-way may leave a menu open.
void ReportCopyTest::cleanup() {
  while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
}

void ReportCopyTest::reportKeysCopyTheCalculatedTestWhereverTheKeyboardIs_data() {
  QTest::addColumn<QStringList>("readings");
  QTest::addColumn<QString>("rpm");
  QTest::addColumn<QString>("meters");
  QTest::addColumn<QString>("feet");  // null: altitude in meters
  QTest::addColumn<QString>("engine");
  QTest::addColumn<int>("unit");
  QTest::addColumn<QString>("focused");
  QTest::addColumn<QString>("altitude");  // as the report gives it
  QTest::addColumn<bool>("inFeet");       // the report's altitude
  const bool meters = false;
  const bool feet = true;

  QTest::newRow("Renesis in kPa, keys in a reading")
      << QStringList{"118", "121", "119"} << "250"
      << "300" << QString() << "13B Ren 04-on" << 1 << "Edit1"
      << "300" << meters;
  QTest::newRow("Renesis in PSI, failing face, keys in the speed field")
      << QStringList{"95,5", "78", "99,2"} << "280"
      << "120" << QString() << "13B Ren 04-on" << 0 << "Edit10"
      << "120" << meters;
  QTest::newRow("Renesis in bar, feet typed, keys in a result field")
      << QStringList{"130", "128,5", "131"} << "250"
      << "300"
      << "1500"
      << "13B Ren 04-on" << 2 << "Edit6"
      << "1500" << feet;
  QTest::newRow("13B N/T in Kg/cm2, keys in the engine selector")
      << QStringList{"101", "97,4", "103"} << "260"
      << "50" << QString() << "13B N/T 89-92" << 3 << "ComboBox1"
      << "50" << meters;
  QTest::newRow("no published limit, keys on CALCULATE")
      << QStringList{"110", "112", "109"} << "240"
      << "800" << QString() << "13B 74-78" << 1 << "BitBtn1"
      << "800" << meters;
  // The feet field still holds the conversion of 300,7 m, which gives back 301 m: the window
  // calculates with the meters field, and so does the report.
  QTest::newRow("switched to feet with nothing typed, keys in the feet field")
      << QStringList{"118", "121", "119"} << "250"
      << "300,7"
      << ""
      << "13B Ren 04-on" << 1 << "Edit9"
      << "300,7" << meters;
}

void ReportCopyTest::reportKeysCopyTheCalculatedTestWhereverTheKeyboardIs() {
  QFETCH(QStringList, readings);
  QFETCH(QString, rpm);
  QFETCH(QString, meters);
  QFETCH(QString, feet);
  QFETCH(QString, engine);
  QFETCH(int, unit);
  QFETCH(QString, focused);
  QFETCH(QString, altitude);
  QFETCH(bool, inFeet);
  const int engineRow = EngineRow(engine);
  QVERIFY(engineRow >= 0);

  WindowFixture form;
  QVERIFY(form.ready);
  Enter(form, {readings, rpm, meters, feet.isNull() ? std::nullopt : std::optional<QString>(feet),
               engineRow, unit});
  QVERIFY(ActivateAgain(form.window));
  QVERIFY(form.boxes.TakeBoxes().isEmpty());
  QWidget* target = ClickFocusInto(form, focused);
  QVERIFY(target != nullptr);
  const QStringList before = orbelin::test::WindowSnapshot(form.window);

  PressCopyReport(target);

  const QString report = QApplication::clipboard()->text();
  QCOMPARE(report, ExpectedReport(readings, rpm, altitude, inFeet, engineRow, unit));
  // Just calculated: the report's results are the result fields' texts.
  const QString corrected = QString::fromUtf8(core::PressureUnits[std::size_t(unit)].Label);
  QVERIFY2(report.contains(QStringLiteral("Corrected (%1): ").arg(corrected) +
                           form.Results().join(QStringLiteral(" / ")) + "\n"),
           qPrintable(report));
  QVERIFY(report.contains(QStringLiteral("\nVerdict: ")));
  QVERIFY(report.contains(QStringLiteral("\nEngine: ") + engine + " ("));
  QVERIFY(report.contains(QStringLiteral("\nAltitude: ") + altitude + (inFeet ? " ft\n" : " m\n")));
  // The keys typed nothing and picked nothing.
  QCOMPARE(orbelin::test::WindowSnapshot(form.window), before);
  QCOMPARE(QApplication::focusWidget(), target);
  QVERIFY(form.boxes.TakeBoxes().isEmpty());
}

// The report is calculated from the fields as they are now: a field edited after CALCULATE is
// reported as typed, with what it gives, while the result fields still show the last results.
void ReportCopyTest::reportFollowsFieldsEditedAfterCalculate_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QStringList>("readings");
  QTest::addColumn<QString>("rpm");
  QTest::addColumn<QString>("shownInReport");

  QTest::newRow("new reading") << "Edit2"
                               << "90" << QStringList{"118", "90", "119"} << "250"
                               << "Verdict: fail: ";
  QTest::newRow("new speed") << "Edit10"
                             << "300" << QStringList{"118", "121", "119"} << "300"
                             << "Verdict: ";
  QTest::newRow("unreadable reading")
      << "Edit3"
      << "11x9" << QStringList{"118", "121", "11x9"} << "250"
      << "Not calculated: '11x9' is not a valid floating point value.\n";
}

void ReportCopyTest::reportFollowsFieldsEditedAfterCalculate() {
  QFETCH(QString, field);
  QFETCH(QString, typed);
  QFETCH(QStringList, readings);
  QFETCH(QString, rpm);
  QFETCH(QString, shownInReport);
  const int renesis = EngineRow("13B Ren 04-on");

  WindowFixture form;
  QVERIFY(form.ready);
  Enter(form, {{"118", "121", "119"}, "250", "300", std::nullopt, renesis, 1});
  QVERIFY(ActivateAgain(form.window));
  const QStringList calculated = form.Results();
  TypeInto(form.Field(qPrintable(field)), typed);
  QCOMPARE(form.Results(), calculated);

  PressCopyReport(QApplication::focusWidget());

  const QString report = QApplication::clipboard()->text();
  QCOMPARE(report, ExpectedReport(readings, rpm, "300", false, renesis, 1));
  QVERIFY2(report.contains(shownInReport), qPrintable(report));
  QVERIFY(!report.contains(calculated.join(QStringLiteral(" / "))));
  QCOMPARE(form.Field(qPrintable(field))->text(), typed);
  QVERIFY(form.boxes.TakeBoxes().isEmpty());
}

void ReportCopyTest::ctrlCCopiesOnlyTheFieldsSelection_data() {
  QTest::addColumn<QString>("field");
  QTest::newRow("reading") << "Edit1";
  QTest::newRow("result") << "Edit5";
}

void ReportCopyTest::ctrlCCopiesOnlyTheFieldsSelection() {
  QFETCH(QString, field);

  WindowFixture form;
  QVERIFY(form.ready);
  Enter(form, {{"118,5", "121", "119"}, "250", "300", std::nullopt, EngineRow("13B Ren 04-on"), 1});
  QVERIFY(ActivateAgain(form.window));
  QLineEdit* copied = form.Field(qPrintable(field));
  // The first character left out, the next three selected from the keyboard.
  QTest::mouseClick(copied, Qt::LeftButton);
  QTest::keyClick(copied, Qt::Key_Home);
  QTest::keyClick(copied, Qt::Key_Right);
  for (int character = 0; character < 3; ++character) {
    QTest::keyClick(copied, Qt::Key_Right, Qt::ShiftModifier);
  }
  const QString selected = copied->text().mid(1, 3);
  QCOMPARE(selected.size(), 3);
  QCOMPARE(copied->selectedText(), selected);
  QApplication::clipboard()->setText(kClipboardBefore);

  orbelin::test::TypeControlLetter(copied, Qt::Key_C);

  QCOMPARE(QApplication::clipboard()->text(), selected);
  QVERIFY(form.boxes.TakeBoxes().isEmpty());
}

void ReportCopyTest::resultFieldMenuIsTheStandardOneWithTheReportEntry_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<int>("unit");
  QTest::newRow("first result, kPa") << "Edit5" << 1;
  QTest::newRow("second result, PSI") << "Edit6" << 0;
  QTest::newRow("third result, Kg/cm2") << "Edit7" << 3;
}

void ReportCopyTest::resultFieldMenuIsTheStandardOneWithTheReportEntry() {
  QFETCH(QString, field);
  QFETCH(int, unit);
  const int renesis = EngineRow("13B Ren 04-on");
  const QStringList readings{"104", "99,5", "101"};

  WindowFixture form;
  QVERIFY(form.ready);
  Enter(form, {readings, "270", "300", "2000", renesis, unit});
  QVERIFY(ActivateAgain(form.window));
  QLineEdit* result = form.Field(qPrintable(field));
  const std::unique_ptr<QMenu> standard(result->createStandardContextMenu());
  QApplication::clipboard()->setText(kClipboardBefore);

  QMenu* menu = RightClickMenu(result);
  QVERIFY(menu != nullptr);
  QVERIFY(QTest::qWaitForWindowExposed(menu));
  QCOMPARE(EntryNames(*menu), EntryNames(*standard) << kCopyReport);
  QAction* entry = menu->actions().constLast();
  QVERIFY(entry->isEnabled());
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());

  QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
  const QString report = QApplication::clipboard()->text();
  QCOMPARE(report, ExpectedReport(readings, "270", "2000", true, renesis, unit));
  QVERIFY(report.contains(form.Results().join(QStringLiteral(" / ")) + "\n"));
  QVERIFY(report.contains(QStringLiteral("\nVerdict: ")));
  QVERIFY(form.boxes.TakeBoxes().isEmpty());
}

ORBELIN_TEST_MAIN_IN_LOCALE(ReportCopyTest, "de_DE.UTF-8")
#include "report_copy_test.moc"
