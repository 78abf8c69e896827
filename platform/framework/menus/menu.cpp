/*
 * Builds menu descriptions as a tree of TMenuItem values and searches them by key. FindShortcut
 * walks the whole tree for commands, while the other two searches look at one level and return an
 * index.
 */
#include "platform/framework/menus/menu.h"

#include "platform/framework/controls/hot_key.h"

namespace rally::ui {

TMenuItem MenuItem(std::string_view name, std::uint16_t command, std::uint16_t keyCode,
                   std::uint16_t helpCtx, std::string_view keyText) {
  TMenuItem item;
  item.Name = name;
  item.KeyText = keyText;
  item.KeyCode = keyCode;
  item.Command = command;
  item.HelpCtx = helpCtx;
  return item;
}

TMenuItem SubMenu(std::string_view name, std::uint16_t keyCode, std::vector<TMenuItem> items,
                  std::uint16_t helpCtx) {
  TMenuItem item;
  item.Name = name;
  item.KeyCode = keyCode;
  item.HelpCtx = helpCtx;
  item.IsSubMenu = true;
  item.Items = std::move(items);
  return item;
}

const TMenuItem* FindShortcut(const std::vector<TMenuItem>& items, std::uint16_t keyCode) {
  // Code 0 stands for no shortcut; without this test it would match the first item that has none.
  if (keyCode == 0) return nullptr;
  for (const TMenuItem& item : items) {
    if (item.IsSubMenu) {
      // A submenu's own KeyCode is not compared here: it opens a menu and is left to
      // FindSubMenuKey. The result points into items, so it lasts as long as that vector is
      // unchanged.
      if (const TMenuItem* found = FindShortcut(item.Items, keyCode)) return found;
    } else if (item.KeyCode == keyCode) {
      return &item;
    }
  }
  return nullptr;
}

int FindHotItem(const std::vector<TMenuItem>& items, char c) {
  if (c == 0) return -1;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (IsPlainHotKey(static_cast<unsigned char>(c), HotLetter(items[i].Name))) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

int FindSubMenuKey(const std::vector<TMenuItem>& items, std::uint16_t keyCode) {
  if (keyCode == 0) return -1;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const TMenuItem& item = items[i];
    if (!item.IsSubMenu) continue;
    if (item.KeyCode == keyCode || IsAltHotKey(keyCode, HotLetter(item.Name))) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

}  // namespace rally::ui
