#pragma once

class QApplication;
class QUrl;
class QWidget;

namespace orbelin {

// What the calculator asks of the desktop it runs on. Each desktop has its own implementation
// file, and the build takes the one of the platform it builds for.

// The decimal separator of the user's regional settings, ',' or '.', read afresh on each call.
char UserDecimalSeparator();

// Has every top-level window receive QEvent::LocaleChange whenever the desktop announces that
// the user changed the regional settings while the program runs.
void FollowRegionalSettings(QApplication& application);

// Asks the desktop shell to open a web address on behalf of the owner's window. What the shell
// makes of it is its own affair: nothing is reported either way.
void OpenWebAddress(QWidget& owner, const QUrl& address);

}  // namespace orbelin
