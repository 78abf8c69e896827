/*
 * Exercises the station editor on tables held in memory, with no dialog drawn. A typical test
 * builds a table with Numbered, puts a StationEditor over it, makes a form from a record with
 * FormOf, changes the form and hands it back together with a focus. The editor writes into the
 * caller's table, so the results are read from there. A new editor stands on the table's last
 * station, which is why tests that need another one walk to it first. The last test covers
 * RowAbove and RowBelow, which need no editor.
 */
#include "programs/zorvanek/station_editor.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "programs/zorvanek/editor_state.h"
#include "programs/zorvanek/tests/form_focus_print.h"

namespace rally::editor {
namespace {

constexpr Direction kNorth = Direction::North;
constexpr Direction kEast = Direction::East;

FormFocus Neighbour(Direction row) {
  return FormFocus::OnNeighbour(row);
}
FormFocus Distance(Direction row) {
  return FormFocus::OnDistance(row);
}
const FormFocus kOnName = FormFocus::On(FormField::Name);
// None stands for a focus outside the form's own fields; it is also what a new editor holds as its
// last focus.
const FormFocus kOnButton = FormFocus::On(FormField::None);

// The editor's table with stations "S1" to "Sn".
StationTable Numbered(std::size_t count) {
  StationTable table = EditorState::BlankTable();
  // Slot 0 stays blank: stations are numbered from 1, and 0 in a neighbour field leads nowhere.
  for (std::size_t k = 1; k <= count; ++k) table.Records[k].SetName("S" + std::to_string(k));
  table.StationCount = count;
  return table;
}

// What the dialog would read with the station shown and nothing typed.
StationForm FormOf(const StationRecord& record) {
  StationForm form{std::string(record.Name()), std::string(record.Abbreviation()), {}, {}};
  for (const Direction d : kDirections) {
    form.Neighbour[SlotOf(d)] = record.Link(d).Neighbour;
    form.DistanceKm[SlotOf(d)] = record.Link(d).DistanceKm;
  }
  return form;
}

// The bound for a neighbour is the number of stations, not the size of the table: with three
// stations 4 is cleared just as 800 is. 0 is kept in both columns, and outside the number fields
// the number passed in makes no difference.
TEST(StationEditorTest, LeavingAFieldClearsANeighbourOutsideTheMapOrItselfAndADistanceAbove255) {
  StationTable table = Numbered(3);
  const StationEditor editor(table);  // on station 3
  struct Case {
    FormFocus Field;
    int Number;
    bool Cleared;
  };
  const Case cases[] = {
      {Neighbour(kNorth), 0, false},
      {Neighbour(kNorth), 2, false},
      {Neighbour(Direction::NorthWest), 3, true},  // the station itself
      {Neighbour(kNorth), 4, true},
      {Neighbour(kNorth), 800, true},
      {Neighbour(kNorth), -1, true},
      {Distance(kNorth), 0, false},
      {Distance(Direction::South), 255, false},
      {Distance(kNorth), 256, true},
      {Distance(kNorth), 9999, true},
      {kOnName, 9999, false},
      {kOnButton, 9999, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(editor.ClearsOnLeaving(c.Field, c.Number), c.Cleared)
        << ::testing::PrintToString(c.Field) << " " << c.Number;
  }
}

// Typed numbers that break the rules are stored as 0, not cut down to fit: a distance of 300 must
// give 0, not 44, its value modulo 256.
TEST(StationEditorTest, StoringChecksTheFocusedFieldOnlyAndKeepsLinksReadFromTheFile) {
  struct Case {
    FormFocus Focused;
    int Typed;
    int Stored;
  };
  const Case cases[] = {
      {Neighbour(kNorth), 9, 0},
      {Neighbour(kNorth), 2, 2},
      {Neighbour(kNorth), 3, 0},
      {Distance(kNorth), 300, 0},
      {Distance(kNorth), 256, 0},
      {Distance(kNorth), 255, 255},
      {kOnName, 0, 0},
  };
  for (const Case& c : cases) {
    StationTable table = Numbered(3);
    // Set before FormOf runs, so 900 is in the form handed to StoreShown. It survives because the
    // focus is on another row; a check of all the fields would turn it into 0.
    table.Records[3].Link(Direction::South) = {900, 12};  // beyond the map, never left
    StationEditor editor(table);
    StationForm form = FormOf(table.Records[3]);
    form.Name = "Nove";
    // Just the field with the focus gets the typed number. For kOnName neither line applies, and
    // the 0 expected is the untouched north link.
    if (c.Focused.Field == FormField::Neighbour) form.Neighbour[SlotOf(kNorth)] = c.Typed;
    if (c.Focused.Field == FormField::Distance) form.DistanceKm[SlotOf(kNorth)] = c.Typed;
    ASSERT_TRUE(editor.StoreShown(form, c.Focused));
    const StationRecord& stored = table.Records[3];
    const StationLink north = stored.Link(kNorth);
    EXPECT_EQ(c.Focused.Field == FormField::Distance ? north.DistanceKm : north.Neighbour, c.Stored)
        << ::testing::PrintToString(c.Focused) << " " << c.Typed;
    EXPECT_EQ(stored.Name(), "Nove");
    EXPECT_EQ(stored.Link(Direction::South), (StationLink{900, 12}));
  }
}

// Each move gets a form with a changed name, so the record left behind shows whether the form was
// stored. A move from 3 to 4 leaves "Upraveno" in record 3; one from 5 to 5 returns false and
// record 5 is still "S5".
TEST(StationEditorTest, AMoveStoresTheStationLeftAndOneWithNowhereToGoStoresNothing) {
  using Move = std::function<bool(StationEditor&, const StationForm&)>;
  const Move next = [](StationEditor& e, const StationForm& f) { return e.ToNext(f, kOnName); };
  const Move previous = [](StationEditor& e, const StationForm& f) {
    return e.ToPrevious(f, kOnName);
  };
  const Move first = [](StationEditor& e, const StationForm& f) { return e.ToFirst(f, kOnName); };
  const Move last = [](StationEditor& e, const StationForm& f) { return e.ToLast(f, kOnName); };
  struct Case {
    const char* Name;
    std::uint16_t From;
    Move Go;
    std::uint16_t To;  // the station From when the move goes nowhere
  };
  const Case cases[] = {
      {"next", 3, next, 4},         {"next from the last", 5, next, 5},
      {"previous", 3, previous, 2}, {"previous from the first", 1, previous, 1},
      {"first", 4, first, 1},       {"first from the first", 1, first, 1},
      {"last", 2, last, 5},         {"last from the last", 5, last, 5},
  };
  for (const Case& c : cases) {
    StationTable table = Numbered(5);
    StationEditor editor(table);
    // The editor opens on station 5, so lower starting points are reached from the first station
    // upwards. These moves store forms too; passing each station's own unchanged values keeps the
    // names as Numbered set them.
    if (c.From < 5) {
      editor.ToFirst(FormOf(table.Records[5]), kOnName);
      while (editor.Current() < c.From) editor.ToNext(FormOf(editor.ShownRecord()), kOnName);
    }
    ASSERT_EQ(editor.Current(), c.From);
    StationForm edited = FormOf(table.Records[c.From]);
    edited.Name = "Upraveno";
    const bool moved = c.To != c.From;
    EXPECT_EQ(c.Go(editor, edited), moved) << c.Name;
    EXPECT_EQ(editor.Current(), c.To) << c.Name;
    EXPECT_EQ(table.Records[c.From].Name(), moved ? "Upraveno" : "S" + std::to_string(c.From))
        << c.Name;
  }
}

// The order shows in the number 2 typed on the only station: it is kept, because the count is
// already 2 when the form is checked. Checked against the old count of 1 it would become 0. 3 is
// still beyond the map and 1 is the station itself, so both are stored as 0.
TEST(StationEditorTest, ANewStationIsCountedBeforeTheShownOneIsStored) {
  struct Case {
    int North;  // typed into the north number of station 1 of 1, still focused
    int Stored;
  };
  for (const Case c : {Case{2, 2}, Case{3, 0}, Case{1, 0}}) {
    StationTable table = Numbered(1);
    table.Records[2].SetName("zbytek");  // whatever the slot held is gone
    StationEditor editor(table);
    StationForm form = FormOf(table.Records[1]);
    form.Neighbour[SlotOf(kNorth)] = c.North;
    EXPECT_EQ(editor.NewStation(form, Neighbour(kNorth)), NewStationOutcome::Made);
    EXPECT_EQ(table.StationCount, 2u);
    EXPECT_EQ(editor.Current(), 2);
    EXPECT_EQ(table.Records[1].Link(kNorth).Neighbour, c.Stored) << c.North;
    EXPECT_EQ(table.Records[2], StationRecord{});
  }
}

// An empty map shows no station that could take the form, so StoreShown returns false, while
// NewStation still makes station 1. The typed name must reach neither slot 0 nor the new record.
TEST(StationEditorTest, ANewStationOnAnEmptyMapDropsTheFormAndAFullMapTakesNone) {
  StationTable empty = Numbered(0);
  StationEditor onEmpty(empty);
  EXPECT_FALSE(onEmpty.StoreShown(StationForm{"Rozepsano", "", {}, {}}, kOnName));
  EXPECT_EQ(onEmpty.NewStation(StationForm{"Rozepsano", "", {}, {}}, kOnName),
            NewStationOutcome::Made);
  EXPECT_EQ(onEmpty.Current(), 1);
  EXPECT_EQ(empty.StationCount, 1u);
  EXPECT_EQ(empty.Records[0], StationRecord{});
  EXPECT_EQ(empty.Records[1], StationRecord{});

  // With every slot in use the refusal has to come before anything is written: the count, the
  // station shown and its name all stay as they were.
  StationTable full = Numbered(kEditorCapacity);
  StationEditor onFull(full);
  EXPECT_EQ(onFull.NewStation(StationForm{"Jiné", "", {}, {}}, kOnName),
            NewStationOutcome::MapFull);
  EXPECT_EQ(onFull.Current(), kEditorCapacity);
  EXPECT_EQ(full.StationCount, kEditorCapacity);
  EXPECT_EQ(full.Records[kEditorCapacity].Name(), "S800");  // nothing stored
}

TEST(StationEditorTest, GoToFollowsTheNeighbourWhereTheFocusWasAtTheEndOfThePreviousEvent) {
  struct Case {
    FormFocus LastFocus;
    int East;
    bool Goes;
  };
  const Case cases[] = {
      {Neighbour(kEast), 7, true},  {Neighbour(kEast), 1, true}, {Neighbour(kEast), 0, false},
      {Neighbour(kEast), 3, false},  // the station itself
      {Neighbour(kEast), 8, false},  // beyond the map
      {Distance(kEast), 7, false},  {kOnName, 7, false},         {kOnButton, 7, false},
  };
  for (const Case& c : cases) {
    StationTable table = Numbered(7);
    StationEditor editor(table);
    // From station 7, where the editor opens, to the first and then two on: station 3, each step
    // passing unchanged values.
    editor.ToFirst(FormOf(table.Records[7]), kOnName);
    editor.ToNext(FormOf(table.Records[1]), kOnName);
    editor.ToNext(FormOf(table.Records[2]), kOnName);
    StationForm form = FormOf(table.Records[3]);
    // The same number goes into both columns, so the refusals with the focus on the distance prove
    // that the focus decides and not the value.
    form.Neighbour[SlotOf(kEast)] = c.East;
    form.DistanceKm[SlotOf(kEast)] = c.East;
    editor.NoteFocus(c.LastFocus);
    const std::string what = ::testing::PrintToString(c.LastFocus) + " " + std::to_string(c.East);
    EXPECT_EQ(editor.CanGoTo(c.LastFocus, form), c.Goes) << what;
    EXPECT_EQ(editor.ToNeighbour(form, c.LastFocus), c.Goes) << what;
    EXPECT_EQ(editor.Current(), c.Goes ? c.East : 3) << what;
    // A jump stores the station it leaves, so the number typed is found in record 3 afterwards. A
    // refused jump stores nothing and the link is still 0.
    EXPECT_EQ(table.Records[3].Link(kEast).Neighbour, c.Goes ? c.East : 0) << what;
  }
}

// The return value is the focus before the call, or nothing when it is the same as now. Changing
// the row within one column counts as a move: from the north distance to the east distance, the
// north one is reported as left.
TEST(StationEditorTest, NoteFocusNamesTheFieldLeftOnlyWhenTheFocusMoved) {
  StationTable table = Numbered(2);
  StationEditor editor(table);
  EXPECT_EQ(editor.LastFocus(), kOnButton);
  EXPECT_EQ(editor.NoteFocus(Neighbour(kNorth)), kOnButton);
  EXPECT_EQ(editor.NoteFocus(Neighbour(kNorth)), std::optional<FormFocus>{});
  EXPECT_EQ(editor.NoteFocus(Distance(kNorth)), Neighbour(kNorth));
  EXPECT_EQ(editor.NoteFocus(Distance(kEast)), Distance(kNorth));
  EXPECT_EQ(editor.LastFocus(), Distance(kEast));
}

// 800 is a slot of the table with no station in it, while 801 and -1 lie outside and must be
// turned away before they are used as an index.
TEST(StationEditorTest, ANeighbourNumberBeyondTheTableHasNoName) {
  StationTable table = Numbered(2);
  const StationEditor editor(table);
  EXPECT_EQ(editor.NeighbourName(0), "");
  EXPECT_EQ(editor.NeighbourName(2), "S2");
  EXPECT_EQ(editor.NeighbourName(800), "");  // a blank slot
  EXPECT_EQ(editor.NeighbourName(801), "");
  EXPECT_EQ(editor.NeighbourName(-1), "");
}

// The rows run from north clockwise to north-west and do not wrap round. The name, the
// abbreviation and the button belong to no column, so they have nothing above or below.
TEST(FormFocusTest, UpAndDownStayInTheColumnAndStopAtTheFirstAndLastRows) {
  struct Case {
    FormFocus From;
    std::optional<FormFocus> Above;
    std::optional<FormFocus> Below;
  };
  const Case cases[] = {
      {Neighbour(kNorth), std::nullopt, Neighbour(Direction::NorthEast)},
      {Distance(Direction::NorthEast), Distance(kNorth), Distance(kEast)},
      {Neighbour(Direction::NorthWest), Neighbour(Direction::West), std::nullopt},
      {Distance(Direction::NorthWest), Distance(Direction::West), std::nullopt},
      {kOnName, std::nullopt, std::nullopt},
      {FormFocus::On(FormField::Abbreviation), std::nullopt, std::nullopt},
      {kOnButton, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RowAbove(c.From), c.Above) << ::testing::PrintToString(c.From);
    EXPECT_EQ(RowBelow(c.From), c.Below) << ::testing::PrintToString(c.From);
  }
}

}  // namespace
}  // namespace rally::editor
