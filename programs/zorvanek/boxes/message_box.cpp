/*
 * Turns an options word into a modal dialog: the low two bits pick title and help context, the
 * button flags pick the row of buttons, and mfInsertInApp picks the owner. The MessageBox
 * overloads end in MessageBoxRect, which formats and cuts the text, places the buttons and returns
 * the result of ExecView. With no application running the answer is cmCancel and nothing is shown.
 */
#include "programs/zorvanek/boxes/message_box.h"

#include <array>
#include <memory>
#include <string>

#include "common/kamenicky.h"
#include "platform/framework/controls/button.h"
#include "platform/framework/controls/static_text.h"
#include "programs/zorvanek/boxes/box_placement.h"
#include "programs/zorvanek/boxes/help_window.h"

namespace rally::editor {

using namespace rally::ui;

namespace {

constexpr std::size_t kMaxShownText = 255;
constexpr int kButtonWidth = 10;
constexpr int kButtonStep = 12;

constexpr std::array<std::string_view, 4> kTitles{"Varování"_kam, "Chyba"_kam, "Informace"_kam,
                                                  "Dotaz"_kam};

struct ButtonKind {
  std::uint16_t Flag;
  std::string_view Title;
  std::uint16_t Command;
};

// Table order is the order on screen, and the first entry whose flag is set gets the focus.
constexpr std::array<ButtonKind, 4> kButtons{{
    {mfYesButton, "~A~no"_kam, cmYes},
    {mfNoButton, "~N~e"_kam, cmNo},
    {mfOKButton, "~O~.k."_kam, cmOK},
    {mfCancelButton, "~Z~pět"_kam, cmCancel},
}};

}  // namespace

std::uint16_t MessageBox(std::string_view text, const FormatParams* params, std::uint16_t options) {
  TGroup* owner = BoxOwner((options & mfInsertInApp) != 0);
  if (owner == nullptr) return cmCancel;
  return MessageBoxRect(CentredIn(*owner, 40, 9), text, params, options);
}

std::uint16_t MessageBox(std::string_view text, std::uint16_t options) {
  return MessageBox(text, nullptr, options);
}

std::uint16_t MessageBoxRect(const TRect& bounds, std::string_view text, const FormatParams* params,
                             std::uint16_t options) {
  TGroup* owner = BoxOwner((options & mfInsertInApp) != 0);
  if (owner == nullptr) return cmCancel;
  // Two bits give 0 to 3, so the index stays inside kTitles whatever the options.
  const std::uint16_t kind = options & 0x3;
  auto box = std::make_unique<TArrowDialog>(bounds, kTitles[kind]);
  const int width = bounds.Width();
  const int height = bounds.Height();

  // Null params leave the text as it stands, percent signs included. The cut comes after
  // formatting, so the limit counts the expanded text.
  std::string shown = params != nullptr ? FormatStr(text, *params) : std::string(text);
  if (shown.size() > kMaxShownText) shown.resize(kMaxShownText);
  box->Insert(std::make_unique<TStaticText>(TRect(3, 2, width - 2, height - 3), shown));

  int buttons = 0;
  for (const ButtonKind& b : kButtons)
    if ((options & b.Flag) != 0) ++buttons;
  // A button takes 12 columns, the last one without its gap of 2. Two buttons in 40 columns are 22
  // wide and start at 9 and 21; three are 34 wide and start at 3, 15 and 27.
  int x = (width - (kButtonStep * buttons - 2)) / 2;
  TButton* first = nullptr;
  for (const ButtonKind& b : kButtons) {
    if ((options & b.Flag) == 0) continue;
    TButton* button = box->Insert(std::make_unique<TButton>(
        TRect(x, height - 3, x + kButtonWidth, height - 1), b.Title, b.Command, bfNormal));
    if (first == nullptr) first = button;
    x += kButtonStep;
  }
  if (first != nullptr) first->Select();

  box->HelpCtx = hcMessageBox + kind;
  return owner->ExecView(box.get());
}

}  // namespace rally::editor
