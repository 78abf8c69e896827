// Building the texts of message boxes: character 13 starts a line, a line
// that begins with character 3 is centred.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "common/system_error_text.h"

namespace rally::editor {

inline constexpr char kTextNewLine = '\r';
inline constexpr char kTextCentre = '\x03';

// The lines, each centred, one after the other.
inline std::string CentredLines(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (std::string_view line : lines) {
    if (!text.empty()) text += kTextNewLine;
    text += kTextCentre;
    text += line;
  }
  return text;
}

// What failed, the file's name and the system's reason, each centred.
inline std::string FileErrorLines(std::string_view what, std::string_view fileName, int err) {
  return CentredLines({what, fileName, SystemErrorText(err)});
}

}  // namespace rally::editor
