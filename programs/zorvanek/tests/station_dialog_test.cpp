#include "programs/zorvanek/station_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/kamenicky.h"
#include "platform/framework/keys.h"
#include "programs/zorvanek/tests/editor_test_app.h"

namespace rally::editor::testing {
namespace {

using namespace rally::ui;

std::vector<StationRecord> Numbered(std::size_t count) {
  std::vector<StationRecord> stations;
  for (std::size_t k = 1; k <= count; ++k)
    stations.push_back(Station("Stanice " + std::to_string(k)));
  return stations;
}

using StationDialogTest = EditorTest;

TEST_F(StationDialogTest, OpensOnTheLastStationWithItsFieldsAndTheFocusInTheNorthNumber) {
  std::vector<StationRecord> map = Numbered(4);
  map.push_back(Station("Česká Třebová hl.n.", "CT",
                        {{1, 2, 10}, {3, 0, 7}, {8, 4, 255}}));  // a 20-character neighbour below
  map[1] = Station("Dvacet znaků přesně!");
  WriteMap(map);
  Events.Then([&] {
    TStationDialog* d = Dialog();
    ASSERT_NE(d, nullptr);
    EXPECT_NE(DialogText(0, 0, 49).find("map.dat"), std::string::npos);
    EXPECT_EQ(DialogText(4, 2, 3), "  5");
    EXPECT_EQ(DialogText(35, 1, 11), "Celkem:   5");
    EXPECT_EQ(DialogText(11, 2, 20), "Česká Třebová hl.n. ");
    EXPECT_EQ(DialogText(36, 2, 8), "CT      ");
    const char* labels[] = {" S", "SV", " V", "JV", " J", "JZ", " Z", "SZ"};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(DialogText(5, 4 + i, 2), labels[i]) << i;
    // Number, distance and the neighbour's name, which fills its 20 columns.
    EXPECT_EQ(DialogText(11, 4, 4), "   2");
    EXPECT_EQ(DialogText(18, 4, 4), "  10");
    EXPECT_EQ(DialogText(24, 4, 21), "Dvacet znaků přesně! ");
    // No neighbour: a zero, the stored distance, no name.
    EXPECT_EQ(DialogText(11, 6, 4), "   0");
    EXPECT_EQ(DialogText(18, 6, 4), "   7");
    EXPECT_EQ(DialogText(24, 6, 20), std::string(20, ' '));
    EXPECT_EQ(DialogText(18, 11, 4), " 255");
    EXPECT_NE(DialogText(5, 13, 15).find("Další"), std::string::npos);
    EXPECT_NE(DialogText(5, 15, 15).find("Předchozí"), std::string::npos);
    EXPECT_NE(DialogText(5, 17, 15).find("Nová"), std::string::npos);
    EXPECT_NE(DialogText(23, 13, 15).find("Ulož"), std::string::npos);
    EXPECT_NE(DialogText(23, 17, 15).find("Jdi na"), std::string::npos);
    EXPECT_NE(Row(24).find("Esc Zavři okno"), std::string::npos);

    EXPECT_EQ(d->Editor().LastFocus(), FormFocus::OnNeighbour(Direction::North));
    EXPECT_TRUE(NumberShownSelected(11, 4));  // the whole number, the cursor behind it
    EXPECT_EQ(DialogCursor(), (TPoint{15, 4}));
    EXPECT_TRUE(GoToShownEnabled());  // station 2 is another one
  });
  RunDialog();
}

TEST_F(StationDialogTest, EmptyMapShowsNothingAndOnlyNewStationActs) {
  WriteMap({});
  Events.Type("Rozepsáno").Then([&] {
    TStationDialog* d = Dialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(DialogText(4, 2, 3), "   ");
    EXPECT_EQ(DialogText(43, 1, 3), "  0");
    EXPECT_EQ(d->Editor().LastFocus(), FormFocus::On(FormField::Name));
    EXPECT_FALSE(GoToShownEnabled());
  });
  Events.Alt('u').Alt('d').Alt('p').Key(kbPgUp).Key(kbPgDn).Key(kbCtrlPgUp).Key(kbCtrlPgDn);
  Events.Then([&] {
    TStationDialog* d = Dialog();
    ASSERT_NE(d, nullptr);  // no box came up
    EXPECT_EQ(d->Editor().Current(), 0);
    EXPECT_EQ(State.Table.StationCount, 0u);
  });
  Events.Alt('n').Then([&] {
    TStationDialog* d = Dialog();
    EXPECT_EQ(d->Editor().Current(), 1);
    EXPECT_EQ(State.Table.StationCount, 1u);
    EXPECT_EQ(DialogText(4, 2, 3), "  1");
    EXPECT_EQ(DialogText(43, 1, 3), "  1");
    EXPECT_EQ(DialogText(11, 2, 20), std::string(20, ' '));  // what was typed is gone
    EXPECT_EQ(DialogText(11, 4, 4), "   0");
    EXPECT_EQ(d->Editor().LastFocus(), FormFocus::On(FormField::Name));
    EXPECT_EQ(DialogCursor(), (TPoint{11, 2}));  // nothing selected, the cursor at the start
  });
  RunDialog();
  EXPECT_EQ(MapBytes(), "");
}

TEST_F(StationDialogTest, MovesBetweenStationsStoringTheOneLeft) {
  WriteMap(Numbered(5));
  const auto expectStation = [&](std::uint16_t k) {
    Events.Then([&, k] {
      ASSERT_NE(Dialog(), nullptr);
      EXPECT_EQ(Dialog()->Editor().Current(), k);
      EXPECT_EQ(DialogText(4, 2, 3), "  " + std::to_string(k));
    });
  };
  Events.Key(kbPgDn);
  expectStation(5);
  Events.Alt('d').Key(kbCtrlPgDn);
  expectStation(5);
  Events.Key(kbPgUp).Key(kbPgUp);
  expectStation(3);
  // Rename station 3, move away and back: the edit was stored.
  Events.Key(kbShiftTab).Key(kbShiftTab).Type("Nové jméno").Key(kbPgDn);
  expectStation(4);
  Events.Key(kbPgUp).Then([&] {
    EXPECT_EQ(DialogText(11, 2, 10), "Nové jméno");
    EXPECT_EQ(Dialog()->Editor().LastFocus(), FormFocus::OnNeighbour(Direction::North));
  });
  Events.Key(kbCtrlPgUp);
  expectStation(1);
  Events.Key(kbPgUp).Alt('p').Key(kbCtrlPgUp);
  expectStation(1);
  Events.Alt('d');
  expectStation(2);
  Events.Key(kbCtrlPgDn);
  expectStation(5);
  // A new station at the end, then the name edited and dropped by Esc.
  Events.Type("n").Then([&] {
    EXPECT_EQ(Dialog()->Editor().Current(), 6);
    EXPECT_EQ(DialogText(43, 1, 3), "  6");
  });
  Events.Type("Zahozeno").Key(kbEsc);
  RunDialog();
  EXPECT_EQ(State.Table.Records[3].Name(), Utf8ToKamenicky("Nové jméno"));
  EXPECT_EQ(State.Table.StationCount, 6u);
  EXPECT_EQ(State.Table.Records[6].Name(), "");
  EXPECT_EQ(MapBytes().size(), 5 * kStationRecordSize);  // nothing saved
}

TEST_F(StationDialogTest, TwentyCharacterNameAndEightCharacterAbbreviationFillTheirFields) {
  WriteMap({Station("Dvacet znaků přesně!", "ABCDEFGH")});
  const auto expectFilled = [&] {
    Events.Then([&] {
      EXPECT_EQ(DialogText(10, 2, 22), " Dvacet znaků přesně! ");  // no scroll marks
      EXPECT_EQ(DialogText(35, 2, 10), " ABCDEFGH ");
    });
  };
  expectFilled();
  Events.Key(kbShiftTab);
  expectFilled();
  Events.Key(kbShiftTab);
  expectFilled();
  RunDialog();
}

TEST_F(StationDialogTest, LettersInANumberFieldPressDalsiNovaPredchoziOrAreRefused) {
  WriteMap({Station("Praha"), Station("Kolín", "", {{1, 1, 60}}), Station("Brno")});
  const auto expectAt = [&](std::uint16_t k, const char* north) {
    Events.Then([&, k, north] {
      ASSERT_NE(Dialog(), nullptr);  // no box came up
      EXPECT_EQ(Dialog()->Editor().Current(), k);
      EXPECT_EQ(Dialog()->Editor().LastFocus(), FormFocus::OnNeighbour(Direction::North));
      EXPECT_EQ(DialogText(11, 4, 4), north);
    });
  };
  // Station 2, north number 1: "~J~di na" is enabled, yet u and j are only
  // refused as no digits.
  Events.Key(kbPgUp).Type("uj");
  expectAt(2, "   1");
  Events.Type("d");
  expectAt(3, "   0");
  Events.Type("P");
  expectAt(2, "   1");
  Events.Type("gGsS");
  expectAt(2, "   1");
  // The distance field gets the focus with its text selected: a digit
  // replaces the old number.
  Events.Key(kbTab).Type("7").Then([&] { EXPECT_EQ(DialogText(18, 4, 4), "7   "); });
  Events.Key(kbShiftTab).Type("N").Then([&] {
    EXPECT_EQ(Dialog()->Editor().Current(), 4);
    EXPECT_EQ(State.Table.Records[2].Link(Direction::North).DistanceKm, 7);
  });
  RunDialog();
}

TEST_F(StationDialogTest, LeavingANumberOrDistanceFieldChecksAndAlignsIt) {
  WriteMap({Station("Praha"), Station("Kolín"), Station("Brno")});
  struct Case {
    const char* Typed;
    bool Distance;
    const char* Shown;
    const char* Name;
  };
  const Case cases[] = {
      {"4", false, "   0", ""},        // beyond the map
      {"3", false, "   0", ""},        // the station itself
      {"02", false, "   2", "Kolín"},  // right-aligned, the name shown
      {"256", true, "   0", nullptr}, {"255", true, " 255", nullptr}, {"", true, "   0", nullptr},
  };
  for (const Case& c : cases) {
    // The north row: number field focused at first, Tab goes to the distance.
    if (c.Distance) Events.Key(kbTab);
    Events.Key(kbCtrlY).Type(c.Typed).Key(kbTab).Then([&, c] {
      EXPECT_EQ(DialogText(c.Distance ? 18 : 11, 4, 4), c.Shown) << c.Typed;
      if (c.Name != nullptr) {
        const std::string name(c.Name);
        EXPECT_EQ(DialogText(24, 4, 20), name + std::string(20 - Utf8ToKamenicky(name).size(), ' '))
            << c.Typed;
      }
    });
    Events.Key(kbShiftTab);
    if (c.Distance) Events.Key(kbShiftTab);
  }
  RunDialog();
}

TEST_F(StationDialogTest, ACommandChecksTheFocusedFieldBeforeStoring) {
  WriteMap({Station("Praha"), Station("Kolín")});
  // Station 2: north number 9 (beyond the map), north distance 300.
  Events.Type("9").Key(kbPgUp).Key(kbPgDn).Then([&] {
    EXPECT_EQ(State.Table.Records[2].Link(Direction::North).Neighbour, 0);
    EXPECT_EQ(DialogText(11, 4, 4), "   0");
  });
  Events.Key(kbTab).Type("300").Alt('n').Then(
      [&] { EXPECT_EQ(State.Table.Records[2].Link(Direction::North).DistanceKm, 0); });
  RunDialog();
}

TEST_F(StationDialogTest, ANewStationCanBeNamedAsNeighbourJustBeforeItIsMade) {
  WriteMap({Station("Praha")});
  // Station 1, north number 2: the station that Alt+N makes.
  Events.Type("2").Alt('n').Then([&] {
    EXPECT_EQ(State.Table.StationCount, 2u);
    EXPECT_EQ(State.Table.Records[1].Link(Direction::North).Neighbour, 2);
  });
  // Station 2, north number 4: beyond even the station made next.
  Events.Key(kbTab).Key(kbTab).Type("4").Alt('n').Then(
      [&] { EXPECT_EQ(State.Table.Records[2].Link(Direction::North).Neighbour, 0); });
  RunDialog();
}

TEST_F(StationDialogTest, GoToIsEnabledOnlyForAnotherStationOfTheMap) {
  std::vector<StationRecord> map = Numbered(7);
  map[2] = Station("Tři", "", {{3, 7, 12}, {4, 3, 1}, {5, 9, 1}});
  map[6] = Station("Sedm", "", {{3, 3, 12}});
  WriteMap(map);
  const auto expectGoTo = [&](bool enabled) {
    Events.Then([&, enabled] {
      ASSERT_NE(Dialog(), nullptr);
      EXPECT_EQ(GoToShownEnabled(), enabled)
          << "focus " << ::testing::PrintToString(Dialog()->Editor().LastFocus());
    });
  };
  Events.Key(kbPgUp).Key(kbPgUp).Key(kbPgUp).Key(kbPgUp);  // station 3, north: 0
  expectGoTo(false);
  Events.Key(kbDown).Key(kbDown);  // east: 7
  expectGoTo(true);
  Events.Key(kbDown);  // south-east: 3, the station itself
  expectGoTo(false);
  Events.Key(kbDown);  // south: 9, beyond the map
  expectGoTo(false);
  Events.Key(kbTab);  // a distance field
  expectGoTo(false);
  Events.Key(kbPgUp).Key(kbPgDn).Key(kbShiftTab).Key(kbShiftTab);  // the name field
  expectGoTo(false);
  Events.Key(kbShiftTab);  // "~J~di na" itself is skipped: the last button "~U~lož"
  Events.Then([&] { EXPECT_EQ(Dialog()->Editor().LastFocus(), FormFocus::On(FormField::None)); });
  expectGoTo(false);
  // Back to the east number of station 3 and jump.
  Events.Key(kbTab).Key(kbTab).Key(kbTab).Key(kbDown).Key(kbDown);
  expectGoTo(true);
  Events.Alt('j').Then([&] {
    EXPECT_EQ(Dialog()->Editor().Current(), 7);
    EXPECT_EQ(Dialog()->Editor().LastFocus(), FormFocus::OnNeighbour(Direction::East));
    EXPECT_EQ(DialogText(11, 2, 4), "Sedm");
  });
  // A click on the button leaves the focus in the field: back to station 3.
  Events.Click(kDialogX + 30, kDialogY + 17).Then([&] {
    EXPECT_EQ(Dialog()->Editor().Current(), 3);
    EXPECT_EQ(Dialog()->Editor().LastFocus(), FormFocus::OnNeighbour(Direction::East));
  });
  RunDialog();
  EXPECT_EQ(State.Table.Records[3].Link(Direction::East).Neighbour, 7);
}

TEST_F(StationDialogTest, AFullMapTakesNoNewStationAndFarNeighboursHaveNoName) {
  std::vector<StationRecord> map = Numbered(800);
  map[799] = Station("Poslední", "", {{1, 900, 5}});
  WriteMap(map);
  Events.Alt('n').Then([&] {
    EXPECT_TRUE(ScreenShows(" Informace "));
    EXPECT_TRUE(ScreenShows("Mapa už má 800 stanic,"));
  });
  Events.Key(kbEnter).Then([&] {
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Dialog()->Editor().Current(), 800);
    EXPECT_EQ(DialogText(11, 4, 4), " 900");
    EXPECT_EQ(DialogText(24, 4, 20), std::string(20, ' '));
  });
  RunDialog();
  EXPECT_EQ(State.Table.StationCount, 800u);
}

TEST_F(StationDialogTest, EnterAndTheArrowsMoveTheFocus) {
  WriteMap(Numbered(2));
  std::vector<FormFocus> seen;
  const auto note = [&] { Events.Then([&] { seen.push_back(Dialog()->Editor().LastFocus()); }); };
  Events.Key(kbPgUp).Key(kbShiftTab).Key(kbShiftTab);
  note();  // name
  for (int i = 0; i < 3; ++i) {
    Events.Key(kbEnter);
    note();  // abbreviation, north number, north distance
  }
  Events.Key(kbUp);
  note();  // north distance: nothing above
  Events.Key(kbDown);
  note();
  Events.Key(kbShiftTab).Key(kbUp);
  note();  // north-east number, up to north number
  Events.Key(kbUp);
  note();  // north number: nothing above
  for (int i = 0; i < 7; ++i) Events.Key(kbDown);
  Events.Key(kbTab).Key(kbDown);
  note();  // north-west distance: nothing below
  Events.Key(kbEnter);
  note();  // "~D~alší"
  Events.Key(kbEnter).Then([&] { EXPECT_EQ(Dialog()->Editor().Current(), 2); });
  RunDialog();
  const auto neighbour = FormFocus::OnNeighbour;
  const auto distance = FormFocus::OnDistance;
  const std::vector<FormFocus> expected = {
      FormFocus::On(FormField::Name), FormFocus::On(FormField::Abbreviation),
      neighbour(Direction::North),    distance(Direction::North),
      distance(Direction::North),     distance(Direction::NorthEast),
      neighbour(Direction::North),    neighbour(Direction::North),
      distance(Direction::NorthWest), FormFocus::On(FormField::None)};
  EXPECT_EQ(seen, expected);
}

}  // namespace
}  // namespace rally::editor::testing
