#pragma once

#include <array>
#include <string_view>

namespace orbelin::core::fields {

inline constexpr std::array<std::string_view, 3> kFaceReadings{"Edit1", "Edit2", "Edit3"};
inline constexpr std::array<std::string_view, 3> kFaceResults{"Edit5", "Edit6", "Edit7"};
inline constexpr std::string_view kAltitudeMeters = "Edit4";
inline constexpr std::string_view kCompressionRatio = "Edit8";
inline constexpr std::string_view kAltitudeFeet = "Edit9";
inline constexpr std::string_view kCrankingSpeed = "Edit10";
inline constexpr std::string_view kEngineSelector = "ComboBox1";
inline constexpr std::string_view kAltitudeUnitSelector = "ComboBox2";
inline constexpr std::string_view kPressureUnitSelector = "ComboBox3";

}  // namespace orbelin::core::fields
