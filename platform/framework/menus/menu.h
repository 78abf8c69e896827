// The menu description: a bar of submenus, each a list of items with a
// ~hot~ letter, a key text shown at the right ("F7"), a shortcut key, a
// command and a help context.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rally::ui {

struct TMenuItem {
  std::string Name;
  std::string KeyText;
  std::uint16_t KeyCode = 0;  // shortcut; for a submenu the key that opens it
  std::uint16_t Command = 0;
  std::uint16_t HelpCtx = 0;
  bool IsSubMenu = false;
  std::vector<TMenuItem> Items;  // a submenu's items
};

TMenuItem MenuItem(std::string_view name, std::uint16_t command, std::uint16_t keyCode,
                   std::uint16_t helpCtx = 0, std::string_view keyText = {});
TMenuItem SubMenu(std::string_view name, std::uint16_t keyCode, std::vector<TMenuItem> items,
                  std::uint16_t helpCtx = 0);

// The command item, at any depth, whose shortcut is this key; nullptr if none.
const TMenuItem* FindShortcut(const std::vector<TMenuItem>& items, std::uint16_t keyCode);

// Index of the item whose hot letter is c (either case), -1 if none.
int FindHotItem(const std::vector<TMenuItem>& items, char c);

// Index of the submenu opened by Alt and its hot letter or by its own key; -1 if none.
int FindSubMenuKey(const std::vector<TMenuItem>& items, std::uint16_t keyCode);

}  // namespace rally::ui
