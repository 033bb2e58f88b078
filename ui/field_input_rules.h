#pragma once

#include <QString>

// The characters each guarded field accepts from the keyboard, and what the operator is
// told when another one is typed. Backspace (8) and carriage return (13) always pass.
namespace orbelin::input_rules {

inline const QString kWholeNumberCharacters = QStringLiteral("\b\r0123456789");
inline const QString kAltitudeCharacters = QStringLiteral("\b\r,0123456789");

inline const QString kWholeNumberMessage = QStringLiteral("Insert only number.");
inline const QString kAltitudeMessage = QStringLiteral("Insert only number or \",\" .");

// Edit9 (feet) takes at most this many typed characters.
inline constexpr int kFeetTypedLength = 5;

}  // namespace orbelin::input_rules
