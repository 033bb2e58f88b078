#include "button_picture.h"

#include <QBitmap>
#include <QImage>

namespace orbelin {
namespace {

QPixmap LoadButtonPicture(const QString& path) {
  return WithBottomLeftColourTransparent(QImage(path));
}

}  // namespace

QPixmap WithBottomLeftColourTransparent(const QImage& picture) {
  if (picture.isNull()) return {};
  QPixmap pixmap = QPixmap::fromImage(picture);
  const QRgb transparentColour = picture.pixel(0, picture.height() - 1);
  pixmap.setMask(pixmap.createMaskFromColor(transparentColour, Qt::MaskInColor));
  return pixmap;
}

QIcon CalculatorPicture() {
  QIcon icon;
  icon.addPixmap(LoadButtonPicture(QStringLiteral(":/calculator.xpm")), QIcon::Normal);
  icon.addPixmap(LoadButtonPicture(QStringLiteral(":/calculator_disabled.xpm")), QIcon::Disabled);
  return icon;
}

QIcon ApplicationIcon() {
  return QIcon(QStringLiteral(":/orbelin.xpm"));
}

}  // namespace orbelin
