// The help topics file: topics opened by a marker line "!NNNNN", then a size
// line (width in columns 1-2, height in columns 6-7), one skipped line, and
// the topic's text lines.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rally::editor {

inline constexpr int kHelpMaxWidth = 99;
inline constexpr int kHelpMaxHeight = 23;

struct HelpTopic {
  int Width = 0;
  int Height = 0;
  std::vector<std::string> Lines;  // Height lines, Kamenický bytes
};

enum class HelpLookupStatus { Found, FileMissing, NotFound };

struct HelpLookup {
  HelpLookupStatus Status = HelpLookupStatus::NotFound;
  HelpTopic Topic;
};

// Looks the topic up in the first of `candidates` that can be opened. Only
// the first topic with the number counts, even when its size line is
// unusable. A read error raises the run-time error stop.
HelpLookup LookUpHelpTopic(const std::vector<std::string>& candidates, std::uint16_t helpCtx);

// The number in a marker or size field: blanks, a sign, decimal digits or
// "$" and hex digits, nothing else; -1 when unreadable or outside 0..65535.
long ReadHelpNumberField(std::string_view field);

}  // namespace rally::editor
