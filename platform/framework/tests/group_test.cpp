/*
 * Exercises how a group routes keys and mouse events to its views and moves selection and focus
 * among them. The fixture's group stands without an owner; probes are inserted into it and write
 * what reaches them to one shared log, whose order the tests compare. Inserting and selecting
 * probes can add focus entries too, so the log is cleared before a sequence that is to be
 * compared.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/framework/group.h"
#include "platform/framework/tests/probe.h"

namespace rally::ui {
namespace {

using testing::TProbe;
using Log = std::vector<std::string>;

// A focused group standing alone, as the root of its own little tree.
struct TGroupFixture : ::testing::Test {
  // No owner passes the focus down here, so both states are set by hand. Without sfFocused the
  // current view would be selected but not focused.
  TGroupFixture() : Group(TRect(0, 0, 40, 10)) { Group.SetState(sfSelected | sfFocused, true); }

  // Probes are five columns wide and by default all cover columns 0 to 4; tests that use the mouse
  // pass x to set them apart.
  TProbe* Add(const std::string& name, std::uint16_t options = ofSelectable, int x = 0) {
    return Group.Insert(std::make_unique<TProbe>(TRect(x, 0, x + 5, 1), name, Events, options));
  }

  TGroup Group;
  Log Events;
};

using GroupRouting = TGroupFixture;

TEST_F(GroupRouting, KeysGoToPreProcessThenCurrentThenPostProcess) {
  TProbe* pre = Add("pre", ofPreProcess);
  TProbe* current = Add("cur");
  Add("other");
  TProbe* post = Add("post", ofPostProcess);
  // The first selectable view inserted became current: pre lacks ofSelectable, and other came
  // later. Being neither current nor marked for another phase, other never sees the key.
  ASSERT_EQ(Group.Current, current);
  Events.clear();

  TEvent key = TEvent::Key('x');
  Group.HandleEvent(key);
  EXPECT_EQ(Events, (Log{"pre:pre", "cur:focused", "post:post"}));
  // A key nobody takes comes back unchanged, so the caller can still tell that it was not handled.
  EXPECT_EQ(key.What, evKeyDown);

  // The first taker ends the routing.
  struct Case {
    TProbe* Taker;
    Log Expected;
  };
  for (const Case& c : {Case{pre, {"pre:pre"}}, Case{current, {"pre:pre", "cur:focused"}},
                        Case{post, {"pre:pre", "cur:focused", "post:post"}}}) {
    // The cases share the probes, so the taker of the case before must be reset.
    for (TProbe* p : {pre, current, post}) p->Takes = nullptr;
    c.Taker->Takes = [](const TEvent&, TPhase) { return true; };
    Events.clear();
    // Each case needs a fresh event, since the taker clears the one it gets to evNothing.
    TEvent k = TEvent::Key('x');
    Group.HandleEvent(k);
    EXPECT_EQ(Events, c.Expected);
    EXPECT_EQ(k.What, evNothing);
  }
}

TEST_F(GroupRouting, PlainHotLetterPressesOnlyWhatTheFocusedControlLeaves) {
  // An input line that takes letters but leaves 'd', and a button with the
  // hot letter D that takes Alt-D in any phase and plain d after the focused control.
  TProbe* input = Add("input");
  // With both options set the button is offered a key before the focused control and again after
  // it, which is why it appears twice in the log for d.
  TProbe* button = Add("button", ofSelectable | ofPreProcess | ofPostProcess, 10);
  input->Takes = [](const TEvent& e, TPhase) {
    return e.KeyDown.CharCode() >= 'a' && e.KeyDown.CharCode() <= 'z' &&
           e.KeyDown.CharCode() != 'd';
  };
  button->Takes = [](const TEvent& e, TPhase phase) {
    if (e.KeyDown.KeyCode == 0x2000) return true;  // Alt-D
    return phase == phPostProcess && e.KeyDown.CharCode() == 'd';
  };
  // The low byte of a key code is its character: 0x2D78 holds 0x78 for x and 0x2064 holds 0x64 for
  // d. 0x2000 holds none, so the button recognises Alt-D by the whole code.
  struct Case {
    std::uint16_t Key;
    Log Expected;
  };
  const Case cases[] = {
      {0x2D78, {"button:pre", "input:focused"}},                 // x: typed
      {0x2064, {"button:pre", "input:focused", "button:post"}},  // d: the button's
      {0x2000, {"button:pre"}},                                  // Alt-D
  };
  for (const Case& c : cases) {
    Events.clear();
    TEvent key = TEvent::Key(c.Key);
    Group.HandleEvent(key);
    EXPECT_EQ(Events, c.Expected) << std::hex << c.Key;
    EXPECT_EQ(key.What, evNothing);
  }
}

TEST_F(GroupRouting, DisabledAndHiddenViewsGetNoKeysNorMouse) {
  TProbe* pre = Add("pre", ofPreProcess | ofFirstClick);
  TProbe* hidden = Add("hid", ofPostProcess);
  hidden->Hide();
  pre->SetState(sfDisabled, true);
  TEvent key = TEvent::Key('x');
  Group.HandleEvent(key);
  // Both probes cover column 1, so this press lands on a disabled view and a hidden one and must
  // reach neither.
  TEvent press = TEvent::MouseAt(evMouseDown, {1, 0}, mbLeftButton);
  Group.HandleEvent(press);
  EXPECT_TRUE(Events.empty()) << Events.front();
}

TEST_F(GroupRouting, MouseGoesToTheFrontmostViewAndStaysWithThePressedOne) {
  Add("back", ofSelectable | ofFirstClick);
  TProbe* front = Add("front", ofSelectable | ofFirstClick, 3);  // overlaps columns 3..4
  Events.clear();
  TEvent press = TEvent::MouseAt(evMouseDown, {3, 0}, mbLeftButton);
  Group.HandleEvent(press);
  EXPECT_EQ(Group.Current, front);  // the press selected it first
  // Column 0 belongs to back alone, yet the move and the release go to front, which took the
  // press. Only the next press is routed by position again.
  TEvent move = TEvent::MouseAt(evMouseMove, {0, 0}, mbLeftButton);
  Group.HandleEvent(move);
  TEvent release = TEvent::MouseAt(evMouseUp, {0, 0}, 0);
  Group.HandleEvent(release);
  TEvent again = TEvent::MouseAt(evMouseDown, {0, 0}, mbLeftButton);
  Group.HandleEvent(again);
  // The digit after mouse is the event's What: 1 for down, 4 for move, 2 for up.
  EXPECT_EQ(Events, (Log{"back:lost", "front:got", "front:mouse1", "front:mouse4", "front:mouse2",
                         "front:lost", "back:got", "back:mouse1"}));
}

TEST_F(GroupRouting, PressOnAnUnselectedViewOnlySelectsItWithoutFirstClick) {
  Add("a");
  TProbe* b = Add("b", ofSelectable, 10);
  Events.clear();
  TEvent press = TEvent::MouseAt(evMouseDown, {11, 0}, mbLeftButton);
  Group.HandleEvent(press);
  EXPECT_EQ(Group.Current, b);
  // The press is used up although b never logged it: selecting the view was its whole effect.
  EXPECT_EQ(press.What, evNothing);
  EXPECT_EQ(Events, (Log{"a:lost", "b:got"}));
}

using GroupSelection = TGroupFixture;

TEST_F(GroupSelection, SelectNextWrapsAroundAndSkipsWhatCannotBeSelected) {
  // Only a, e and f can be selected: b is disabled, c has no ofSelectable and d is hidden.
  // Forwards from a therefore lands on e, and backwards from a wraps to f.
  TProbe* a = Add("a");
  Add("b")->SetState(sfDisabled, true);
  Add("c", 0);
  Add("d")->Hide();
  TProbe* e = Add("e");
  TProbe* f = Add("f");
  struct Case {
    TProbe* From;
    bool Forwards;
    TProbe* To;
  };
  for (const Case& c : {Case{a, true, e}, Case{e, true, f}, Case{f, true, a}, Case{a, false, f},
                        Case{e, false, a}}) {
    c.From->Select();
    Group.SelectNext(c.Forwards);
    EXPECT_EQ(Group.Current, c.To);
    EXPECT_TRUE(c.To->GetState(sfSelected | sfFocused));
    EXPECT_FALSE(c.From->GetState(sfSelected));
  }
}

TEST_F(GroupSelection, FocusNextAsksTheViewLosingTheFocusSelectNextDoesNot) {
  TProbe* a = Add("a");
  TProbe* b = Add("b");
  // Makes the probe's Valid refuse cmReleasedFocus. FocusNext respects that and returns false with
  // a still current, while SelectNext moves to b regardless.
  a->MayLeave = false;
  EXPECT_FALSE(Group.FocusNext(true));
  EXPECT_EQ(Group.Current, a);
  Group.SelectNext(true);
  EXPECT_EQ(Group.Current, b);
}

TEST_F(GroupSelection, FocusMovesAreBroadcastToTheGroup) {
  TProbe* a = Add("a");
  TProbe* b = Add("b");
  ASSERT_TRUE(a->GetState(sfFocused));
  Events.clear();
  b->Select();
  EXPECT_EQ(Events, (Log{"a:lost", "b:got"}));
  EXPECT_FALSE(a->GetState(sfFocused));
  EXPECT_TRUE(b->GetState(sfSelected | sfFocused));

  // In a group without the focus a view is selected but not focused.
  Group.SetState(sfFocused, false);
  EXPECT_TRUE(b->GetState(sfSelected));
  EXPECT_FALSE(b->GetState(sfFocused));
  a->Select();
  EXPECT_FALSE(a->GetState(sfFocused));
}

TEST_F(GroupSelection, TheFocusedViewGivesTheFocusAwayWhenDisabledHiddenOrRemoved) {
  TProbe* a = Add("a");
  TProbe* b = Add("b");
  TProbe* c = Add("c");
  // From here each step takes the current view away: disabling c makes b current, hiding b makes a
  // current, and removing a leaves none, because c is still disabled and b hidden.
  c->Select();
  c->SetState(sfDisabled, true);
  EXPECT_EQ(Group.Current, b);
  EXPECT_FALSE(c->GetState(sfSelected | sfFocused));
  c->Select();  // refused while disabled
  EXPECT_EQ(Group.Current, b);

  b->Hide();
  EXPECT_EQ(Group.Current, a);

  // Remove hands ownership to the caller. Holding the result keeps a alive, so the second Remove
  // below gets a valid pointer to a view no longer in the group and returns nullptr.
  std::unique_ptr<TView> removed = Group.Remove(a);
  EXPECT_EQ(removed.get(), a);
  EXPECT_EQ(removed->Owner, nullptr);
  EXPECT_EQ(Group.Current, nullptr);  // nothing else can take it
  EXPECT_EQ(Group.Remove(a), nullptr);
}

}  // namespace
}  // namespace rally::ui
