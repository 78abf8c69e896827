/*
 * Builds the notice for a terminal too small for the screen model: three sentences are wrapped to
 * the width, cut to the height and put behind the codes that clear the screen. Widths count
 * characters, not bytes, since the accented letters take two bytes each in UTF-8.
 */
#include "platform/framework/terminal/size_notice.h"

#include <cstddef>
#include <string_view>

#include "common/utf8.h"
#include "platform/framework/screen_buffer.h"

namespace rally::ui {
namespace {

// The bytes of the first `count` characters.
std::string_view FirstCharacters(std::string_view utf8, std::size_t count) {
  std::size_t i = 0;
  for (std::size_t n = 0; i < utf8.size(); ++i) {
    // Bytes of the form 10xxxxxx continue a character and are not counted. For "příliš" and a
    // count of 2 the loop stops at the third character, after 3 bytes.
    if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80 && n++ == count) break;
  }
  return utf8.substr(0, i);
}

// Word wrap; a word wider than the line is cut.
void Wrap(std::string_view text, std::size_t width, std::vector<std::string>& lines) {
  std::string line;
  while (!text.empty()) {
    const std::size_t space = text.find(' ');
    std::string_view word = text.substr(0, space);
    // After the last word npos + 1 would wrap to 0, keep the whole text and loop forever.
    text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
    if (word.empty()) continue;
    // The 1 is the joining space: at width 10, "Zvětšete" and "okno," need 8 + 1 + 5 = 14, so a
    // new line starts.
    if (!line.empty() && Utf8CharacterCount(line) + 1 + Utf8CharacterCount(word) > width) {
      lines.push_back(line);
      line.clear();
    }
    if (!line.empty()) line += ' ';
    // The subtraction cannot go below zero: either the test above left room, or the line is empty.
    line += FirstCharacters(word, width - Utf8CharacterCount(line));
  }
  if (!line.empty()) lines.push_back(line);
}

}  // namespace

bool ScreenFits(const term::TerminalSize& size) {
  return size.Columns >= kScreenWidth && size.Rows >= kScreenHeight;
}

std::vector<std::string> SizeNoticeLines(const term::TerminalSize& size) {
  const std::string needed = std::to_string(kScreenWidth) + " x " + std::to_string(kScreenHeight);
  const std::string now = std::to_string(size.Columns) + " x " + std::to_string(size.Rows);
  const std::string paragraphs[] = {
      "Okno terminálu je příliš malé (" + now + ").",
      "Potřebuji nejméně " + needed + " znaků.",
      "Zvětšete okno, obrazovka se vrátí sama.",
  };
  std::vector<std::string> lines;
  // Wrap takes an unsigned width, so a negative one would become huge.
  if (size.Columns <= 0 || size.Rows <= 0) return lines;
  for (const auto& paragraph : paragraphs) Wrap(paragraph, size.Columns, lines);
  if (lines.size() > static_cast<std::size_t>(size.Rows)) lines.resize(size.Rows);
  return lines;
}

std::string SizeNoticeFrame(const term::TerminalSize& size) {
  std::string out = "\x1b[0m\x1b[?25l\x1b[2J\x1b[H";
  const auto lines = SizeNoticeLines(size);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Only between lines, so the last row does not scroll; the carriage return starts each line at
    // the left edge.
    if (i > 0) out += "\r\n";
    out += lines[i];
  }
  return out;
}

}  // namespace rally::ui
