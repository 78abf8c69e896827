#include "platform/framework/controls/button.h"

#include <gtest/gtest.h>

#include <memory>

#include "common/kamenicky.h"
#include "platform/framework/controls/input_line.h"
#include "platform/framework/desktop.h"
#include "platform/framework/terminal/application.h"
#include "platform/framework/testing/probe_dialog.h"
#include "platform/framework/testing/test_platform.h"

namespace rally::ui {
namespace {

using testing::TProbeDialog;
using testing::TTestPlatform;

constexpr std::uint16_t cmNextStation = 2224;
constexpr std::uint16_t kAltD = 0x2000;

// Leaves letters to the rest of the dialog, as a numeric field does.
class TDigitLine : public TInputLine {
 public:
  using TInputLine::TInputLine;
  void HandleEvent(TEvent& event) override {
    if (event.What == evKeyDown) {
      const char c = AsciiUpper(static_cast<char>(event.KeyDown.CharCode()));
      if (c >= 'A' && c <= 'Z') return;
    }
    TInputLine::HandleEvent(event);
  }
};

// A dialog at the desktop's top-left (screen row 1) with an input line
// first (it has the focus) and a "~D~alší" button at (5, 3)-(20, 5).
class ButtonTest : public ::testing::Test {
 protected:
  void Build(bool digitLine) {
    dialog = std::make_unique<TProbeDialog>(TRect(0, 0, 40, 10), "Test");
    if (digitLine) {
      line = dialog->Insert(std::make_unique<TDigitLine>(TRect(3, 1, 10, 2), 5));
    } else {
      line = dialog->Insert(std::make_unique<TInputLine>(TRect(3, 1, 10, 2), 5));
    }
    button = dialog->Insert(
        std::make_unique<TButton>(TRect(5, 3, 20, 5), "~D~alší"_kam, cmNextStation, bfNormal));
  }
  std::uint16_t Run() { return app.DeskTop->ExecView(dialog.get()); }

  TTestPlatform platform;
  TApplication app{platform.Events, platform.Presenter};
  std::unique_ptr<TProbeDialog> dialog;
  TInputLine* line = nullptr;
  TButton* button = nullptr;
};

TEST_F(ButtonTest, PlainHotLetterOnlyWhenTheFocusedControlLeavesItAltAlways) {
  struct Case {
    bool DigitLine;
    std::uint16_t Key;
    bool Pressed;
    const char* LineText;
  };
  const Case cases[] = {
      {false, 'd', false, "d"},  // the input line takes the letter
      {false, kAltD, true, ""},  // Alt and the letter in any phase
      {true, 'd', true, ""},     // the field leaves it: post-process phase
      {true, 'D', true, ""},    {true, 'x', false, ""},
  };
  for (const Case& c : cases) {
    Build(c.DigitLine);
    platform.Events.Key(c.Key).Then([&] {
      EXPECT_TRUE(line->GetState(sfFocused)) << "pressing a button does not move the focus";
    });
    Run();
    const bool pressed = dialog->Commands() == std::vector<std::uint16_t>{cmNextStation};
    EXPECT_EQ(pressed, c.Pressed) << std::hex << c.Key << " digit line " << c.DigitLine;
    EXPECT_EQ(line->Data, c.LineText);
  }
}

TEST_F(ButtonTest, CommandArrivesAsTheNextEventNotInsideThePress) {
  Build(false);
  platform.Events.Key(kAltD).Key('x');
  Run();
  EXPECT_EQ(dialog->Log, (std::vector<std::string>{"key:2000", "cmd:2224", "key:0078"}));
}

TEST_F(ButtonTest, SpaceAndEnterPressTheFocusedButtonOnly) {
  Build(false);
  platform.Events.Key(kbSpace).Key(kbEnter).Key(kbTab).Key(kbSpace).Key(kbEnter);
  Run();
  EXPECT_EQ(line->Data, " ") << "Space goes to the focused input line";
  EXPECT_EQ(dialog->Commands(), (std::vector<std::uint16_t>{cmNextStation, cmNextStation}));
}

TEST_F(ButtonTest, ClickReleasedInsidePressesWithoutTakingTheFocus) {
  Build(false);
  // Screen coordinates: the dialog's origin is (0, 1).
  platform.Events.Click(8, 4)
      .Then([&] {
        EXPECT_EQ(dialog->Commands(), std::vector<std::uint16_t>{cmNextStation});
        EXPECT_TRUE(line->GetState(sfFocused));
        EXPECT_FALSE(button->GetState(sfSelected));
      })
      .Drag(8, 4, 30, 8)  // released outside: no press
      .Then([&] { EXPECT_EQ(dialog->Commands().size(), 1u); });
  Run();
}

TEST_F(ButtonTest, DisabledButtonIsDimAndIgnoresEverything) {
  Build(true);
  button->SetState(sfDisabled, true);
  platform.Events.Key(kAltD).Key('d').Click(8, 4).Then([&] {
    EXPECT_EQ(platform.Cell(9, 4).Attr, 0x78) << "dim face";
    EXPECT_EQ(platform.Cell(9, 4).Char, 'D');
  });
  Run();
  EXPECT_TRUE(dialog->Commands().empty());
}

TEST_F(ButtonTest, DrawnWithShadowInLastColumnAndRow) {
  Build(false);
  platform.Events.Then([&] {
    // Face: 14 columns with the title centred, the shadow column after it.
    EXPECT_EQ(platform.Text(5, 4, 15), "    Další     ▄");
    EXPECT_EQ(platform.Text(5, 5, 15), " ▀▀▀▀▀▀▀▀▀▀▀▀▀▀");
    EXPECT_EQ(platform.Cell(6, 4).Attr, 0x20) << "black on green";
    EXPECT_EQ(platform.Cell(9, 4).Attr, 0x2E) << "hot letter";
    EXPECT_EQ(platform.Cell(19, 4).Attr, 0x70) << "shadow on the dialog's grey";
  });
  platform.Events.Key(kbTab).Then([&] { EXPECT_EQ(platform.Cell(6, 4).Attr, 0x2F) << "focused"; });
  Run();
}

// Enter in a dialog presses its default button; while another button has
// the focus, that one is the default, and the part goes back when it loses
// the focus.
TEST(DefaultButton, EnterPressesTheDefaultOrTheFocusedButton) {
  struct Case {
    int Tabs;
    std::uint16_t Expected;
  };
  for (const Case c : {Case{0, cmOK}, Case{2, cmNo}, Case{3, cmOK}}) {
    TTestPlatform platform;
    TApplication app{platform.Events, platform.Presenter};
    auto dialog = std::make_unique<TDialog>(TRect(0, 0, 40, 10), "Test");
    dialog->Insert(std::make_unique<TInputLine>(TRect(3, 1, 20, 2), 10));
    dialog->Insert(std::make_unique<TButton>(TRect(3, 5, 13, 7), "~O~.k.", cmOK, bfDefault));
    dialog->Insert(std::make_unique<TButton>(TRect(15, 5, 25, 7), "~N~e", cmNo, bfNormal));
    for (int i = 0; i < c.Tabs; ++i) platform.Events.Key(kbTab);
    platform.Events.Key(kbEnter);
    EXPECT_EQ(app.DeskTop->ExecView(dialog.get()), c.Expected) << c.Tabs << " tabs";
  }
}

}  // namespace
}  // namespace rally::ui
