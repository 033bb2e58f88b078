#pragma once

#include <string>
#include <string_view>

namespace orbelin::core {

// The calculator's only view of the window: fields and selectors by their control names
// ("Edit1", "ComboBox3", ...). Texts are UTF-8. Setting a field's text runs that field's
// change handler at once, before SetFieldText returns, exactly as the window does.
class FormAccess {
 public:
  virtual ~FormAccess() = default;
  virtual std::string FieldText(std::string_view field) const = 0;
  virtual void SetFieldText(std::string_view field, const std::string& text) = 0;
  // 0-based position of the selected entry, or -1 when no entry is selected.
  virtual int SelectorIndex(std::string_view selector) const = 0;
};

}  // namespace orbelin::core
