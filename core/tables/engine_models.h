#pragma once

#include <array>
#include <string_view>

namespace orbelin::core {

// Which empirical cranking-speed correction applies to an engine.
enum class TSpeedLaw { A, B };

struct TEngineModel {
  std::string_view Label;      // entry text of the engine selector
  std::string_view RatioText;  // compression ratio as shown, always with a comma
  double RatioFactor;          // multiplies every measured pressure
  TSpeedLaw SpeedLaw;
};

inline constexpr std::array<TEngineModel, 10> EngineModels{{
    {"12A 76-82", "9,4", 1.042, TSpeedLaw::A},
    {"12A 83-85", "9,4", 1.042, TSpeedLaw::A},
    {"13B 74-78", "9,2", 1.035, TSpeedLaw::A},
    {"13B 84-85", "9,4", 1.036, TSpeedLaw::A},
    {"13B N/T 86-88", "9,4", 1.036, TSpeedLaw::A},
    {"13B Turbo 86-88", "8,5", 1.032, TSpeedLaw::A},
    {"13B N/T 89-92", "9,7", 1.038, TSpeedLaw::A},
    {"13B Turbo 89-92", "9,0", 1.034, TSpeedLaw::A},
    {"13B T/T 93-95", "9,0", 1.034, TSpeedLaw::A},
    {"13B Ren 04-on", "10,0", 1.039, TSpeedLaw::B},
}};

}  // namespace orbelin::core
