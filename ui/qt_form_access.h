#pragma once

#include <string>
#include <string_view>

#include "core/form/form_access.h"

class QComboBox;
class QLineEdit;
class QWidget;

namespace orbelin {

// The calculator's view of the window: its text fields and selectors found by object name.
// Setting a text goes through QLineEdit::setText, so the field's textChanged handlers run at
// once, and only when the text really changes. Every text the program writes is shown from its
// first character: a line edit scrolls to its cursor, which setText leaves at the end, so a
// value wider than its field would otherwise show only its last digits ("035,04" for 1035,04).
class QtFormAccess : public orbelin::core::FormAccess {
 public:
  explicit QtFormAccess(QWidget& window) : window_(window) {}

  std::string FieldText(std::string_view field) const override;
  void SetFieldText(std::string_view field, const std::string& text) override;
  int SelectorIndex(std::string_view selector) const override;

  // Puts the text into an emptied field and selects it, so that the operator's next keys
  // replace it instead of joining it ("250" then "300" must not become "250300").
  void RefillField(std::string_view field, const std::string& text);

  // The text field of that name, for what the interface above does not carry (read-only).
  QLineEdit& Field(std::string_view name) const;

 private:
  QComboBox& Selector(std::string_view name) const;

  QWidget& window_;
};

}  // namespace orbelin
