// Builds the calculator's window as the program does and reports, one line per fact, what only
// the running window on Windows can tell: the decimal separator taken from the user's regional
// settings, the frame Windows gave the window, where each control ended up and in which face,
// and what CALCULATE does before and after the regional settings change while it runs.
// packaging/windows/check-windows.sh runs it under wine and compares the lines with the design.
#include <windows.h>

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTextStream>
#include <QTimer>

#include "ui/desktop_platform.h"
#include "ui/form1.h"
#include "ui/startup.h"

namespace {

QTextStream out(stdout);

void ReportGeometry(const QWidget& control) {
  const QRect box = control.geometry();
  out << control.objectName() << ' ' << box.x() << ' ' << box.y() << ' ' << box.width() << ' '
      << box.height() << ' ' << QFontInfo(control.font()).family() << '\n';
}

void ReportFrame(const QWidget& window) {
  const auto style = GetWindowLongPtrW(reinterpret_cast<HWND>(window.winId()), GWL_STYLE);
  const auto has = [style](LONG_PTR bit) { return (style & bit) != 0 ? 1 : 0; };
  out << "frame sysmenu=" << has(WS_SYSMENU) << " minimize=" << has(WS_MINIMIZEBOX)
      << " maximize=" << has(WS_MAXIMIZEBOX) << " sizing=" << has(WS_THICKFRAME) << '\n';
}

// Presses CALCULATE and reports the three results, or the text of the error box it raised.
void ReportCalculate(QWidget& window, const char* when) {
  QString box;
  QTimer::singleShot(500, [&box] {
    if (auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      box = shown->text();
      shown->accept();
    }
  });
  window.findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
  QApplication::processEvents();
  out << "calculate " << when << ' ';
  if (!box.isEmpty()) {
    out << "error " << box << '\n';
    return;
  }
  for (const char* field : {"Edit5", "Edit6", "Edit7"}) {
    out << window.findChild<QLineEdit*>(QString::fromLatin1(field))->text() << ' ';
  }
  out << '\n';
}

// Switches the user's separator, then announces it the way the regional settings panel does.
void ChangeRegionalSeparator(const QWidget& window, const wchar_t* separator) {
  SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator);
  SendMessageW(reinterpret_cast<HWND>(window.winId()), WM_SETTINGCHANGE, 0,
               reinterpret_cast<LPARAM>(L"intl"));
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  orbelin::PrepareApplication(application);
  orbelin::TForm1 window;
  window.show();
  QApplication::processEvents();

  const char separator = orbelin::UserDecimalSeparator();
  out << "separator " << separator << '\n';
  ReportFrame(window);
  for (const QLabel* label : window.findChildren<QLabel*>()) ReportGeometry(*label);
  for (const QLineEdit* field : window.findChildren<QLineEdit*>()) {
    if (!field->objectName().startsWith(QLatin1String("qt_"))) ReportGeometry(*field);
  }
  ReportCalculate(window, "at-start");
  ChangeRegionalSeparator(window, separator == ',' ? L"." : L",");
  out << "separator-after-change " << orbelin::UserDecimalSeparator() << '\n';
  ReportCalculate(window, "after-change");
  // The user's setting as it was found.
  ChangeRegionalSeparator(window, separator == ',' ? L"," : L".");
  return 0;
}
