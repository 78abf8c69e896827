#include "programs/zorvanek/num_input_line.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/kamenicky.h"
#include "platform/framework/dialog.h"
#include "platform/framework/keys.h"
#include "programs/zorvanek/tests/editor_test_app.h"
#include "programs/zorvanek/value_text.h"

namespace rally::editor::testing {
namespace {

using namespace rally::ui;

// A dialog holding one numeric field and one value text.
class NumericFieldTest : public EditorTest {
 protected:
  NumericFieldTest() {
    Field = Box->Insert(std::make_unique<TNumInputLine>(2, 2, 4, 0));
    Wide = Box->Insert(std::make_unique<TNumInputLine>(2, 4, 4, 2));
    Shown = Box->Insert(std::make_unique<TValueText>(2, 6, 20));
    Field->Select();
  }
  void Run() { App.DeskTop->ExecView(Box.get()); }

  std::unique_ptr<TDialog> Box = std::make_unique<TDialog>(TRect(0, 0, 30, 10), "T");
  TNumInputLine* Field = nullptr;
  TNumInputLine* Wide = nullptr;
  TValueText* Shown = nullptr;
};

TEST_F(NumericFieldTest, RefusedEditsLeaveTextCursorAndSelection) {
  struct Case {
    const char* Start;  // set as the program sets it: all selected
    const char* Typed;
    const char* Text;
    int Value;
  };
  const Case cases[] = {
      {"12", "3", "3", 3},    // the selection is replaced
      {"12", ".", "12", 12},  // no point in an integer field
      {"12", "-", "12", 12},       {"12", "+", "12", 12},
      {"12", "x", "12", 12},       {"", "  7", "  7", 7},  // blanks in front stay
      {"", "1 2", "12", 12},                               // a blank after a digit is refused
      {"", "12345", "1234", 1234},                         // the fifth digit does not fit
  };
  for (const Case& c : cases) {
    Events.Then([&, c] { Field->SetNumberText(c.Start); }).Type(c.Typed).Then([&, c] {
      EXPECT_EQ(Field->Data, c.Text) << c.Start << " + " << c.Typed;
      EXPECT_EQ(Field->Value, c.Value) << c.Typed;
    });
  }
  // A refused key keeps the whole text selected: the next digit replaces it.
  Events.Then([&] { Field->SetNumberText("  42"); }).Type("x").Then([&] {
    EXPECT_EQ(Field->CurPos, 4);
    EXPECT_EQ(Field->SelEnd - Field->SelStart, 4);
  });
  Events.Type("7").Then([&] { EXPECT_EQ(Field->Data, "7"); });
  Run();
}

TEST_F(NumericFieldTest, AFullFieldTakesADigitOnlyOverASelectionOrInOverwriteMode) {
  struct Case {
    const char* Start;
    std::uint16_t Keys[2];  // before typing; 0 for none
    const char* Typed;
    const char* Text;
  };
  const Case cases[] = {
      {"1234", {0, 0}, "5", "5"},               // the whole text was selected
      {"1234", {kbEnd, 0}, "5", "1234"},        // no room for a fifth digit
      {"1234", {kbHome, kbIns}, "56", "5634"},  // overwrite mode
      {"  12", {kbHome, kbIns}, "9", "  12"},   // "9 12" has a blank after a digit
  };
  for (const Case& c : cases) {
    Events.Then([&, c] {
      Field->OverwriteMode = false;
      Field->SetNumberText(c.Start);
    });
    for (const std::uint16_t key : c.Keys)
      if (key != 0) Events.Key(key);
    Events.Type(c.Typed).Then([&, c] {
      EXPECT_EQ(Field->Data, c.Text) << c.Start << " + " << c.Typed;
      EXPECT_EQ(Field->Value, std::stoi(c.Text)) << c.Typed;
    });
  }
  Run();
}

TEST_F(NumericFieldTest, TheButtonLettersGoOnUntouched) {
  for (const char letter : std::string("dDgGnNpPsS")) {
    TEvent key = TEvent::Key(static_cast<std::uint16_t>(static_cast<unsigned char>(letter)));
    Field->SetNumberText("5");
    Field->HandleEvent(key);
    EXPECT_EQ(key.What, evKeyDown) << letter;
    EXPECT_EQ(Field->Data, "5");
  }
  TEvent other = TEvent::Key('u');
  Field->SetState(sfSelected, true);
  Field->HandleEvent(other);
  EXPECT_EQ(other.What, evNothing);  // taken, and refused as no digit
}

TEST_F(NumericFieldTest, NormalizeRightAlignsAndValueFollows) {
  struct Case {
    bool Fraction;
    const char* Text;
    const char* Normal;
    int Value;
  };
  const Case cases[] = {
      {false, "", "   0", 0},          {false, "007", "   7", 7},  {false, " 12", "  12", 12},
      {true, "3.5", "   3.50", 0},     {true, ".5", "   0.50", 0}, {true, "12", "  12.00", 0},
      {true, "1234.56", "1234.56", 0},
  };
  for (const Case& c : cases) {
    TNumInputLine* f = c.Fraction ? Wide : Field;
    f->SetNumberText(c.Text);
    f->Normalize();
    EXPECT_EQ(f->Data, c.Normal) << c.Text;
    EXPECT_EQ(f->Value, c.Value) << c.Text;
  }
  // Ctrl-Y empties the field: valid, reads 0.
  Events.Then([&] { Field->SetNumberText("  99"); }).Key(kbCtrlY).Then([&] {
    EXPECT_EQ(Field->Data, "");
    EXPECT_EQ(Field->Value, 0);
  });
  Run();
}

TEST_F(NumericFieldTest, ValueTextShowsOnlyWhatFitsInItsColour) {
  Shown->SetText(Utf8ToKamenicky("Dvacet znaků a ještě víc"));
  Events.Then([&] {
    // The dialog stands at the desktop's top-left corner, below the menu bar.
    const std::string row = Platform.Text(2, 1 + 6, 21);
    EXPECT_EQ(row, "Dvacet znaků a ještě ");
    EXPECT_EQ(Platform.Cell(2, 7).Attr, Platform.Cell(21, 7).Attr);
  });
  Run();
}

}  // namespace
}  // namespace rally::editor::testing
