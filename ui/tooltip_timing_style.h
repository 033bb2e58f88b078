#pragma once

#include <QProxyStyle>

namespace orbelin {

// The application style with the window's hint timing: a hint appears half a second after the
// pointer comes to rest (how long it stays is each widget's toolTipDuration).
class TooltipTimingStyle : public QProxyStyle {
  Q_OBJECT

 public:
  static constexpr int kWakeUpDelayMs = 500;

  int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                const QWidget* widget = nullptr,
                QStyleHintReturn* returnData = nullptr) const override;
};

}  // namespace orbelin
