#include "ui/font_setup.h"

#include <QFont>
#include <QFontDatabase>
#include <QLabel>
#include <QStringList>
#include <QWidget>
#include <QtGlobal>
#include <algorithm>

#ifdef Q_OS_WIN
// Windows has Tahoma itself: the window uses the system's face.
static void RegisterCarriedFace() {}
static constexpr char kWindowFontFamily[] = "Tahoma";
#else
// Elsewhere the program carries its face, Tahoma's metrics under a name of its own, built into
// the program at build time.
static void RegisterCarriedFace() {
  Q_INIT_RESOURCE(window_face);
  if (QFontDatabase::addApplicationFont(QStringLiteral(":/window_face/orbelin-face.ttf")) < 0) {
    qWarning("The window's face could not be registered; the system's default face stands in");
  }
}
static constexpr char kWindowFontFamily[] = ORBELIN_WINDOW_FACE_FAMILY;
#endif

namespace orbelin {
namespace {

constexpr char kPixelSizeProperty[] = "fontPixelSize";
constexpr char kAutoSizeProperty[] = "autoSize";

// The form gives a control its weight only, and names no family: a family named there would be
// looked up, and its text laid out, for nothing before the window's face replaces it. Each
// control gets the window's face at its own height here.
void ApplyPixelSize(QWidget& widget) {
  const QVariant size = widget.property(kPixelSizeProperty);
  if (!size.isValid()) return;
  QFont font = widget.font();
  font.setFamilies({QString::fromUtf8(kWindowFontFamily)});
  font.setPixelSize(size.toInt());
  widget.setFont(font);
}

}  // namespace

void RegisterWindowFont() {
  RegisterCarriedFace();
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
