#include "cli/calculator_fields.h"

#include <stdexcept>

#include "cli/concat.h"

namespace orbelin::cli {

namespace {

// The slot of a control named by a kind and a number from 1 to `count`: "Edit4" is slot 3.
std::size_t SlotOf(std::string_view name, std::string_view kind, std::size_t count) {
  if (name.substr(0, kind.size()) == kind) {
    std::size_t number = 0;
    const std::string_view digits = name.substr(kind.size());
    for (const char digit : digits) {
      if (digit < '0' || digit > '9') break;
      number = number * 10 + static_cast<std::size_t>(digit - '0');
    }
    if (!digits.empty() && digits.size() <= 2 && digits[0] != '0' && number >= 1 &&
        number <= count && std::to_string(number) == digits) {
      return number - 1;
    }
  }
  throw std::out_of_range(Concat({"no control ", name}));
}

std::size_t FieldSlot(std::string_view field) {
  return SlotOf(field, "Edit", 10);
}

std::size_t SelectorSlot(std::string_view selector) {
  return SlotOf(selector, "ComboBox", 3);
}

}  // namespace

std::string CalculatorFields::FieldText(std::string_view field) const {
  return texts_[FieldSlot(field)];
}

void CalculatorFields::SetFieldText(std::string_view field, const std::string& text) {
  texts_[FieldSlot(field)] = text;
}

int CalculatorFields::SelectorIndex(std::string_view selector) const {
  return indices_[SelectorSlot(selector)];
}

void CalculatorFields::Type(std::string_view field, std::string_view text) {
  texts_[FieldSlot(field)].assign(text);
}

void CalculatorFields::Select(std::string_view selector, int index) {
  indices_[SelectorSlot(selector)] = index;
}

}  // namespace orbelin::cli
