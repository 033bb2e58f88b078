#pragma once

#include <QIcon>
#include <QPixmap>

class QImage;

namespace orbelin {

// A button picture whose colour at the bottom-left pixel is see-through wherever it occurs.
QPixmap WithBottomLeftColourTransparent(const QImage& picture);

// The pocket calculator of the CALCULATE button, in its normal and its disabled state.
QIcon CalculatorPicture();

// The program's icon.
QIcon ApplicationIcon();

}  // namespace orbelin
