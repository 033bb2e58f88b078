#include "ui/colour_pairs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace orbelin {
namespace {

// The system's window-text colour of the light desktop the window was designed on.
const QColor kDarkText(0, 0, 0);
// The system's button face of that desktop, behind the link where the theme's is too dark.
const QColor kLightFace(240, 240, 240);
// The least text-to-background contrast ratio that reads well (the WCAG 2 threshold).
constexpr double kReadableContrast = 4.5;

constexpr QPalette::ColorGroup kGroups[] = {QPalette::Active, QPalette::Inactive,
                                            QPalette::Disabled};

double Channel(float value) {
  return value <= 0.03928F ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(const QColor& colour) {
  return 0.2126 * Channel(colour.redF()) + 0.7152 * Channel(colour.greenF()) +
         0.0722 * Channel(colour.blueF());
}

double Contrast(const QColor& one, const QColor& other) {
  const double a = RelativeLuminance(one);
  const double b = RelativeLuminance(other);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

void SetInAllGroups(QPalette& palette, QPalette::ColorRole role, const QColor& colour) {
  for (const auto group : kGroups) palette.setColor(group, role, colour);
}

void PairFieldText(QLineEdit& field) {
  QPalette palette = field.palette();
  if (!palette.isBrushSet(QPalette::Active, QPalette::Base)) return;
  SetInAllGroups(palette, QPalette::Text, kDarkText);
  field.setPalette(palette);
}

void PairLabelFace(QLabel& label) {
  QPalette palette = label.palette();
  if (!palette.isBrushSet(QPalette::Active, QPalette::WindowText)) return;
  const QColor text = palette.color(QPalette::Active, QPalette::WindowText);
  if (Contrast(text, palette.color(QPalette::Active, QPalette::Window)) >= kReadableContrast) {
    return;
  }
  SetInAllGroups(palette, QPalette::Window, kLightFace);
  label.setPalette(palette);
  label.setAutoFillBackground(true);
}

}  // namespace

void PairFixedColours(QWidget& window) {
  for (QLineEdit* field : window.findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly)) {
    PairFieldText(*field);
  }
  for (QLabel* label : window.findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
    PairLabelFace(*label);
  }
}

}  // namespace orbelin
