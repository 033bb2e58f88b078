// The window as the operator finds it at start: layout, texts, colours, fonts, selectors, focus,
// caption, hints, and the keyboard path through it.
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <memory>

#include "tests/ui/support/modal_box_watcher.h"
#include "tests/ui/support/window_driver.h"
#include "ui/form1.h"
#include "ui/startup.h"

using orbelin::test::ModalBoxWatcher;

class WindowStartupTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { orbelin::PrepareApplication(*qApp); }
  void init();
  void cleanup();

  void controlHasDesignedPlaceAndFont_data();
  void controlHasDesignedPlaceAndFont();
  void autoSizedLabelsKeepTheirCornerAndShowAllText();
  void fieldsStartWithTheirTextsColoursAndLocks_data();
  void fieldsStartWithTheirTextsColoursAndLocks();
  void selectorsShowTheirFirstEntryWithNoneSelected_data();
  void selectorsShowTheirFirstEntryWithNoneSelected();
  void windowIsFixedWithCaptionAndNoMinimiseOrMaximise();
  void focusStartsInFirstReadingWithItsTextSelected();
  void tabVisitsTheControlsInDesignedOrderWithoutSelectingAnEntry();
  void returnInASelectorSelectsNoEntry();
  void hintsOnlyOnReadingsAndFirstTwoSelectors();
  void everyFieldAndSelectorHasAnAccessibleNameAndDescription();
  void calculateButtonShowsItsPictureRightOfTheCaption();
  void linkShowsTheAddressInBlueWithHandCursor();
  void linkClickOpensTheSiteAndChangesNoField();

 private:
  template <typename Control>
  Control* Find(const char* name) {
    return window_->findChild<Control*>(QString::fromLatin1(name));
  }

  std::unique_ptr<orbelin::TForm1> window_;
  std::unique_ptr<ModalBoxWatcher> boxes_;
};

// Records the addresses the desktop is asked to open, instead of opening them.
class UrlRecorder : public QObject {
  Q_OBJECT

 public:
  QList<QUrl> opened;

 public slots:
  void Open(const QUrl& url) { opened.append(url); }
};

