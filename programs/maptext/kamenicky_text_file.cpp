/*
 * Converts line by line, so that line ends stay line ends while the other bytes pass through the
 * Kamenický table; a last line without LF gets none added.
 */
#include "programs/maptext/kamenicky_text_file.h"

#include "common/kamenicky.h"

namespace rally {

std::string KamenickyTextFileToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  std::size_t lineStart = 0;
  while (lineStart < bytes.size()) {
    const std::size_t lf = bytes.find('\n', lineStart);
    std::size_t lineEnd = lf == std::string_view::npos ? bytes.size() : lf;
    // Only the CR right before an LF belongs to the line end; any other goes through the table.
    if (lf != std::string_view::npos && lineEnd > lineStart && bytes[lineEnd - 1] == '\r')
      --lineEnd;
    out += KamenickyToUtf8(bytes.substr(lineStart, lineEnd - lineStart));
    if (lf == std::string_view::npos) break;
    out += '\n';
    lineStart = lf + 1;
  }
  return out;
}

}  // namespace rally
