#pragma once

class QLocale;

namespace orbelin {

// The decimal separator the calculator reads and writes numbers with for a locale: the comma
// where the locale uses it, otherwise the point (also for locales whose separator is neither,
// such as the Arabic decimal mark, since the number fields only take these two).
char DecimalSeparatorOf(const QLocale& locale);

}  // namespace orbelin