void WindowStartupTest::init() {
  boxes_ = std::make_unique<ModalBoxWatcher>();
  window_ = std::make_unique<orbelin::TForm1>();
  window_->show();
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void WindowStartupTest::cleanup() {
  window_.reset();
  const auto unexpected = boxes_->TakeBoxes();
  for (const auto& box : unexpected) qWarning() << "unexpected box:" << box.text;
  QVERIFY(unexpected.isEmpty());
}

void WindowStartupTest::controlHasDesignedPlaceAndFont_data() {
  QTest::addColumn<QRect>("geometry");
  QTest::addColumn<int>("pixelSize");
  QTest::addColumn<bool>("bold");
  QTest::newRow("Label6") << QRect(23, 166, 131, 22) << 15 << false;
  QTest::newRow("Label13") << QRect(134, 287, 130, 12) << 11 << false;
  QTest::newRow("Edit1") << QRect(23, 20, 49, 22) << 15 << true;
  QTest::newRow("Edit2") << QRect(114, 20, 49, 22) << 15 << true;
  QTest::newRow("Edit3") << QRect(206, 20, 49, 22) << 15 << true;
  QTest::newRow("Edit4") << QRect(87, 128, 49, 22) << 15 << false;
  QTest::newRow("Edit5") << QRect(16, 208, 59, 22) << 15 << true;
  QTest::newRow("Edit6") << QRect(109, 208, 59, 22) << 15 << true;
  QTest::newRow("Edit7") << QRect(196, 208, 59, 22) << 15 << true;
  QTest::newRow("Edit8") << QRect(169, 162, 49, 22) << 15 << false;
  QTest::newRow("Edit9") << QRect(169, 128, 49, 22) << 15 << false;
  QTest::newRow("Edit10") << QRect(87, 85, 49, 22) << 15 << false;
  QTest::newRow("ComboBox1") << QRect(87, 53, 168, 24) << 13 << true;
  QTest::newRow("ComboBox2") << QRect(146, 84, 109, 24) << 13 << false;
  QTest::newRow("ComboBox3") << QRect(163, 257, 92, 24) << 13 << true;
  QTest::newRow("BitBtn1") << QRect(16, 244, 123, 37) << 15 << true;
}

void WindowStartupTest::controlHasDesignedPlaceAndFont() {
  QFETCH(QRect, geometry);
  QFETCH(int, pixelSize);
  QFETCH(bool, bold);
  const QWidget* control = Find<QWidget>(QTest::currentDataTag());
  QVERIFY(control != nullptr);
  if (qobject_cast<const QLabel*>(control) != nullptr) {
    // A fixed-size label may only grow down to a full line of its font.
    geometry.setHeight(std::max(geometry.height(), control->fontMetrics().height()));
  }
  QCOMPARE(control->geometry(), geometry);
  QCOMPARE(control->font().pixelSize(), pixelSize);
  QCOMPARE(control->font().bold(), bold);
  QCOMPARE(control->font().family(), window_->font().family());
}

void WindowStartupTest::autoSizedLabelsKeepTheirCornerAndShowAllText() {
  const struct {
    const char* name;
    QPoint corner;
    const char* text;
    int pixelSize;
    bool bold;
  } labels[] = {
      {"Label1", {45, 2}, "1", 15, true},
      {"Label2", {134, 2}, "2", 15, true},
      {"Label3", {226, 2}, "3", 15, true},
      {"Label4", {23, 88}, "RPM   : ", 15, false},
      {"Label5", {23, 131}, "Altitude :", 15, false},
      {"Label7", {93, 112}, "Meters", 13, false},
      {"Label8", {181, 112}, "Feet", 13, false},
      {"Label9", {45, 190}, "1", 15, true},
      {"Label10", {134, 190}, "2", 15, true},
      {"Label11", {226, 190}, "3", 15, true},
      {"Label12", {23, 54}, "CARS :", 15, false},
      {"Label14", {191, 240}, "RESULT", 13, false},
  };
  for (const auto& expected : labels) {
    const QLabel* label = Find<QLabel>(expected.name);
    QCOMPARE(label->text(), QString::fromLatin1(expected.text));
    QCOMPARE(label->pos(), expected.corner);
    QCOMPARE(label->font().pixelSize(), expected.pixelSize);
    QCOMPARE(label->font().bold(), expected.bold);
    QVERIFY2(label->width() >= label->fontMetrics().horizontalAdvance(label->text()),
             expected.name);
  }
  QCOMPARE(Find<QLabel>("Label6")->text(), QStringLiteral("Compression ratio :"));
  QVERIFY(Find<QLabel>("Label6")->wordWrap());
}

void WindowStartupTest::fieldsStartWithTheirTextsColoursAndLocks_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QColor>("background");
  QTest::addColumn<bool>("readOnly");
  const QColor yellow(255, 255, 0), moneyGreen(192, 220, 192), aqua(0, 255, 255);
  QTest::newRow("Edit1") << "5,0" << yellow << false;
  QTest::newRow("Edit2") << "5,0" << yellow << false;
  QTest::newRow("Edit3") << "5,0" << yellow << false;
  QTest::newRow("Edit4") << "300" << yellow << false;
  QTest::newRow("Edit5") << "0.0" << aqua << true;
  QTest::newRow("Edit6") << "0.0" << aqua << true;
  QTest::newRow("Edit7") << "0.0" << aqua << true;
  QTest::newRow("Edit8") << "9,4" << moneyGreen << true;
  QTest::newRow("Edit9") << "984" << moneyGreen << true;
  QTest::newRow("Edit10") << "250" << yellow << false;
}

void WindowStartupTest::fieldsStartWithTheirTextsColoursAndLocks() {
  QFETCH(QString, text);
  QFETCH(QColor, background);
  QFETCH(bool, readOnly);
  const QLineEdit* field = Find<QLineEdit>(QTest::currentDataTag());
  QCOMPARE(field->text(), text);
  QCOMPARE(field->isReadOnly(), readOnly);
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    QCOMPARE(field->palette().color(group, QPalette::Base), background);
  }
}

void WindowStartupTest::selectorsShowTheirFirstEntryWithNoneSelected_data() {
  QTest::addColumn<QStringList>("entries");
  QTest::newRow("ComboBox1") << QStringList{
      "12A 76-82",       "12A 83-85",     "13B 74-78",       "13B 84-85",     "13B N/T 86-88",
      "13B Turbo 86-88", "13B N/T 89-92", "13B Turbo 89-92", "13B T/T 93-95", "13B Ren 04-on"};
  QTest::newRow("ComboBox2") << QStringList{"Meters", "Feet"};
  QTest::newRow("ComboBox3") << QStringList{"PSI", "kPa", "Bar", "Kg/cm2"};
}

