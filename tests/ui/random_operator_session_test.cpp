// Long random operator sessions on the real window: keys, clicks, pastes, selector picks,
// CALCULATE and the link, with every message box dismissed, and the window checked sound
// after every action. Seeded and bounded; see random_session/session_settings.h.
#include <QApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QLocale>
#include <QMap>
#include <QRegularExpression>
#include <QTest>
#include <cstdio>
#include <exception>

#include "tests/ui/random_session/crash_report.h"
#include "tests/ui/random_session/dice.h"
#include "tests/ui/random_session/instant_box_closer.h"
#include "tests/ui/random_session/random_operator.h"
#include "tests/ui/random_session/session_settings.h"
#include "tests/ui/random_session/window_invariants.h"
#include "tests/ui/support/window_driver.h"
#include "ui/form1.h"
#include "ui/startup.h"

using namespace orbelin::test;

namespace {

// Keys sent straight to a widget that refuses them are normal in a random session, and so
// are the offscreen platform's notes on what it cannot do for popups.
bool IsTestDeliveryNoise(const QString& message) {
  return message.startsWith(QLatin1String("Keyboard event not accepted")) ||
         message.startsWith(QLatin1String("This plugin does not support")) ||
         (message.startsWith(QLatin1String("Mouse event")) &&
          message.endsWith(QLatin1String("not accepted by receiving widget")));
}

QtMessageHandler previousMessageHandler = nullptr;

void FilterTestDeliveryNoise(QtMsgType type, const QMessageLogContext& context,
                             const QString& message) {
  if (type == QtWarningMsg && IsTestDeliveryNoise(message)) return;
  previousMessageHandler(type, context, message);
}

char SystemDecimalSeparator() {
  return QLocale::system().decimalPoint() == QStringLiteral(",") ? ',' : '.';
}

// A box's message with the refused text left out, to count boxes by kind.
QString BoxKind(const QString& text) {
  static const QRegularExpression refused(QStringLiteral("^'.*'"),
                                          QRegularExpression::DotMatchesEverythingOption);
  QString kind = text;
  return kind.replace(refused, QStringLiteral("'...'"));
}

}  // namespace

// Records the addresses the desktop is asked to open, instead of opening them.
class AddressRecorder : public QObject {
  Q_OBJECT

 public:
  QList<QUrl> opened;

 public slots:
  void Open(const QUrl& url) { opened.append(url); }
};

class RandomOperatorSessionTest : public QObject {
  Q_OBJECT

 public:
  explicit RandomOperatorSessionTest(const SessionSettings& settings) : settings_(settings) {}

 private slots:
  void initTestCase();
  void cleanupTestCase();
  void sessionKeepsTheWindowSound();

 private:
  QStringList PlayStep(RandomOperator& player, InstantBoxCloser& boxes, QString& action);
  QString FailureReport(long long step, const QStringList& faults) const;
  void PrintTally(long long steps, qint64 milliseconds) const;

  SessionSettings settings_;
  char separator_ = '.';
  AddressRecorder addresses_;
  QWidget* window_ = nullptr;
  QStringList recentActions_;
  QMap<QString, int> boxTally_;
  int resultsRewritten_ = 0;
};

void RandomOperatorSessionTest::initTestCase() {
  orbelin::PrepareApplication(*qApp);
  previousMessageHandler = qInstallMessageHandler(FilterTestDeliveryNoise);
  for (const QString scheme : {"http", "https"}) {
    QDesktopServices::setUrlHandler(scheme, &addresses_, "Open");
  }
  // The window reads the system locale; make sure the session runs in the one asked for.
  const QLocale asked(QString::fromLatin1(settings_.locale));
  QCOMPARE(QLocale::system().decimalPoint(), asked.decimalPoint());
  separator_ = SystemDecimalSeparator();
  CrashReport::Arm(settings_.seed, settings_.locale.constData());
  std::fprintf(stderr,
               "Random operator session: seed %llu, %lld steps, at most %lld s, locale %s "
               "(separator '%c')\n",
               static_cast<unsigned long long>(settings_.seed), settings_.steps, settings_.seconds,
               settings_.locale.constData(), separator_);
}

void RandomOperatorSessionTest::cleanupTestCase() {
  CrashReport::Disarm();
  for (const QString scheme : {"http", "https"}) QDesktopServices::unsetUrlHandler(scheme);
  qInstallMessageHandler(previousMessageHandler);
}

