#pragma once

#include <string_view>

// What the page's fields start with, what an emptied field is refilled with, and which keys the
// speed and altitude fields take: the window's own texts, which the window holds as Qt strings
// in ui/ (its form, ui/form1_input.cpp and ui/field_input_rules.h). The page's script holds none
// of them; it asks the core's binding for these.
namespace orbelin::web {

// The characters a guarded field takes from the keyboard, and what a user is told of another.
struct KeyRule {
  std::string_view characters;
  std::string_view message;
};

inline constexpr KeyRule kSpeedKeys{"0123456789", "Insert only number."};
inline constexpr KeyRule kAltitudeKeys{",0123456789", "Insert only number or \",\" ."};

// The readings at start, as the window's form has them, written with either separator.
inline constexpr std::string_view kStartUpReadingComma = "5,0";
inline constexpr std::string_view kStartUpReadingPoint = "5.0";

// What an emptied field is refilled with.
inline constexpr std::string_view kRefillMeters = "50";
inline constexpr std::string_view kRefillFeet = "150";
inline constexpr std::string_view kRefillRpm = "250";

}  // namespace orbelin::web
