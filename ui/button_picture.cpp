#include "ui/button_picture.h"

#include <QBitmap>
#include <QImage>
#include <QPixmap>

namespace orbelin {
namespace {

// A button picture whose colour at the bottom-left pixel is see-through wherever it occurs.
QPixmap LoadButtonPicture(const QString& path) {
  const QImage picture(path);
  if (picture.isNull()) return {};
  QPixmap pixmap = QPixmap::fromImage(picture);
  const QRgb transparentColour = picture.pixel(0, picture.height() - 1);
  pixmap.setMask(pixmap.createMaskFromColor(transparentColour, Qt::MaskInColor));
  return pixmap;
}

}  // namespace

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