void WindowStartupTest::selectorsShowTheirFirstEntryWithNoneSelected() {
  QFETCH(QStringList, entries);
  const QComboBox* selector = Find<QComboBox>(QTest::currentDataTag());
  QStringList shown;
  for (int row = 0; row < selector->count(); ++row) shown.append(selector->itemText(row));
  QCOMPARE(shown, entries);
  QCOMPARE(selector->currentIndex(), -1);
  QCOMPARE(selector->currentText(), entries.first());
  QVERIFY(selector->isEditable());
  QCOMPARE(selector->insertPolicy(), QComboBox::NoInsert);
  QCOMPARE(selector->maxVisibleItems(), 8);
  QVERIFY(selector->completer() == nullptr);
}

void WindowStartupTest::windowIsFixedWithCaptionAndNoMinimiseOrMaximise() {
  QCOMPARE(window_->windowTitle(), QStringLiteral("Orbelin (PSI)"));
  QCOMPARE(window_->size(), QSize(277, 310));
  QCOMPARE(window_->minimumSize(), QSize(277, 310));
  QCOMPARE(window_->maximumSize(), QSize(277, 310));
  const Qt::WindowFlags flags = window_->windowFlags();
  QVERIFY(flags.testFlag(Qt::WindowTitleHint));
  QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
  QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
  QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
  QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
  QCOMPARE(window_->pos(), QPoint(32, 162));
  QVERIFY(QApplication::applicationDisplayName() == QApplication::applicationName());
}

void WindowStartupTest::focusStartsInFirstReadingWithItsTextSelected() {
  const QLineEdit* first = Find<QLineEdit>("Edit1");
  QCOMPARE(QApplication::focusWidget(), first);
  QCOMPARE(first->selectedText(), QStringLiteral("5,0"));
}

void WindowStartupTest::tabVisitsTheControlsInDesignedOrderWithoutSelectingAnEntry() {
  const QStringList designedOrder{"Edit2",     "Edit3",   "Edit4",     "Edit5",  "Edit7",
                                  "Edit8",     "Edit9",   "ComboBox1", "Edit10", "Edit6",
                                  "ComboBox2", "BitBtn1", "ComboBox3", "Edit1"};
  QStringList visited;
  for (int press = 0; press < designedOrder.size(); ++press) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    const QWidget* focused = QApplication::focusWidget();
    QVERIFY2(focused != nullptr, "the focus left the window");
    visited.append(focused->objectName());
  }
  QCOMPARE(visited, designedOrder);
  // A field reached from the keyboard has its whole text selected.
  QCOMPARE(Find<QLineEdit>("Edit1")->selectedText(), QStringLiteral("5,0"));
  // Leaving a selector does not select the entry matching its text.
  for (const char* name : {"ComboBox1", "ComboBox2", "ComboBox3"}) {
    QCOMPARE(Find<QComboBox>(name)->currentIndex(), -1);
  }
  QCOMPARE(Find<QLineEdit>("Edit5")->text(), QStringLiteral("0.0"));
}

void WindowStartupTest::returnInASelectorSelectsNoEntry() {
  const struct {
    const char* name;
    int entries;
  } selectors[] = {{"ComboBox1", 10}, {"ComboBox2", 2}, {"ComboBox3", 4}};
  for (const auto& expected : selectors) {
    QComboBox* selector = Find<QComboBox>(expected.name);
    QTest::mouseClick(selector->lineEdit(), Qt::LeftButton);
    QTest::keyClick(selector->lineEdit(), Qt::Key_Return);
    QCOMPARE(selector->currentIndex(), -1);
    QCOMPARE(selector->count(), expected.entries);  // nothing added either
  }
  QCOMPARE(Find<QLineEdit>("Edit8")->text(), QStringLiteral("9,4"));
  QCOMPARE(Find<QLineEdit>("Edit5")->text(), QStringLiteral("0.0"));
}

