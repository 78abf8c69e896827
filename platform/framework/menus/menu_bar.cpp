/*
 * Shows a row of menu entries and runs a modal session while the user picks one. Outside a session
 * HandleEvent posts shortcut commands at once or calls Run, which makes the bar modal through its
 * owner's ExecView. Execute then reads events itself and turns them into actions to choose, leave
 * or go on. Selected and Box hold the session's state: the highlighted entry and the dropped box,
 * if there is one. The chosen command is posted after the box is closed and the session is over.
 */
#include "platform/framework/menus/menu_bar.h"

#include <array>

#include "platform/framework/controls/hot_key.h"
#include "platform/framework/group.h"
#include "platform/framework/menus/menu_box.h"
#include "platform/framework/menus/menu_palette.h"

namespace rally::ui {

namespace {

using namespace menu_colours;

// Entries start one column in; each takes its name and a blank either side.
constexpr int kFirstColumn = 1;

// The drawing and the mouse lookup both rely on this width, so they agree on where an entry lies.
int EntryWidth(const TMenuItem& item) {
  return DisplayLength(item.Name) + 2;
}

}  // namespace

TMenuBar::TMenuBar(const TRect& bounds, std::vector<TMenuItem> menu)
    : TView(bounds), Menu(std::move(menu)) {
  // Lets the bar see keys and commands before the owner's current view does.
  Options |= ofPreProcess;
}

TPalette TMenuBar::GetPalette() const {
  return kMenuPalette;
}

std::uint16_t TMenuBar::GetHelpCtx() const {
  // The item in an open box comes first, then the highlighted entry, then the bar's own context.
  if (const TMenuItem* item = Chosen()) return item->HelpCtx;
  if (Selected >= 0) return Menu[static_cast<std::size_t>(Selected)].HelpCtx;
  return HelpCtx;
}

// With names 4 and 5 columns wide the entries start at 1 and 7, and a third one at 14.
int TMenuBar::EntryColumn(int entry) const {
  int x = kFirstColumn;
  for (int i = 0; i < entry; ++i) x += EntryWidth(Menu[static_cast<std::size_t>(i)]);
  return x;
}

// Ranges include their start but not their end, so neighbours never overlap. Column 0 and the
// space after the last entry give -1.
int TMenuBar::EntryAt(int x) const {
  int start = kFirstColumn;
  for (std::size_t i = 0; i < Menu.size(); ++i) {
    const int end = start + EntryWidth(Menu[i]);
    if (x >= start && x < end) return static_cast<int>(i);
    start = end;
  }
  return -1;
}

void TMenuBar::Draw() {
  TDrawBuffer line;
  line.MoveChar(0, ' ', GetColor(kNormal), Size.X);
  for (std::size_t i = 0; i < Menu.size(); ++i) {
    const int x = EntryColumn(static_cast<int>(i));
    // An entry that does not fit whole is left out, along with those after it.
    if (x + EntryWidth(Menu[i]) > Size.X) break;
    const bool selected = static_cast<int>(i) == Selected;
    const std::uint8_t text = GetColor(selected ? kSelected : kNormal);
    line.MoveChar(x, ' ', text, EntryWidth(Menu[i]));
    line.MoveCStr(x + 1, Menu[i].Name, text, GetColor(selected ? kSelectedHot : kHot));
  }
  WriteLine(0, 0, Size.X, 1, line);
}

void TMenuBar::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  switch (event.What) {
    case evKeyDown: {
      const std::uint16_t key = event.KeyDown.KeyCode;
      // A command shortcut wins over a key that opens a submenu. HandleSessionKey tests them the
      // other way round.
      if (const TMenuItem* item = FindShortcut(Menu, key)) {
        ClearEvent(event);
        PutEvent(TEvent::Command(item->Command));
      } else if (const int entry = FindSubMenuKey(Menu, key); entry >= 0) {
        ClearEvent(event);
        Run(entry, true);
      }
      break;
    }
    case evCommand:
      // The empty check matters: a session indexes Menu with Selected and divides by its size.
      if (event.Message.Command == cmMenu && !Menu.empty()) {
        ClearEvent(event);
        Run(0, false);
      }
      break;
    case evMouseDown:
      if (const int entry = EntryAt(MakeLocal(event.Mouse.Where).X); entry >= 0) {
        ClearEvent(event);
        Run(entry, true);
      }
      break;
    default:
      break;
  }
}

