/*
 * Builds the demo's status line, menu and dialogs and connects them by commands. cmOpenDialog
 * reaches TDemoApp::HandleEvent, which runs the demo dialog modally through RunDemoDialog. Inside
 * it a button sends cmShowMessage, and the dialog opens a message box as a second modal view on
 * top. When the dialog ends with cmOK, the typed text goes back to the application's Name, which
 * is offered again the next time.
 */
#include "platform/framework/demo/demo_app.h"

#include <vector>

#include "common/kamenicky.h"
#include "platform/framework/controls/button.h"
#include "platform/framework/controls/format_str.h"
#include "platform/framework/controls/hot_key.h"
#include "platform/framework/controls/input_line.h"
#include "platform/framework/controls/label.h"
#include "platform/framework/controls/static_text.h"
#include "platform/framework/desktop.h"
#include "platform/framework/dialog.h"
#include "platform/framework/menus/menu_bar.h"
#include "platform/framework/menus/status_line.h"

namespace rally::ui::demo {

namespace {

// Follows on from the commands 100 and 101 in the header; the values must stay distinct.
constexpr std::uint16_t cmDisabled = 102;
constexpr std::uint16_t hcDemoDialog = 500;

// A box in the manner of a message box: centred text and one button.
std::uint16_t ShowMessage(TProgram& app, std::string_view text) {
  // The box lives on the stack, which is enough because ExecView returns after the box has ended.
  TDialog box(TRect(0, 0, 40, 9), "Informace"_kam);
  box.Options |= ofCentered;
  box.Insert(std::make_unique<TStaticText>(TRect(3, 2, 38, 6), text));
  box.Insert(std::make_unique<TButton>(TRect(15, 6, 25, 8), "~O~.k.", cmOK, bfNormal));
  return app.DeskTop->ExecView(&box);
}

class TDemoDialog : public TDialog {
 public:
  TDemoDialog() : TDialog(TRect(0, 0, 50, 14), "Ukázka"_kam) {
    Options |= ofCentered;
    // Selects the second TStatusDef in InitStatusLine, so the status line offers Esc while this
    // dialog runs.
    HelpCtx = hcDemoDialog;
    Insert(std::make_unique<TStaticText>(
        TRect(3, 2, 47, 4), "\3Vyzkoušejte ovládání:\r\3Tab, šipky, Alt+písmeno, myš"_kam));
    // Kept because the label below links to it and the command handler reads its text.
    Line = Insert(std::make_unique<TInputLine>(TRect(13, 5, 37, 6), 40));
    Insert(std::make_unique<TLabel>(TRect(3, 5, 12, 6), "~J~méno:"_kam, Line));
    Insert(std::make_unique<TButton>(TRect(3, 8, 15, 10), "~U~kaž"_kam, cmShowMessage, bfNormal));
    Insert(std::make_unique<TButton>(TRect(19, 8, 31, 10), "~O~.k.", cmOK, bfDefault));
    Insert(std::make_unique<TButton>(TRect(35, 8, 47, 10), "~S~torno", cmCancel, bfNormal));
    auto* disabled =
        Insert(std::make_unique<TButton>(TRect(19, 11, 31, 13), "~V~ypnuto", cmDisabled, bfNormal));
    disabled->SetState(sfDisabled, true);
  }

  void HandleEvent(TEvent& event) override {
    TDialog::HandleEvent(event);
    if (event.What == evCommand && event.Message.Command == cmShowMessage) {
      // Cleared before the nested modal box runs, so that nothing handles the command a second
      // time.
      ClearEvent(event);
      if (TProgram::Application != nullptr) {
        ShowMessage(*TProgram::Application,
                    FormatStr("\3Zadali jste:\r\3\"%s\""_kam, {Line->GetData()}));
      }
    }
  }

  TInputLine* Line = nullptr;
};

}  // namespace

// The name is both input and result: it fills the line at the start and is overwritten on cmOK
// alone, so any other ending leaves it as it was.
std::uint16_t RunDemoDialog(TProgram& app, std::string& name) {
  TDemoDialog dialog;
  dialog.Line->SetData(name);
  const std::uint16_t result = app.DeskTop->ExecView(&dialog);
  if (result == cmOK) name = dialog.Line->GetData();
  return result;
}

std::unique_ptr<TStatusLine> TDemoApp::InitStatusLine(const TRect& extent) {
  TRect r = extent;
  // Keeps the last row of the extent: with B.Y at 25 the line covers row 24.
  r.A.Y = r.B.Y - 1;
  return std::make_unique<TStatusLine>(
      r, TStatusDefs{
             TStatusDef(hcNoContext, hcNoContext,
                        StdStatusKeys({TStatusItem("~F7~ Dialog", kbF7, cmOpenDialog),
                                       TStatusItem("~F10~ Menu", kbF10, cmMenu),
                                       TStatusItem("~Alt-X~ Konec", kbAltX, cmQuit)})),
             TStatusDef(hcDemoDialog, hcDemoDialog,
                        StdStatusKeys({TStatusItem("~Esc~ Zavři okno"_kam, kbEsc, cmClose)})),
         });
}

std::unique_ptr<TMenuBar> TDemoApp::InitMenuBar(const TRect& extent) {
  TRect r = extent;
  // Keeps the first row of the extent, since B.Y is the row after the last one.
  r.B.Y = r.A.Y + 1;
  return std::make_unique<TMenuBar>(
      r,
      std::vector<TMenuItem>{SubMenu("~D~emo", AltKeyCode('D'),
                                     {MenuItem("~D~ialog", cmOpenDialog, kbF7, hcNoContext, "F7"),
                                      MenuItem("~K~onec", cmQuit, kbAltX, hcNoContext, "Alt-X")})});
}

void TDemoApp::HandleEvent(TEvent& event) {
  TApplication::HandleEvent(event);
  if (event.What == evCommand && event.Message.Command == cmOpenDialog) {
    ClearEvent(event);
    RunDemoDialog(*this, Name);
    // This tests the name and not how the dialog ended, so after a cancel a name from an earlier
    // run is still shown.
    if (!Name.empty()) ShowMessage(*this, FormatStr("\3Naposledy: %s"_kam, {Name}));
  }
}

}  // namespace rally::ui::demo
