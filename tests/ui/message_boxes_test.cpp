// The error report's text and the two kinds of message box the window shows.
#include "ui/message_boxes.h"

#include <QApplication>
#include <QProxyStyle>
#include <QScreen>
#include <QTest>

#include "tests/ui/support/modal_box_watcher.h"

// The desktop styles of GNOME and KDE put icons on dialog buttons; so does this one.
class ButtonIconsStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

class MessageBoxesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QApplication::setStyle(new ButtonIconsStyle); }
  void errorReportAddsPeriodOnlyAfterCharactersAboveIt_data();
  void errorReportAddsPeriodOnlyAfterCharactersAboveIt();
  void errorReportIsModalStopBoxWithProgramTitle();
  void informationBoxHasNoIconAndIsCentredOnScreen();
  void boxesKeepRoomForTheCaptionAndNoButtonIcons_data();
  void boxesKeepRoomForTheCaptionAndNoButtonIcons();
  void longErrorTextIsBrokenIntoLinesWithinTheScreen_data();
  void longErrorTextIsBrokenIntoLinesWithinTheScreen();
};

namespace {

void ShowBox(const QString& kind, const QString& text) {
  if (kind == QStringLiteral("error report")) {
    orbelin::ShowErrorReport(nullptr, text);
  } else {
    orbelin::ShowInformationBox(nullptr, text);
  }
}

}  // namespace

void MessageBoxesTest::errorReportAddsPeriodOnlyAfterCharactersAboveIt_data() {
  QTest::addColumn<QString>("message");
  QTest::addColumn<QString>("shown");
  QTest::newRow("letter") << "'' is not a valid floating point value"
                          << "'' is not a valid floating point value.";
  QTest::newRow("period") << "Stopped."
                          << "Stopped.";
  QTest::newRow("closing parenthesis") << "Stopped (twice)"
                                       << "Stopped (twice)";
  QTest::newRow("blank") << "Stopped "
                         << "Stopped ";
  QTest::newRow("comma, below the period") << "Stopped,"
                                           << "Stopped,";
  QTest::newRow("slash, above the period") << "km/h"
                                           << "km/h.";
  QTest::newRow("digit") << "Error 7"
                         << "Error 7.";
  QTest::newRow("apostrophe") << "'x'"
                              << "'x'";
  QTest::newRow("non-ASCII letter")
      << QString::fromUtf8("Dr\u00fcck") << QString::fromUtf8("Dr\u00fcck.");
  QTest::newRow("empty") << ""
                         << "";
}

void MessageBoxesTest::errorReportAddsPeriodOnlyAfterCharactersAboveIt() {
  QFETCH(QString, message);
  QFETCH(QString, shown);
  QCOMPARE(orbelin::ErrorReportText(message), shown);
}

void MessageBoxesTest::errorReportIsModalStopBoxWithProgramTitle() {
  orbelin::test::ModalBoxWatcher watcher;
  orbelin::ShowErrorReport(nullptr, "<b>'x' is not a valid floating point value</b>");
  const auto boxes = watcher.TakeBoxes();
  QCOMPARE(boxes.size(), 1);
  QCOMPARE(boxes.first().caption, QStringLiteral("Trevalon"));
  QCOMPARE(boxes.first().icon, QMessageBox::Critical);
  // Shown as plain text, so the markup characters reach the operator as typed.
  QCOMPARE(boxes.first().text, QStringLiteral("<b>'x' is not a valid floating point value</b>."));
  QCOMPARE(boxes.first().textFormat, Qt::PlainText);
}

void MessageBoxesTest::informationBoxHasNoIconAndIsCentredOnScreen() {
  orbelin::test::ModalBoxWatcher watcher;
  orbelin::ShowInformationBox(nullptr, "Insert only number.");
  const auto boxes = watcher.TakeBoxes();
  QCOMPARE(boxes.size(), 1);
  QCOMPARE(boxes.first().caption, QStringLiteral("Trevalon"));
  QCOMPARE(boxes.first().icon, QMessageBox::NoIcon);
  QCOMPARE(boxes.first().text, QStringLiteral("Insert only number."));
  const QPoint screenCentre = QGuiApplication::primaryScreen()->geometry().center();
  QVERIFY2((boxes.first().frame.center() - screenCentre).manhattanLength() <= 2,
           qPrintable(QString("box at %1,%2 %3x%4")
                          .arg(boxes.first().frame.x())
                          .arg(boxes.first().frame.y())
                          .arg(boxes.first().frame.width())
                          .arg(boxes.first().frame.height())));
}

// Under xfwm4's default theme the caption "Trevalon" and the title bar's controls take about
// 200 px; a box sized to its short text alone was cut to "Tre...lon". No button carries an icon.
void MessageBoxesTest::boxesKeepRoomForTheCaptionAndNoButtonIcons_data() {
  QTest::addColumn<QString>("kind");
  QTest::newRow("information box") << "information box";
  QTest::newRow("error report") << "error report";
}

void MessageBoxesTest::boxesKeepRoomForTheCaptionAndNoButtonIcons() {
  QFETCH(QString, kind);
  orbelin::test::ModalBoxWatcher watcher;
  ShowBox(kind, "Insert only number.");
  const auto boxes = watcher.TakeBoxes();
  QCOMPARE(boxes.size(), 1);
  QVERIFY2(boxes.first().frame.width() >= 220,
           qPrintable(QString::number(boxes.first().frame.width())));
  QVERIFY(!boxes.first().buttonIcons);
}

// A text pasted into a face comes back quoted in the error report: however long, it is shown
// whole, in lines that fit the screen's available width.
void MessageBoxesTest::longErrorTextIsBrokenIntoLinesWithinTheScreen_data() {
  QTest::addColumn<QString>("pasted");
  QTest::newRow("3000 digits") << QString(3000, QLatin1Char('7'));
  QTest::newRow("3000 characters of words")
      << QStringLiteral("pressure reading ").repeated(177).left(3000);
}

void MessageBoxesTest::longErrorTextIsBrokenIntoLinesWithinTheScreen() {
  QFETCH(QString, pasted);
  const QString message = "'" + pasted + "' is not a valid floating point value";
  orbelin::test::ModalBoxWatcher watcher;
  orbelin::ShowErrorReport(nullptr, message);
  const auto boxes = watcher.TakeBoxes();
  QCOMPARE(boxes.size(), 1);
  const orbelin::test::ObservedBox& box = boxes.first();

  QCOMPARE(QString(box.text).remove(QLatin1Char('\n')), message + ".");
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  QVERIFY2(available.contains(box.frame),
           qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6, %7 lines")
                          .arg(box.frame.x())
                          .arg(box.frame.y())
                          .arg(box.frame.width())
                          .arg(box.frame.height())
                          .arg(available.width())
                          .arg(available.height())
                          .arg(box.text.count(QLatin1Char(0x0a)) + 1)));
  const QFontMetrics metrics(QApplication::font("QMessageBox"));
  const QStringList lines = box.text.split(QLatin1Char('\n'));
  QVERIFY(lines.size() > 1);
  for (const QString& line : lines) {
    QVERIFY(metrics.horizontalAdvance(line.trimmed()) <= box.textArea.width());
  }
  QVERIFY(box.textArea.height() >= lines.size() * metrics.lineSpacing());
}

QTEST_MAIN(MessageBoxesTest)
#include "message_boxes_test.moc"