void RandomOperatorSessionTest::sessionKeepsTheWindowSound() {
  InstantBoxCloser boxes;
  orbelin::TForm1 window;
  window.show();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  window_ = &window;
  Dice dice(settings_.seed);
  RandomOperator player(window, dice, QLatin1Char(separator_), addresses_.opened);

  QElapsedTimer clock;
  clock.start();
  long long step = 0;
  for (; step < settings_.steps && clock.elapsed() < settings_.seconds * 1000; ++step) {
    CrashReport::AtStep(step);
    QString action;
    const qint64 started = clock.elapsed();
    const QStringList faults = PlayStep(player, boxes, action);
    if (settings_.trace) {
      std::fprintf(stderr, "step %lld (%lld ms): %s\n", step, clock.elapsed() - started,
                   qPrintable(action));
    }
    recentActions_.append(QStringLiteral("%1: %2").arg(step).arg(action.left(300)));
    if (recentActions_.size() > 12) recentActions_.removeFirst();
    if (!faults.isEmpty()) QFAIL(qPrintable(FailureReport(step, faults)));
  }
  window_ = nullptr;
  PrintTally(step, clock.elapsed());
  std::fprintf(stderr, "Window at the end:\n  %s\n",
               qPrintable(WindowSnapshot(window).join(QStringLiteral("\n  ")).left(2000)));
}

// One action, then whatever it set off runs to its end; what is wrong afterwards.
QStringList RandomOperatorSessionTest::PlayStep(RandomOperator& player, InstantBoxCloser& boxes,
                                                QString& action) {
  QStringList faults;
  const QStringList resultsBefore = FieldTexts(*window_, {"Edit5", "Edit6", "Edit7"});
  try {
    action = player.PlayOneAction(faults);
    QApplication::processEvents();
  } catch (const std::exception& failure) {
    faults += QStringLiteral("exception escaped: %1").arg(failure.what());
  } catch (...) {
    faults += QStringLiteral("an unknown exception escaped");
  }
  while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  // The offscreen platform leaves the window inactive after a popup or a box has closed,
  // where a desktop gives the activation back; without it no control would have the focus.
  if (!window_->isActiveWindow()) {
    window_->activateWindow();
    if (!QTest::qWaitForWindowActive(window_)) faults += QStringLiteral("window not active");
  }
  if (!QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, 2000)) {
    faults += QStringLiteral("a modal window stayed open");
    QApplication::activeModalWidget()->close();
  }
  for (const ObservedBox& box : boxes.TakeBoxes()) {
    CheckBox(box, faults);
    ++boxTally_[BoxKind(box.text)];
  }
  if (FieldTexts(*window_, {"Edit5", "Edit6", "Edit7"}) != resultsBefore) ++resultsRewritten_;
  return faults + WindowFaults(*window_, separator_);
}

QString RandomOperatorSessionTest::FailureReport(long long step, const QStringList& faults) const {
  return QStringLiteral(
             "seed %1, step %2 (replay: ORBELIN_RANDOM_SEED=%1 ORBELIN_RANDOM_STEPS=%3 "
             "ORBELIN_RANDOM_LOCALE=%4 ORBELIN_RANDOM_TRACE=1)\nfaults:\n  %5\nlast actions:\n  "
             "%6\nwindow:\n  %7")
      .arg(settings_.seed)
      .arg(step)
      .arg(step + 1)
      .arg(QString::fromLatin1(settings_.locale), faults.join(QStringLiteral("\n  ")),
           recentActions_.join(QStringLiteral("\n  ")),
           WindowSnapshot(*window_).join(QStringLiteral("\n  ")).left(4000));
}

void RandomOperatorSessionTest::PrintTally(long long steps, qint64 milliseconds) const {
  std::fprintf(stderr, "Played %lld steps in %lld ms; %d of them changed the results. Boxes:\n",
               steps, static_cast<long long>(milliseconds), resultsRewritten_);
  for (auto kind = boxTally_.cbegin(); kind != boxTally_.cend(); ++kind) {
    std::fprintf(stderr, "  %6d  %s\n", kind.value(), qPrintable(kind.key()));
  }
}

int main(int argc, char** argv) {
  const SessionSettings settings = SessionSettings::FromEnvironment();
  UseSystemLocale(settings.locale.constData());
  QApplication application(argc, argv);
  application.setAttribute(Qt::AA_Use96Dpi, true);
  RandomOperatorSessionTest test(settings);
  return QTest::qExec(&test, argc, argv);
}

#include "random_operator_session_test.moc"
