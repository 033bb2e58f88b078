#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/form/form_access.h"

namespace orbelin::test {

// The window's fields and selectors as plain data, with the texts a new window starts with
// (comma texts, as laid out) and no selector entry selected. Records every write in order so
// a test can tell which fields an operation touched. An unknown control name throws, so a
// misspelt name cannot pass for an empty field.
class InMemoryForm : public core::FormAccess {
  // Defined first: the members below deduce their types from it.
  template <typename Map>
  static auto& Entry(Map& controls, std::string_view name) {
    const auto found = controls.find(name);
    if (found == controls.end()) throw std::out_of_range("no control " + std::string(name));
    return found->second;
  }

 public:
  std::string FieldText(std::string_view field) const override { return Entry(texts_, field); }

  void SetFieldText(std::string_view field, const std::string& text) override {
    Entry(texts_, field) = text;
    writes_.push_back({std::string(field), text});
  }

  int SelectorIndex(std::string_view selector) const override { return Entry(indices_, selector); }

  // Sets up the form as the operator would leave it, without counting as a write.
  void Type(std::string_view field, const std::string& text) { Entry(texts_, field) = text; }
  void Select(std::string_view selector, int index) { Entry(indices_, selector) = index; }

  struct Write {
    std::string Field;
    std::string Text;
    bool operator==(const Write&) const = default;
  };
  const std::vector<Write>& Writes() const { return writes_; }
  std::vector<std::string> WrittenFields() const {
    std::vector<std::string> fields;
    for (const Write& write : writes_) fields.push_back(write.Field);
    return fields;
  }
  void ForgetWrites() { writes_.clear(); }

 private:
  std::map<std::string, std::string, std::less<>> texts_{
      {"Edit1", "5,0"}, {"Edit2", "5,0"}, {"Edit3", "5,0"}, {"Edit4", "300"}, {"Edit5", "0.0"},
      {"Edit6", "0.0"}, {"Edit7", "0.0"}, {"Edit8", "9,4"}, {"Edit9", "984"}, {"Edit10", "250"}};
  std::map<std::string, int, std::less<>> indices_{
      {"ComboBox1", -1}, {"ComboBox2", -1}, {"ComboBox3", -1}};
  std::vector<Write> writes_;
};

}  // namespace orbelin::test