void TMenuBar::Run(int entry, bool drop) {
  if (Owner == nullptr) return;
  // Comes before ExecView because Execute expects a valid Selected. The bar already has an owner,
  // so ExecView does not insert or remove it.
  Highlight(entry, drop);
  const std::uint16_t command = Owner->ExecView(this);
  CloseBox();
  Selected = -1;
  DrawView();
  // Posted last, when the box is gone and the bar is no longer modal, so the command is handled
  // outside the session.
  if (command != 0) PutEvent(TEvent::Command(command));
}

std::uint16_t TMenuBar::Execute() {
  Ending = false;
  Result = 0;
  while (!Ending) {
    TEvent event;
    GetEvent(event);
    TAction action = TAction::None;
    if (event.What == evKeyDown) {
      action = HandleSessionKey(event);
    } else if ((event.What & evMouse) != 0) {
      action = HandleSessionMouse(event);
    } else if (event.What == evCommand) {
      // A status line key (F10 again, Alt-X): leave the menu; any command
      // but cmMenu still happens.
      if (event.Message.Command != cmMenu) PutEvent(event);
      action = TAction::Leave;
    }
    if (action == TAction::Choose) {
      const TMenuItem* item = Chosen();
      // A submenu entry without an open box gives nullptr, and an item with command 0 has nothing
      // to send; in both cases the session goes on.
      if (item != nullptr && item->Command != 0) {
        Result = item->Command;
        Ending = true;
      }
    } else if (action == TAction::Leave) {
      // Result is left as it is: 0 for a plain exit, or the command HandleSessionKey stored for a
      // shortcut.
      Ending = true;
    }
  }
  return Result;
}

// An end asked for from outside counts as a cancel, whatever command it names.
void TMenuBar::EndModal(std::uint16_t) {
  Result = 0;
  Ending = true;
}

TMenuBar::TAction TMenuBar::HandleSessionKey(const TEvent& event) {
  const std::uint16_t key = event.KeyDown.KeyCode;
  const int count = static_cast<int>(Menu.size());
  switch (key) {
    case kbLeft:
    case kbRight: {
      // Going left adds count - 1 instead of subtracting 1, so the value never turns negative:
      // with 4 entries, 0 goes to (0 + 3) % 4 = 3. A box open before the step is replaced by the
      // new entry's box.
      const int step = key == kbRight ? 1 : count - 1;
      Highlight((Selected + step) % count, Box != nullptr);
      return TAction::None;
    }
    case kbDown:
      if (Box == nullptr) {
        Highlight(Selected, true);
      } else {
        MoveInBox(1);
      }
      return TAction::None;
    case kbUp:
      if (Box != nullptr) MoveInBox(-1);
      return TAction::None;
    case kbEnter:
      if (Box == nullptr && Menu[static_cast<std::size_t>(Selected)].IsSubMenu) {
        Highlight(Selected, true);
        return TAction::None;
      }
      return TAction::Choose;
    case kbEsc:
      // The first Esc closes the box and keeps the entry highlighted; the next one leaves the
      // menu.
      if (Box != nullptr) {
        Highlight(Selected, false);
        return TAction::None;
      }
      return TAction::Leave;
    default:
      break;
  }
  if (const int entry = FindSubMenuKey(Menu, key); entry >= 0) {
    Highlight(entry, true);
    return TAction::None;
  }
  if (const TMenuItem* item = FindShortcut(Menu, key)) {
    Result = item->Command;
    return TAction::Leave;
  }
  const char c = static_cast<char>(event.KeyDown.CharCode());
  // With a box open, letters are looked up there alone; one that matches no item is swallowed.
  if (Box != nullptr) {
    const int index = FindHotItem(Box->Items, c);
    if (index < 0) return TAction::None;
    Box->Selected = index;
    Box->DrawView();
    return TAction::Choose;
  }
  const int entry = FindHotItem(Menu, c);
  if (entry < 0) return TAction::None;
  if (Menu[static_cast<std::size_t>(entry)].IsSubMenu) {
    Highlight(entry, true);
    return TAction::None;
  }
  Selected = entry;
  return TAction::Choose;
}

