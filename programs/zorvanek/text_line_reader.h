// Reads a text file line by line through a descriptor it owns. Lines end in
// LF or CR LF; a line keeps at most 255 characters, the rest is skipped.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "common/unique_fd.h"

namespace rally::editor {

class TextLineReader {
 public:
  static constexpr std::size_t kMaxLine = 255;

  explicit TextLineReader(UniqueFd fd) : fd_(std::move(fd)) {}

  // The next line, or nothing at the end of the file. A read error raises
  // the run-time error stop 100.
  std::optional<std::string> ReadLine();

 private:
  bool Fill();

  UniqueFd fd_;
  char buffer_[4096];
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
  bool eof_ = false;
};

}  // namespace rally::editor
