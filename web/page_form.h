#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/form_access.h"

namespace orbelin::web {

// The window's fields and selectors as the page hands them over for one operation. It
// remembers the last field read, so that a text the calculation refuses is reported next to
// the field it came from.
class PageForm : public orbelin::core::FormAccess {
  // Defined first: the members below deduce their types from it.
  template <typename Map>
  static auto& Entry(Map& controls, std::string_view name) {
    const auto found = controls.find(name);
    if (found == controls.end()) throw std::out_of_range("no control " + std::string(name));
    return found->second;
  }

 public:
  std::string FieldText(std::string_view field) const override {
    lastRead_ = std::string(field);
    return Entry(texts_, field);
  }
  void SetFieldText(std::string_view field, const std::string& text) override {
    Entry(texts_, field) = text;
  }
  int SelectorIndex(std::string_view selector) const override { return Entry(indices_, selector); }

  void Select(std::string_view selector, int index) { Entry(indices_, selector) = index; }
  const std::string& LastFieldRead() const { return lastRead_; }
  void ForgetLastFieldRead() { lastRead_.clear(); }

 private:
  std::map<std::string, std::string, std::less<>> texts_{
      {"Edit1", ""},    {"Edit2", ""},    {"Edit3", ""}, {"Edit4", ""}, {"Edit5", "0.0"},
      {"Edit6", "0.0"}, {"Edit7", "0.0"}, {"Edit8", ""}, {"Edit10", ""}};
  std::map<std::string, int, std::less<>> indices_{{"ComboBox1", 0}, {"ComboBox3", 0}};
  mutable std::string lastRead_;
};

}  // namespace orbelin::web
