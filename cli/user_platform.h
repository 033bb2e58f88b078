#pragma once

#include <memory>

#include "cli/formats/byte_stream.h"

namespace orbelin::cli {

// The decimal separator of the user's regional setting, as the calculator reads and writes
// numbers: the comma where the setting uses it, the point for every other separator.
char UserDecimalSeparator();

// Standard input and output carry bytes as they are, with no line-ending translation, so a
// batch comes out the same on every system.
void UseBinaryStandardStreams();

// Standard output through the system's own writes, with no buffer of the C or C++ library
// between, so that a failed write can be cut back to the last whole row: to where the batch
// started writing when it is a regular file.
std::unique_ptr<ByteSink> StandardOutputSink();

}  // namespace orbelin::cli
