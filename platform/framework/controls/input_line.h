// TInputLine: a one-line text field. Data holds at most MaxLen Kamenický
// bytes; CurPos, FirstPos (horizontal scroll), SelStart and SelEnd are the
// editing state (LineEditor). The text is drawn from FirstPos between the
// first and last column, which hold the scroll marks "◄" / "►" when text
// lies beyond that edge; the selection is highlighted while focused.
//
// Keys: see LineEditor::HandleKey. Ins toggles overwrite mode and the cursor
// shape. Keys the field does not use (Up, Down, Tab, Enter, Esc, Alt keys,
// function keys) are left alone. Gaining the focus selects the whole text,
// and so does SetData. Mouse: a click places the cursor, a drag selects, a
// double click selects everything.
#pragma once

#include <string>
#include <string_view>

#include "platform/framework/controls/line_editor.h"
#include "platform/framework/view.h"

namespace rally::ui {

class TInputLine : public TView, public LineEditor {
 public:
  TInputLine(const TRect& bounds, int maxLen);

  void Draw() override;
  void HandleEvent(TEvent& event) override;
  void SetState(std::uint16_t state, bool enable) override;
  TPalette GetPalette() const override;

  std::string GetData() const { return Data; }
  // The program's text (cut to MaxLen): whole text selected, cursor at
  // the end, redrawn.
  void SetData(std::string_view data);
  // Selects the whole text (cursor at the end) or nothing (cursor at the
  // start), and redraws.
  void SelectAll(bool enable);

 private:
  int MouseColumn(const TEvent& event) const;
  void AfterEdit();

  int DragAnchor = -1;  // a mouse drag in progress selects from here
};

}  // namespace rally::ui
