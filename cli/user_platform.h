#pragma once

namespace orbelin::cli {

// The decimal separator of the user's regional setting, as the calculator reads and writes
// numbers: the comma where the setting uses it, the point for every other separator.
char UserDecimalSeparator();

// Standard input and output carry bytes as they are, with no line-ending translation, so a
// batch comes out the same on every system.
void UseBinaryStandardStreams();

}  // namespace orbelin::cli
