#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QByteArray>
#include <QEvent>
#include <QUrl>
#include <QWidget>
#include <string>

#include "ui/desktop_platform.h"

namespace orbelin {
namespace {

// Windows announces a change of the regional settings by sending every top-level window
// WM_SETTINGCHANGE with the name of the changed section, "intl". Qt passes this on to no
// widget, so the calculator listens for it itself and tells its windows.
class RegionalSettingsListener : public QAbstractNativeEventFilter {
 public:
  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) override {
    if (eventType == "windows_generic_MSG" &&
        AnnouncesRegionalChange(*static_cast<MSG*>(message))) {
      TellTopLevelWindows();
    }
    return false;  // Qt and the other windows still see the message
  }

 private:
  static bool AnnouncesRegionalChange(const MSG& message) {
    if (message.message != WM_SETTINGCHANGE || message.lParam == 0) return false;
    return std::wstring(reinterpret_cast<const wchar_t*>(message.lParam)) == L"intl";
  }

  static void TellTopLevelWindows() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      QEvent change(QEvent::LocaleChange);
      QApplication::sendEvent(window, &change);
    }
  }
};

}  // namespace

char UserDecimalSeparator() {
  // The separator is at most three characters and a terminating null.
  wchar_t separator[4] = {};
  const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 4);
  return length == 2 && separator[0] == L',' ? ',' : '.';
}

void FollowRegionalSettings(QApplication& application) {
  static RegionalSettingsListener listener;
  application.installNativeEventFilter(&listener);
}

// The shell's "open" verb on the address, owned by the calculator's window, so that anything
// the shell shows (a browser choice, an error) belongs to it.
void OpenWebAddress(QWidget& owner, const QUrl& address) {
  const std::wstring target = address.toString(QUrl::FullyEncoded).toStdWString();
  ShellExecuteW(reinterpret_cast<HWND>(owner.window()->winId()), L"open", target.c_str(), nullptr,
                nullptr, SW_SHOWNORMAL);
}

}  // namespace orbelin
