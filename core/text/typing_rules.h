#pragma once

#include <string_view>

// What the fields the operator types into start with, take from the keyboard and are refilled
// with when emptied: one set of texts for the window and the page.
namespace orbelin::core::typing {

// The characters a guarded field takes from the keyboard (besides the editing keys), and what
// the operator is told of another.
struct KeyRule {
  std::string_view characters;
  std::string_view message;
};

// The cranking speed: whole numbers.
inline constexpr KeyRule kSpeedKeys{"0123456789", "Insert only number."};
// The altitude, in meters or feet: whole numbers or the decimal comma.
inline constexpr KeyRule kAltitudeKeys{",0123456789", "Insert only number or \",\" ."};

// The readings at start, written with either separator.
inline constexpr std::string_view kStartUpReadingComma = "5,0";
inline constexpr std::string_view kStartUpReadingPoint = "5.0";

// What an emptied field is refilled with.
inline constexpr std::string_view kRefillMeters = "50";
inline constexpr std::string_view kRefillFeet = "150";
inline constexpr std::string_view kRefillRpm = "250";

}  // namespace orbelin::core::typing
