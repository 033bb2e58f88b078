#include "font_setup.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QLabel>
#include <QStringList>
#include <QWidget>
#include <algorithm>

namespace orbelin {
namespace {

constexpr char kWindowFontFamily[] = "Tahoma";
constexpr char kPixelSizeProperty[] = "fontPixelSize";
constexpr char kAutoSizeProperty[] = "autoSize";

bool AddFontFile(const QString& path) {
  return QFile::exists(path) && QFontDatabase::addApplicationFont(path) >= 0;
}

void ApplyPixelSize(QWidget& widget) {
  const QVariant size = widget.property(kPixelSizeProperty);
  if (!size.isValid()) return;
  QFont font = widget.font();
  font.setPixelSize(size.toInt());
  widget.setFont(font);
}

}  // namespace

void RegisterWindowFont() {
  const QString folder = QStringLiteral("/usr/share/wine/fonts/");
  const bool regular = AddFontFile(folder + QStringLiteral("tahoma.ttf"));
  AddFontFile(folder + QStringLiteral("tahomabd.ttf"));
  if (regular) return;
  const QString sans = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
  QFont::insertSubstitution(QString::fromUtf8(kWindowFontFamily), sans);
}

void SetWindowFont(QWidget& window, int pixelSize) {
  QFont font;
  font.setFamilies({QString::fromUtf8(kWindowFontFamily)});
  font.setPixelSize(pixelSize);
  window.setFont(font);
}

void ApplyFontPixelSizes(QWidget& window) {
  for (QWidget* child : window.findChildren<QWidget*>()) ApplyPixelSize(*child);
  ApplyPixelSize(window);
}

void FitLabelsToText(QWidget& window) {
  for (QLabel* label : window.findChildren<QLabel*>()) {
    if (label->property(kAutoSizeProperty).toBool()) {
      label->resize(label->sizeHint());
    } else {
      label->resize(label->width(), std::max(label->height(), label->fontMetrics().height()));
    }
  }
}

}  // namespace orbelin
