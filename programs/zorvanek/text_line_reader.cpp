/*
 * Hands out lines from a buffer that Fill reloads whenever ReadLine has used it up, so a line may
 * span several reads.
 */
#include "programs/zorvanek/text_line_reader.h"

#include <unistd.h>

#include <cerrno>

#include "common/runtime_error.h"

namespace rally::editor {

namespace {
constexpr RuntimeErrorPlace kPlaceRead{0x0005, 0x0010};
}

bool TextLineReader::Fill() {
  if (eof_) return false;
  for (;;) {
    const ssize_t n = ::read(fd_.Get(), buffer_, sizeof buffer_);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) RaiseRuntimeError(kErrorDiskRead, kPlaceRead);
    if (n == 0) {
      eof_ = true;
      return false;
    }
    pos_ = 0;
    end_ = static_cast<std::size_t>(n);
    return true;
  }
}

std::optional<std::string> TextLineReader::ReadLine() {
  // Separates the end of the file from an empty line: "a\n" gives "a", then nothing.
  if (pos_ == end_ && !Fill()) return std::nullopt;
  std::string line;
  for (;;) {
    if (pos_ == end_ && !Fill()) break;
    const char c = buffer_[pos_++];
    if (c == '\n') break;
    line += c;
  }
  // Dropped before the cut, so the CR does not count towards kMaxLine.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.size() > kMaxLine) line.resize(kMaxLine);
  return line;
}

}  // namespace rally::editor
