// The error report's text and the two kinds of message box the window shows.
#include "message_boxes.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

#include "support/modal_box_watcher.h"

class MessageBoxesTest : public QObject {
  Q_OBJECT

 private slots:
  void errorReportAddsPeriodOnlyAfterCharactersAboveIt_data();
  void errorReportAddsPeriodOnlyAfterCharactersAboveIt();
  void errorReportIsModalStopBoxWithProgramTitle();
  void informationBoxHasNoIconAndIsCentredOnScreen();
};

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

QTEST_MAIN(MessageBoxesTest)
#include "message_boxes_test.moc"