TMenuBar::TAction TMenuBar::HandleSessionMouse(const TEvent& event) {
  const TPoint where = event.Mouse.Where;
  if (Box != nullptr && Box->MouseInView(where)) {
    const int index = Box->ItemAt(where);
    // The highlight follows the mouse even with no button held; redrawing is skipped while it
    // stays on the same item.
    if (index >= 0 && index != Box->Selected) {
      Box->Selected = index;
      Box->DrawView();
    }
    // Choosing happens on release, so the user can press on the bar, drag down and let go on an
    // item.
    return event.What == evMouseUp && index >= 0 ? TAction::Choose : TAction::None;
  }
  if (MouseInView(where)) {
    const int entry = EntryAt(MakeLocal(where).X);
    if (entry < 0) return TAction::None;
    const bool pressed = event.What == evMouseDown || (event.Mouse.Buttons & mbLeftButton) != 0;
    // The second test avoids closing and rebuilding the same box on each move with the button
    // held.
    if (pressed && (entry != Selected || Box == nullptr)) Highlight(entry, true);
    if (event.What == evMouseUp && !Menu[static_cast<std::size_t>(entry)].IsSubMenu) {
      Selected = entry;
      return TAction::Choose;
    }
    return TAction::None;
  }
  // A press elsewhere ends the session, while moves and releases there are ignored.
  return event.What == evMouseDown ? TAction::Leave : TAction::None;
}

void TMenuBar::MoveInBox(int step) {
  const int count = static_cast<int>(Box->Items.size());
  // Adding count lets a step of -1 wrap: with 5 items, 0 goes to 4. Callers check first that a box
  // is open.
  Box->Selected = (Box->Selected + step + count) % count;
  Box->DrawView();
}

// Selected is set before DropBox, which reads it. The old box is closed first in any case, so
// there is at most one.
void TMenuBar::Highlight(int entry, bool drop) {
  Selected = entry;
  CloseBox();
  if (drop) DropBox();
  DrawView();
}

void TMenuBar::DropBox() {
  const TMenuItem& entry = Menu[static_cast<std::size_t>(Selected)];
  // A plain entry or an empty submenu leaves Box at nullptr, so code that uses Box can count on at
  // least one item.
  if (!entry.IsSubMenu || entry.Items.empty() || Owner == nullptr) return;
  // Origin is in the owner's coordinates, and so is the box placed there: for a bar at (0, 0) and
  // an entry at column 7 it opens at (7, 1).
  const TPoint where = Origin + TPoint{EntryColumn(Selected), 1};
  Box = Owner->Insert(std::make_unique<TMenuBox>(where, entry.Items));
}

void TMenuBar::CloseBox() {
  if (Box == nullptr) return;
  TMenuBox* box = Box;
  // Cleared before Remove, which redraws the owner, so nothing called from there finds the
  // outgoing box through the bar. Remove returns ownership, and dropping that result deletes the
  // box.
  Box = nullptr;
  if (Owner != nullptr) Owner->Remove(box);
}

const TMenuItem* TMenuBar::Chosen() const {
  if (Selected < 0) return nullptr;
  const TMenuItem& entry = Menu[static_cast<std::size_t>(Selected)];
  if (Box != nullptr) return &Box->Items[static_cast<std::size_t>(Box->Selected)];
  // A closed submenu has no command to choose; a plain entry on the bar stands for itself.
  return entry.IsSubMenu ? nullptr : &entry;
}

}  // namespace rally::ui
