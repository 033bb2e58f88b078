#pragma once

#include <QIcon>

namespace orbelin {

// The pocket calculator of the CALCULATE button, in its normal and its disabled state.
QIcon CalculatorPicture();

// The program's icon.
QIcon ApplicationIcon();

}  // namespace orbelin
