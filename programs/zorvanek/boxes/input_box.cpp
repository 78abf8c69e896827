/*
 * Builds a modal dialog of an input line, its label and two buttons, fills the line from the
 * caller's string and runs it on the desktop. InputBox works out the centred bounds and leaves the
 * rest to InputBoxRect.
 */
#include "programs/zorvanek/boxes/input_box.h"

#include <algorithm>
#include <memory>

#include "common/kamenicky.h"
#include "platform/framework/controls/button.h"
#include "platform/framework/controls/hot_key.h"
#include "platform/framework/controls/input_line.h"
#include "platform/framework/controls/label.h"
#include "programs/zorvanek/boxes/box_placement.h"
#include "programs/zorvanek/boxes/help_window.h"

namespace rally::editor {

using namespace rally::ui;

std::uint16_t InputBox(std::string_view title, std::string_view label, std::string& text,
                       std::uint8_t limit) {
  TGroup* owner = BoxOwner(false);
  if (owner == nullptr) return cmCancel;
  return InputBoxRect(CentredIn(*owner, 60, 8), title, label, text, limit);
}

std::uint16_t InputBoxRect(const TRect& bounds, std::string_view title, std::string_view label,
                           std::string& text, std::uint8_t limit) {
  TGroup* owner = BoxOwner(false);
  if (owner == nullptr) return cmCancel;
  auto box = std::make_unique<TArrowDialog>(bounds, title);
  const int width = bounds.Width();
  const int height = bounds.Height();
  const int n = DisplayLength(label);

  // The line is two columns wider than the limit but ends three columns short of the box's width.
  // Label length 5 and limit 5 in 60 columns give min(16, 57), so columns 9 to 15; with limit 80
  // the end is cut to 57.
  const int lineRight = std::min(n + 4 + limit + 2, width - 3);
  TInputLine* line =
      box->Insert(std::make_unique<TInputLine>(TRect(n + 4, 2, lineRight, 3), limit));
  box->Insert(std::make_unique<TLabel>(TRect(2, 2, n + 3, 3), label, line));
  box->Insert(std::make_unique<TButton>(TRect(width - 24, height - 4, width - 14, height - 2),
                                        "~O~.k."_kam, cmOK, bfDefault));
  box->Insert(std::make_unique<TButton>(TRect(width - 12, height - 4, width - 2, height - 2),
                                        "~Z~pět"_kam, cmCancel, bfNormal));
  // Makes the input line, not a button, the control in focus when the box opens.
  line->Select();

  box->HelpCtx = hcInputBox;
  line->SetData(text);
  const std::uint16_t result = owner->ExecView(box.get());
  // The input line belongs to the box, so its text is read while the box still exists.
  if (result != cmCancel) text = line->GetData();
  return result;
}

}  // namespace rally::editor
