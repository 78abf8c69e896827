// TMenuBar (row 0): the submenus of a menu description side by side. It
// takes part in the pre-process phase: shortcuts (F7, F9) become their
// commands, Alt and a submenu's hot letter drops that submenu, cmMenu (F10)
// enters the bar, a press of the mouse on an entry drops it. While the menu
// is in use it runs modally: Left and Right move along the bar, Up, Down
// and Enter drop or walk the menu box (TMenuBox), Enter or a hot letter
// chooses an item, Esc steps back; the mouse chooses on release. A chosen
// item's command is put with PutEvent.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/framework/menus/menu.h"
#include "platform/framework/view.h"

namespace rally::ui {

class TMenuBox;

class TMenuBar : public TView {
 public:
  TMenuBar(const TRect& bounds, std::vector<TMenuItem> menu);

  void Draw() override;
  void HandleEvent(TEvent& event) override;
  TPalette GetPalette() const override;
  std::uint16_t GetHelpCtx() const override;
  // The menu session, run by ExecView: returns the chosen command, or 0.
  std::uint16_t Execute() override;
  void EndModal(std::uint16_t command) override;

  std::vector<TMenuItem> Menu;

 private:
  enum class TAction { None, Choose, Leave };

  // Opens the session with bar entry `entry` highlighted (and dropped when
  // `drop`), then puts the chosen command.
  void Run(int entry, bool drop);
  TAction HandleSessionKey(const TEvent& event);
  TAction HandleSessionMouse(const TEvent& event);
  void MoveInBox(int step);
  void Highlight(int entry, bool drop);
  void DropBox();
  void CloseBox();
  // Bar entry at column x of the bar, -1 if none.
  int EntryAt(int x) const;
  int EntryColumn(int entry) const;
  // The item Enter would choose now, nullptr if none.
  const TMenuItem* Chosen() const;

  int Selected = -1;  // highlighted bar entry, -1 while not in use
  bool Ending = false;
  std::uint16_t Result = 0;
  TMenuBox* Box = nullptr;  // the dropped submenu, inserted in the owner while shown
};

}  // namespace rally::ui
