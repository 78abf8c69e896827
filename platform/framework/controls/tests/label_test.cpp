/*
 * Tests TLabel beside the input line it is linked to, and TStaticText on its own. The label tests
 * queue input on platform.Events and let Run play it in a modal dialog. They check that the
 * label's colour follows the focus of its control and that a click or the hot letter moves the
 * focus there.
 */
#include "platform/framework/controls/label.h"

#include <gtest/gtest.h>

#include <memory>

#include "common/kamenicky.h"
#include "platform/framework/controls/input_line.h"
#include "platform/framework/desktop.h"
#include "platform/framework/dialog.h"
#include "platform/framework/terminal/application.h"
#include "platform/framework/testing/test_platform.h"

namespace rally::ui {
namespace {

using testing::TTestPlatform;

// A dialog at the desktop's top-left (screen row 1): two input lines, the
// second one labelled " S" at dialog (4, 3), screen (4, 4).
class LabelTest : public ::testing::Test {
 protected:
  LabelTest() {
    dialog = std::make_unique<TDialog>(TRect(0, 0, 40, 12), "Test");
    first = dialog->Insert(std::make_unique<TInputLine>(TRect(10, 1, 16, 2), 4));
    linked = dialog->Insert(std::make_unique<TInputLine>(TRect(10, 3, 16, 4), 4));
    // The label is given a pointer to its control, so linked must be inserted first.
    label = dialog->Insert(std::make_unique<TLabel>(TRect(4, 3, 9, 4), " S", linked));
  }
  void Run() { app.DeskTop->ExecView(dialog.get()); }

  TTestPlatform platform;
  TApplication app{platform.Events, platform.Presenter};
  std::unique_ptr<TDialog> dialog;
  TInputLine* first = nullptr;
  TInputLine* linked = nullptr;
  TLabel* label = nullptr;
};

TEST_F(LabelTest, HighlightedWhileItsControlHasTheFocus) {
  platform.Events
      .Then([&] {
        EXPECT_EQ(platform.Text(4, 4, 5), "  S  ") << "one column in";
        // Column 6 is the S: the label starts at 4, and the indent and the blank in its text take
        // one column each.
        EXPECT_EQ(platform.Cell(6, 4).Attr, 0x70);
      })
      .Key(kbTab)
      .Then([&] { EXPECT_EQ(platform.Cell(6, 4).Attr, 0x7F); })
      .Key(kbTab)
      .Then([&] { EXPECT_EQ(platform.Cell(6, 4).Attr, 0x70); });
  Run();
}

TEST_F(LabelTest, ClickOrHotLetterFocusesTheControl) {
  platform.Events.Click(5, 4).Then([&] { EXPECT_TRUE(linked->GetState(sfFocused)); });
  Run();

  label->Text = "~J~méno"_kam;
  // The first run left the focus on linked; without moving it away the second check would prove
  // nothing.
  first->Focus();
  platform.Events.Alt('j').Then([&] { EXPECT_TRUE(linked->GetState(sfFocused)); });
  Run();
}

TEST(StaticText, DrawsLinesCentredAndWrapped) {
  TTestPlatform platform;
  TApplication app{platform.Events, platform.Presenter};
  auto dialog = std::make_unique<TDialog>(TRect(0, 0, 20, 8), "T");
  // The octal escape ends before the a, while a hexadecimal one would swallow a and b as digits.
  // The box is 10 wide, so ab gets (10 - 2) / 2 = 4 blanks before it.
  dialog->Insert(std::make_unique<TStaticText>(TRect(2, 1, 12, 5), "\3ab\rone two three"));
  platform.Events.Then([&] {
    EXPECT_EQ(platform.Text(2, 2, 10), "    ab    ");
    EXPECT_EQ(platform.Text(2, 3, 10), "one two   ");
    EXPECT_EQ(platform.Text(2, 4, 10), "three     ");
    EXPECT_EQ(platform.Cell(2, 2).Attr, 0x70) << "black on the dialog's grey";
  });
  app.DeskTop->ExecView(dialog.get());
}

}  // namespace
}  // namespace rally::ui
