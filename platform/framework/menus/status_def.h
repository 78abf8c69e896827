// What the status line shows and translates: definitions, each valid for a
// range of help contexts, with visible items (a ~key~ text) and hidden ones
// (no text) that turn a key into a command.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rally::ui {

struct TStatusItem {
  TStatusItem(std::string_view text, std::uint16_t keyCode, std::uint16_t command)
      : Text(text), KeyCode(keyCode), Command(command) {}

  std::string Text;  // empty for a hidden item
  std::uint16_t KeyCode = 0;
  std::uint16_t Command = 0;
};

struct TStatusDef {
  TStatusDef(std::uint16_t min, std::uint16_t max, std::vector<TStatusItem> items)
      : Min(min), Max(max), Items(std::move(items)) {}

  std::uint16_t Min = 0;  // help contexts Min..Max, both included
  std::uint16_t Max = 0;
  std::vector<TStatusItem> Items;

  bool Holds(std::uint16_t helpCtx) const { return Min <= helpCtx && helpCtx <= Max; }
  // The command of the first item with this key.
  std::optional<std::uint16_t> CommandFor(std::uint16_t keyCode) const;
};

using TStatusDefs = std::vector<TStatusDef>;

// The given visible items followed by the standard hidden keys: Alt-X cmQuit,
// F10 cmMenu, Alt-F3 cmClose, F5 cmZoom, Ctrl-F5 cmResize, F6 cmNext,
// Shift-F6 cmPrev.
std::vector<TStatusItem> StdStatusKeys(std::vector<TStatusItem> visible = {});

// The first definition whose range holds the help context, or none.
const TStatusDef* FindStatusDef(const TStatusDefs& defs, std::uint16_t helpCtx);

}  // namespace rally::ui
