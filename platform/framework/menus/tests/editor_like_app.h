// An application with a menu bar and a status line shaped like the
// editor's, which records the commands that reach it unhandled.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "common/kamenicky.h"
#include "platform/framework/menus/menu_bar.h"
#include "platform/framework/menus/status_line.h"
#include "platform/framework/terminal/application.h"

namespace rally::ui::testing {

inline constexpr std::uint16_t cmEditMap = 111;
inline constexpr std::uint16_t cmOtherFile = 113;
inline constexpr std::uint16_t hcDialog = 999;

class TEditorLikeApp : public TApplication {
 public:
  using TApplication::TApplication;

  // One submenu on the top row. 0x3100 is the key code of Alt-N, matching the hot letter, and F7
  // and F9 are the shortcuts of its two items.
  std::unique_ptr<TMenuBar> InitMenuBar(const TRect& extent) override {
    TRect r = extent;
    r.B.Y = r.A.Y + 1;
    return std::make_unique<TMenuBar>(
        r, std::vector<TMenuItem>{SubMenu(
               "~N~abídka"_kam, 0x3100,
               {MenuItem("~E~ditace mapy"_kam, cmEditMap, kbF7, hcNoContext, "F7"),
                MenuItem("~J~iný datový soubor"_kam, cmOtherFile, kbF9, hcNoContext, "F9")})});
  }

  // The line takes the last row of the extent. The two definitions hold just the contexts 0 and
  // 999, so a dialog with another context, such as 65024, gets a blank line and untranslated keys.
  // Esc becomes cmClose only in context 999.
  std::unique_ptr<TStatusLine> InitStatusLine(const TRect& extent) override {
    TRect r = extent;
    r.A.Y = r.B.Y - 1;
    return std::make_unique<TStatusLine>(
        r, TStatusDefs{
               TStatusDef(0, 0,
                          StdStatusKeys({TStatusItem("~F10~ Menu", kbF10, cmMenu),
                                         TStatusItem("~Alt-X~ Konec", kbAltX, cmQuit)})),
               TStatusDef(hcDialog, hcDialog,
                          StdStatusKeys({TStatusItem("~Esc~ Zavři okno"_kam, kbEsc, cmClose)})),
           });
  }

  // The base class goes first, so a command it has already consumed is not recorded. Clearing the
  // event afterwards marks the recorded command as used.
  void HandleEvent(TEvent& event) override {
    TApplication::HandleEvent(event);
    if (event.What == evCommand) {
      Commands.push_back(event.Message.Command);
      ClearEvent(event);
    }
  }

  std::vector<std::uint16_t> Commands;
};

}  // namespace rally::ui::testing
