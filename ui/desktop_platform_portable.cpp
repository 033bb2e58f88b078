#include <QDesktopServices>
#include <QLocale>
#include <QUrl>

#include "ui/decimal_separator.h"
#include "ui/desktop_platform.h"

namespace orbelin {

char UserDecimalSeparator() {
  return DecimalSeparatorOf(QLocale::system());
}

// A Linux session's locale comes from the environment the program started with, and nothing
// announces a change of it while the program runs: there is nothing to follow.
void FollowRegionalSettings(QApplication& /*application*/) {}

void OpenWebAddress(QWidget& /*owner*/, const QUrl& address) {
  QDesktopServices::openUrl(address);
}

}  // namespace orbelin
