#include "ui/startup.h"

#include <QApplication>

#include "ui/application_title.h"
#include "ui/button_picture.h"
#include "ui/desktop_platform.h"
#include "ui/font_setup.h"
#include "ui/form1.h"
#include "ui/tooltip_timing_style.h"

namespace orbelin {

void PrepareApplication(QApplication& application) {
  // The title is the caption of the message boxes; it is deliberately not the application's
  // display name, which Qt would append to the window's own caption.
  QApplication::setApplicationName(QString::fromUtf8(kApplicationTitle));
  QApplication::setWindowIcon(ApplicationIcon());
  RegisterWindowFont();
  application.setStyle(new TooltipTimingStyle);
  FollowRegionalSettings(application);
}

// Screen readers and other assistive tools read the fields through the desktop's accessibility
// bus. Qt joins that bus only once a screen reader has announced itself; the calculator joins it
// always, like the desktop's own applications, so any assistive tool started later finds it.
static void JoinAccessibilityBusAlways() {
#ifdef Q_OS_LINUX
  if (!qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON")) {
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
  }
#endif
}

int RunCalculator(int argc, char** argv) {
  JoinAccessibilityBusAlways();
  QApplication application(argc, argv);
  PrepareApplication(application);
  TForm1 window;
  window.show();
  // Take the keyboard at start, as on a desktop that focuses new windows: without a window
  // manager nobody else gives it, and the first keys would miss Edit1.
  window.activateWindow();
  return QApplication::exec();
}

}  // namespace orbelin