void WindowStartupTest::hintsOnlyOnReadingsAndFirstTwoSelectors() {
  const QStringList hinted{"Edit1", "Edit2", "Edit3", "ComboBox1", "ComboBox2"};
  for (const QWidget* control : window_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (hinted.contains(control->objectName())) {
      QVERIFY(!control->toolTip().isEmpty());
      QCOMPARE(control->toolTipDuration(), 2500);
    } else {
      QVERIFY2(control->toolTip().isEmpty(), qPrintable(control->objectName()));
    }
  }
  QCOMPARE(Find<QWidget>("Edit2")->toolTip(), QStringLiteral("Insert PSI"));
  QCOMPARE(Find<QWidget>("ComboBox1")->toolTip(), QStringLiteral("Select car"));
  QCOMPARE(Find<QWidget>("ComboBox2")->toolTip(), QStringLiteral("Select meters or feet"));
  QCOMPARE(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 500);
}

void WindowStartupTest::everyFieldAndSelectorHasAnAccessibleNameAndDescription() {
  for (const QWidget* control : window_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (qobject_cast<const QLabel*>(control) != nullptr) continue;
    QAccessibleInterface* accessible =
        QAccessible::queryAccessibleInterface(const_cast<QWidget*>(control));
    QVERIFY(accessible != nullptr);
    QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(), qPrintable(control->objectName()));
    QVERIFY2(!accessible->text(QAccessible::Description).isEmpty(),
             qPrintable(control->objectName()));
  }
  QCOMPARE(Find<QWidget>("Edit9")->accessibleName(), QStringLiteral("Altitude in feet"));
  QCOMPARE(Find<QWidget>("BitBtn1")->accessibleName(), QStringLiteral("CALCULATE"));
}

void WindowStartupTest::calculateButtonShowsItsPictureRightOfTheCaption() {
  const QPushButton* button = Find<QPushButton>("BitBtn1");
  QCOMPARE(button->text(), QStringLiteral("CALCULATE"));
  QCOMPARE(button->layoutDirection(), Qt::RightToLeft);
  for (const auto mode : {QIcon::Normal, QIcon::Disabled}) {
    const QImage picture = button->icon().pixmap(QSize(16, 16), 1.0, mode).toImage();
    QCOMPARE(picture.size(), QSize(16, 16));
    QCOMPARE(qAlpha(picture.pixel(0, 15)), 0);  // the bottom-left pixel's colour is see-through
    QCOMPARE(qAlpha(picture.pixel(8, 8)), 255);
  }
  const QImage normal = button->icon().pixmap(QSize(16, 16), 1.0, QIcon::Normal).toImage();
  const QImage disabled = button->icon().pixmap(QSize(16, 16), 1.0, QIcon::Disabled).toImage();
  QVERIFY(normal != disabled);
  QCOMPARE(QApplication::windowIcon().pixmap(QSize(32, 32), 1.0).size(), QSize(32, 32));
}

void WindowStartupTest::linkShowsTheAddressInBlueWithHandCursor() {
  const QLabel* link = Find<QLabel>("Label13");
  QVERIFY(link->text().startsWith(QStringLiteral("http://")));
  QVERIFY(link->text().size() > 7);
  QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
  QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
  QVERIFY(link->fontMetrics().horizontalAdvance(link->text()) <= link->width());
}

void WindowStartupTest::linkClickOpensTheSiteAndChangesNoField() {
  UrlRecorder recorder;
  QDesktopServices::setUrlHandler(QStringLiteral("http"), &recorder, "Open");
  QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "Open");
  const QStringList before = orbelin::test::WindowSnapshot(*window_);
  QLabel* link = Find<QLabel>("Label13");

  QTest::mouseClick(link, Qt::LeftButton);

  QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
  QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
  QCOMPARE(recorder.opened.size(), 1);
  const QUrl opened = recorder.opened.first();
  QVERIFY(opened.isValid());
  QVERIFY(opened.scheme() == "http" || opened.scheme() == "https");
  QVERIFY(!opened.host().isEmpty());
  // The link shows the address after "http://"; the page opened is that same address.
  const QString shownAddress = link->text().mid(7);
  QCOMPARE(opened.toString().mid(opened.scheme().size() + 3), shownAddress);
  QCOMPARE(orbelin::test::WindowSnapshot(*window_), before);
}

QTEST_MAIN(WindowStartupTest)
#include "window_startup_test.moc"
