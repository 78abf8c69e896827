// The standard streams of the batch programs (checker, station list and the
// programs beside them): plain lines, which may be redirected.
#pragma once

#include <iosfwd>
#include <string>

#include "common/runtime_error.h"

namespace rally {

// Only so many characters of an answer line count.
inline constexpr std::size_t kAnswerLineMax = 255;

// Reads one answer line: its end (LF, or CR LF) is dropped and only the first
// 255 characters count. The bytes stay as typed: a file name read here
// reaches the OS unchanged. End of input gives the empty answer; a read error
// is the run-time error stop 100 at `place`.
std::string ReadAnswerLine(std::istream& in, RuntimeErrorPlace place);

// Writes what is pending; a write error is the run-time error stop 101.
void FlushOrStop(std::ostream& out, RuntimeErrorPlace place);

}  // namespace rally
