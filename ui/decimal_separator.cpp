#include "ui/decimal_separator.h"

#include <QLocale>

namespace orbelin {

char DecimalSeparatorOf(const QLocale& locale) {
  return locale.decimalPoint() == QStringLiteral(",") ? ',' : '.';
}

}  // namespace orbelin
