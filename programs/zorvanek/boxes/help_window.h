// Help for the editor's boxes: ShowHelpTopic finds a topic of the help
// topics file and shows it in a THelpWindow; THelpDialog answers F1 with the
// topic of its own help context; TArrowDialog moves between its controls
// with the arrow keys as Tab and Shift-Tab do.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/dialog.h"
#include "platform/framework/window.h"

namespace rally::editor {

inline constexpr std::uint16_t hcHelpWindow = 2501;

// Shows the first topic numbered helpCtx modally on the desktop, or an error
// box (kind error, "~O~.k.") when the help file cannot be opened or the
// topic cannot be shown.
void ShowHelpTopic(std::uint16_t helpCtx);

// Where ShowHelpTopic looks for the help topics file, first match wins.
// HelpFileCandidates by default; tests point it elsewhere.
extern std::vector<std::string> (*HelpFileSource)();

// A topic's window: W + 4 columns by H + 2 rows at the left edge of the
// desktop, its bottom frame on the last desktop row; cyan, movable and
// closable. Lines are drawn from column 2 as they stand, cut at the outer
// edge. Closed by the close box or Esc (the modal run ends with cmOK).
class THelpWindow : public ui::TWindow {
 public:
  static constexpr int kMaxLines = 23;

  THelpWindow(std::uint8_t width, std::uint8_t height);

  // Appends a line (Kamenický); an empty line stays blank.
  void AddLine(std::string_view text);

  void Draw() override;
  void HandleEvent(ui::TEvent& event) override;

  std::array<std::unique_ptr<std::string>, kMaxLines> Lines;  // Lines[0] is row 1
  std::uint8_t Count = 0;
  std::uint8_t LineTotal = 0;
};

// A dialog whose F1 shows the help topic of its own help context.
class THelpDialog : public ui::TDialog {
 public:
  using ui::TDialog::TDialog;

  void HandleEvent(ui::TEvent& event) override;
  virtual void ShowHelp();
};

// Down and Right select the next control in Tab order, Up and Left the
// previous one, wrapping around, without asking the control left to validate.
class TArrowDialog : public THelpDialog {
 public:
  using THelpDialog::THelpDialog;

  void HandleEvent(ui::TEvent& event) override;
};

}  // namespace rally::editor
