#pragma once

#include <memory>
#include <string>

#include "cli/formats/byte_stream.h"

namespace orbelin::cli {

// The decimal separator of the user's regional setting, as the calculator reads and writes
// numbers: the comma where the setting uses it, the point for every other separator.
char UserDecimalSeparator();

// Standard input and output carry bytes as they are, with no line-ending translation, so a
// batch comes out the same on every system.
void UseBinaryStandardStreams();

// A batch's input and output through the system's own reads and writes, with no buffer of the
// C or C++ library between, so that a failed read loses none of the bytes read before it and a
// failed write can be cut back to the last whole row.
std::unique_ptr<ByteSource> StandardInputSource();
// The file at `path`, or none when it cannot be opened, with `failure` set to the system's
// reason.
std::unique_ptr<ByteSource> FileSource(const std::string& path, std::string& failure);
// Standard output, which a failed write cuts back to where the batch started writing when it is
// a regular file.
std::unique_ptr<ByteSink> StandardOutputSink();

}  // namespace orbelin::cli
