#pragma once

#include <QString>

#include "core/text/typing_rules.h"

// The characters each guarded field accepts from the keyboard, and what the operator is
// told when another one is typed: the core's rules, with backspace (8) and carriage return (13),
// which always pass.
namespace orbelin::input_rules {

inline QString FromCore(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline const QString kWholeNumberCharacters =
    QStringLiteral("\b\r") + FromCore(core::typing::kSpeedKeys.characters);
inline const QString kAltitudeCharacters =
    QStringLiteral("\b\r") + FromCore(core::typing::kAltitudeKeys.characters);

inline const QString kWholeNumberMessage = FromCore(core::typing::kSpeedKeys.message);
inline const QString kAltitudeMessage = FromCore(core::typing::kAltitudeKeys.message);

// Edit9 (feet) takes at most this many typed characters.
inline constexpr int kFeetTypedLength = 5;

}  // namespace orbelin::input_rules
