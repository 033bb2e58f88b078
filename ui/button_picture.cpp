#include "ui/button_picture.h"

#include <QBitmap>
#include <QImage>
#include <QPixmap>

// The pictures are built into the program as the XPM arrays they are written as: read from
// memory, they need no image reader, which would load every image format plugin to ask it.
#include "resources/calculator.xpm"
#include "resources/calculator_disabled.xpm"
#include "resources/orbelin.xpm"

namespace orbelin {
namespace {

// A button picture whose colour at the bottom-left pixel is see-through wherever it occurs.
QPixmap ButtonPicture(const char* const xpm[]) {
  const QImage picture(xpm);
  if (picture.isNull()) return {};
  QPixmap pixmap = QPixmap::fromImage(picture);
  const QRgb transparentColour = picture.pixel(0, picture.height() - 1);
  pixmap.setMask(pixmap.createMaskFromColor(transparentColour, Qt::MaskInColor));
  return pixmap;
}

}  // namespace

QIcon CalculatorPicture() {
  QIcon icon;
  icon.addPixmap(ButtonPicture(calculator_xpm), QIcon::Normal);
  icon.addPixmap(ButtonPicture(calculator_disabled_xpm), QIcon::Disabled);
  return icon;
}

QIcon ApplicationIcon() {
  return QIcon(QPixmap(orbelin_xpm));
}

}  // namespace orbelin
