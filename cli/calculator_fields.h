#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/form_access.h"

namespace orbelin::cli {

// The window's fields and selectors held as plain texts and rows, for the calculator to read
// and write by control name. Only the fields that no change handler watches are written by
// the calculation, so a write is a plain assignment. An unknown name throws std::out_of_range.
class CalculatorFields : public orbelin::core::FormAccess {
 public:
  std::string FieldText(std::string_view field) const override;
  void SetFieldText(std::string_view field, const std::string& text) override;
  int SelectorIndex(std::string_view selector) const override;

  void Type(std::string_view field, std::string_view text);
  void Select(std::string_view selector, int index);

 private:
  std::array<std::string, 10> texts_;       // Edit1 to Edit10
  std::array<int, 3> indices_{-1, -1, -1};  // ComboBox1 to ComboBox3
};

}  // namespace orbelin::cli
