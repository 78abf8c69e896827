/*
 * Lookups behind the status line: a help context selects a definition, and a key then selects a
 * command within it. Both searches take the first match, so order decides between overlapping
 * entries.
 */
#include "platform/framework/menus/status_def.h"

#include "platform/framework/commands.h"
#include "platform/framework/keys.h"

namespace rally::ui {

std::optional<std::uint16_t> TStatusDef::CommandFor(std::uint16_t keyCode) const {
  if (keyCode == 0) return std::nullopt;
  for (const TStatusItem& item : Items) {
    if (item.KeyCode == keyCode) return item.Command;
  }
  return std::nullopt;
}

// The hidden keys go last, so a visible item with the same key takes precedence in CommandFor.
std::vector<TStatusItem> StdStatusKeys(std::vector<TStatusItem> visible) {
  visible.emplace_back("", kbAltX, cmQuit);
  visible.emplace_back("", kbF10, cmMenu);
  visible.emplace_back("", kbAltF3, cmClose);
  visible.emplace_back("", kbF5, cmZoom);
  visible.emplace_back("", kbCtrlF5, cmResize);
  visible.emplace_back("", kbF6, cmNext);
  visible.emplace_back("", kbShiftF6, cmPrev);
  return visible;
}

// The result points into defs and is valid only while that vector is left unchanged.
const TStatusDef* FindStatusDef(const TStatusDefs& defs, std::uint16_t helpCtx) {
  for (const TStatusDef& def : defs) {
    if (def.Holds(helpCtx)) return &def;
  }
  return nullptr;
}

}  // namespace rally::ui
