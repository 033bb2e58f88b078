// The window on light and dark desktop themes: under a dark palette every control's text stands
// out from its background by the WCAG 2 contrast ratio of at least 4.5:1; under the light
// default nothing changes colour but the fields' and the link's own fixed colours.
#include <QLabel>
#include <QPalette>
#include <algorithm>
#include <cmath>

#include "tests/ui/support/window_fixture.h"
#include "ui/startup.h"

using orbelin::test::TypeIntoSelector;
using orbelin::test::WindowFixture;

namespace {

// The relative luminance and contrast ratio as WCAG 2 defines them.
double Linear(double channel) {
  return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour) {
  return 0.2126 * Linear(colour.redF()) + 0.7152 * Linear(colour.greenF()) +
         0.0722 * Linear(colour.blueF());
}

double ContrastRatio(const QColor& one, const QColor& other) {
  const double lighter = std::max(Luminance(one), Luminance(other));
  const double darker = std::min(Luminance(one), Luminance(other));
  return (lighter + 0.05) / (darker + 0.05);
}

QPalette DarkPalette() {
  QPalette dark;
  dark.setColor(QPalette::Window, QColor(45, 45, 45));
  dark.setColor(QPalette::WindowText, QColor(238, 238, 236));
  dark.setColor(QPalette::Base, QColor(30, 30, 30));
  dark.setColor(QPalette::AlternateBase, QColor(53, 53, 53));
  dark.setColor(QPalette::Text, QColor(238, 238, 236));
  dark.setColor(QPalette::Button, QColor(53, 53, 53));
  dark.setColor(QPalette::ButtonText, QColor(238, 238, 236));
  dark.setColor(QPalette::Highlight, QColor(21, 83, 158));
  dark.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
  return dark;
}

// One control's text colour and the colour it is drawn on, as its palette gives them.
struct ColourPair {
  QString control;
  QColor text;
  QColor background;
};

ColourPair PairOf(const QWidget& control, const QPalette& palette) {
  if (qobject_cast<const QLabel*>(&control) != nullptr) {
    return {control.objectName(), palette.color(QPalette::WindowText),
            palette.color(QPalette::Window)};
  }
  if (qobject_cast<const QPushButton*>(&control) != nullptr) {
    return {control.objectName(), palette.color(QPalette::ButtonText),
            palette.color(QPalette::Button)};
  }
  return {control.objectName(), palette.color(QPalette::Text), palette.color(QPalette::Base)};
}

QList<ColourPair> ColourPairs(const QWidget& window) {
  QList<ColourPair> pairs;
  for (const QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    pairs.append(PairOf(*control, control->palette()));
  }
  return pairs;
}

// The fixed backgrounds of the window's form, by control.
QColor FixedBackground(const QString& control) {
  static const QHash<QString, QColor> fixed{
      {"Edit1", QColor(255, 255, 0)},   {"Edit2", QColor(255, 255, 0)},
      {"Edit3", QColor(255, 255, 0)},   {"Edit4", QColor(255, 255, 0)},
      {"Edit10", QColor(255, 255, 0)},  {"Edit5", QColor(0, 255, 255)},
      {"Edit6", QColor(0, 255, 255)},   {"Edit7", QColor(0, 255, 255)},
      {"Edit8", QColor(192, 220, 192)}, {"Edit9", QColor(192, 220, 192)}};
  return fixed.value(control);
}

}  // namespace

class ThemeContrastTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { orbelin::PrepareApplication(*qApp); }

  void cleanup() { QApplication::setPalette(QApplication::style()->standardPalette()); }

  void darkPaletteKeepsEveryControlReadable_data() {
    QTest::addColumn<QString>("altitudeUnit");
    QTest::newRow("meters") << "m";
    QTest::newRow("feet") << "f";
  }

  void darkPaletteKeepsEveryControlReadable() {
    QFETCH(QString, altitudeUnit);
    QApplication::setPalette(DarkPalette());
    WindowFixture form;
    QVERIFY(form.ready);
    TypeIntoSelector(form.Selector("ComboBox2"), {altitudeUnit});

    QStringList unreadable;
    for (const ColourPair& pair : ColourPairs(form.window)) {
      const double contrast = ContrastRatio(pair.text, pair.background);
      if (contrast < 4.5) {
        unreadable.append(QStringLiteral("%1: %2 on %3, %4:1")
                              .arg(pair.control, pair.text.name(), pair.background.name())
                              .arg(contrast, 0, 'f', 2));
      }
    }
    QCOMPARE(unreadable, QStringList());
  }

  // Light theme: the theme's colours everywhere but the form's own fixed backgrounds and the
  // link's blue.
  void lightThemeKeepsTheFormColours() {
    WindowFixture form;
    QVERIFY(form.ready);
    const QPalette theme = QApplication::palette();
    for (const QWidget* control : form.window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      const ColourPair shown = PairOf(*control, control->palette());
      ColourPair expected = PairOf(*control, theme);
      if (FixedBackground(shown.control).isValid())
        expected.background = FixedBackground(shown.control);
      if (shown.control == QStringLiteral("Label13")) expected.text = QColor(0, 0, 255);
      QCOMPARE(shown.text, expected.text);
      QCOMPARE(shown.background, expected.background);
      QVERIFY(!control->autoFillBackground());
    }
  }
};

ORBELIN_TEST_MAIN_IN_LOCALE(ThemeContrastTest, "C.UTF-8")
#include "theme_contrast_test.moc"
