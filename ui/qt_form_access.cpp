#include "ui/qt_form_access.h"

#include <QComboBox>
#include <QLineEdit>
#include <QWidget>
#include <stdexcept>

namespace orbelin {
namespace {

template <typename Control>
Control& FindControl(const QWidget& window, std::string_view name) {
  auto* control = window.findChild<Control*>(QString::fromUtf8(name), Qt::FindDirectChildrenOnly);
  if (control == nullptr) {
    throw std::logic_error("The window has no control named " + std::string(name));
  }
  return *control;
}

}  // namespace

std::string QtFormAccess::FieldText(std::string_view field) const {
  return Field(field).text().toStdString();
}

void QtFormAccess::SetFieldText(std::string_view field, const std::string& text) {
  QLineEdit& target = Field(field);
  target.setText(QString::fromStdString(text));
  target.setCursorPosition(0);
}

// Selecting backwards leaves the cursor, and so the visible part, at the first character.
void QtFormAccess::RefillField(std::string_view field, const std::string& text) {
  SetFieldText(field, text);
  QLineEdit& target = Field(field);
  const auto length = static_cast<int>(target.text().size());
  target.setSelection(length, -length);
}

int QtFormAccess::SelectorIndex(std::string_view selector) const {
  return Selector(selector).currentIndex();
}

QLineEdit& QtFormAccess::Field(std::string_view name) const {
  return FindControl<QLineEdit>(window_, name);
}

QComboBox& QtFormAccess::Selector(std::string_view name) const {
  return FindControl<QComboBox>(window_, name);
}

}  // namespace orbelin
