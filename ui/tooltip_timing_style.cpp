#include "ui/tooltip_timing_style.h"

namespace orbelin {

int TooltipTimingStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                                  QStyleHintReturn* returnData) const {
  if (hint == QStyle::SH_ToolTip_WakeUpDelay) return kWakeUpDelayMs;
  return QProxyStyle::styleHint(hint, option, widget, returnData);
}

}  // namespace orbelin
