// The face the window is drawn with, measured: every control draws with the face the program
// carries, labels take the sizes the window was laid out for (Windows line metrics), the engine
// list's rows hold a full line, and bold text has a visibly heavier stroke than regular text.
#include <QAbstractItemView>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QPainter>

#include "tests/ui/support/window_fixture.h"
#include "ui/startup.h"

using orbelin::test::WindowFixture;

namespace {

// The mean length of the horizontal runs of ink in the text drawn black on white: the width of
// its vertical strokes.
double StrokeWidth(const QFont& font, const QString& text) {
  const QFontMetrics metrics(font);
  QImage image(metrics.horizontalAdvance(text) + 8, metrics.height() + 8, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(4, 4 + metrics.ascent(), text);
  painter.end();
  int inkPixels = 0;
  int runs = 0;
  for (int y = 0; y < image.height(); ++y) {
    bool inInk = false;
    for (int x = 0; x < image.width(); ++x) {
      const bool ink = qGray(image.pixel(x, y)) < 128;
      inkPixels += ink ? 1 : 0;
      runs += ink && !inInk ? 1 : 0;
      inInk = ink;
    }
  }
  return runs == 0 ? 0.0 : double(inkPixels) / runs;
}

}  // namespace

class WindowFaceTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { orbelin::PrepareApplication(*qApp); }

  void everyControlDrawsWithTheCarriedFace() {
    WindowFixture form;
    QVERIFY(form.ready);
    for (const QWidget* control : form.window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      QCOMPARE(QFontInfo(control->font()).family(), QStringLiteral("Orbelin Face"));
    }
  }

  // The labels as the window was laid out: left, top, width, height, within a pixel.
  void labelsHaveTheirDesignedSizes_data() {
    QTest::addColumn<QRect>("designed");
    QTest::newRow("Label1") << QRect(45, 2, 10, 18);
    QTest::newRow("Label2") << QRect(134, 2, 10, 18);
    QTest::newRow("Label3") << QRect(226, 2, 10, 18);
    QTest::newRow("Label4") << QRect(23, 88, 54, 18);
    QTest::newRow("Label5") << QRect(23, 131, 57, 18);
    QTest::newRow("Label6") << QRect(23, 166, 131, 22);
    QTest::newRow("Label7") << QRect(93, 112, 39, 16);
    QTest::newRow("Label8") << QRect(181, 112, 25, 16);
    QTest::newRow("Label9") << QRect(45, 190, 10, 18);
    QTest::newRow("Label10") << QRect(134, 190, 10, 18);
    QTest::newRow("Label11") << QRect(226, 190, 10, 18);
    QTest::newRow("Label12") << QRect(23, 54, 45, 18);
    QTest::newRow("Label13") << QRect(134, 287, 130, 12);
    QTest::newRow("Label14") << QRect(191, 240, 45, 16);
  }

  void labelsHaveTheirDesignedSizes() {
    QFETCH(QRect, designed);
    WindowFixture form;
    QVERIFY(form.ready);
    const QRect shown = form.window.findChild<QLabel*>(QTest::currentDataTag())->geometry();
    const QString size = QStringLiteral("%1 x %2").arg(shown.width()).arg(shown.height());
    QCOMPARE(shown.topLeft(), designed.topLeft());
    QVERIFY2(qAbs(shown.height() - designed.height()) <= 1, qPrintable(size));
    QEXPECT_FAIL("Label5",
                 "The carried face's letters are wider here than the Windows face's: "
                 "\"Altitude :\" takes 61 px, not 57",
                 Continue);
    QVERIFY2(qAbs(shown.width() - designed.width()) <= 1, qPrintable(size));
  }

  // Each entry of the open engine list is at least a full line of its font high, so that the
  // descenders of one row do not touch the next.
  void engineListRowsHoldAFullLine() {
    WindowFixture form;
    QVERIFY(form.ready);
    QComboBox* engines = form.Selector("ComboBox1");
    engines->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(engines, Qt::Key_F4);
    QAbstractItemView* list = engines->view();
    QVERIFY(QTest::qWaitForWindowExposed(list->window()));
    const int rowHeight = list->visualRect(engines->model()->index(0, 0)).height();
    const int lineHeight = QFontMetrics(list->font()).height();
    QVERIFY2(rowHeight >= lineHeight && lineHeight >= 16,
             qPrintable(QStringLiteral("rows %1 px, line %2 px").arg(rowHeight).arg(lineHeight)));
    QTest::keyClick(list, Qt::Key_Escape);
  }

  // Bold at the window's two bold sizes: the stroke at least a third wider than regular.
  void boldIsVisiblyHeavier_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    QTest::newRow("CALCULATE, 15 px") << "BitBtn1"
                                      << "CALCULATE";
    QTest::newRow("engine, 13 px") << "ComboBox1"
                                   << "13B N/T 89-92";
  }

  void boldIsVisiblyHeavier() {
    QFETCH(QString, control);
    QFETCH(QString, text);
    WindowFixture form;
    QVERIFY(form.ready);
    QFont bold = form.window.findChild<QWidget*>(control)->font();
    QVERIFY(bold.bold());
    QFont regular = bold;
    regular.setBold(false);
    const double boldStroke = StrokeWidth(bold, text);
    const double regularStroke = StrokeWidth(regular, text);
    QVERIFY2(
        boldStroke >= regularStroke * 4 / 3,
        qPrintable(QStringLiteral("bold %1 px, regular %2 px").arg(boldStroke).arg(regularStroke)));
  }
};

ORBELIN_TEST_MAIN_IN_LOCALE(WindowFaceTest, "C.UTF-8")
#include "window_face_test.moc"
