/*
 * Drives the whole editor with scripted keys: the file name prompt, the menu keys F7 and F9, the
 * message boxes and Alt-X. A test queues keys and checks in the order in which they are to happen,
 * and nothing happens until RunSession plays the queue. A Then callback therefore sees the screen
 * as the keys before it left it, while checks after RunSession look at what outlives the session,
 * such as the state and the map file. Names are typed in UTF-8 but kept in the Kamenický encoding,
 * so those with Czech letters are converted before comparing.
 */
#include "programs/zorvanek/editor_app.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/kamenicky.h"
#include "platform/framework/keys.h"
#include "programs/zorvanek/tests/editor_test_app.h"

namespace rally::editor::testing {
namespace {

using namespace rally::ui;

constexpr int kStatusRow = 24;
// The file-name box, 60 x 8, at desktop column 10, row 7.
constexpr int kInputBoxRow = 8;

// Both helpers only queue events, so they must be called at their place in the script, before
// RunSession.
class EditorAppTest : public EditorTest {
 protected:
  // Starts the editor and gives it this file name (UTF-8) at the prompt.
  void StartWith(std::string_view nameUtf8) { Events.Type(nameUtf8).Key(kbEnter); }
  void ExpectIdle() {
    // With each box and dialog closed the application itself is the top view, and the status row
    // shows its hints again.
    Events.Then([&] {
      EXPECT_EQ(App.TopView(), &App);
      EXPECT_NE(Row(kStatusRow).find("F10 Menu"), std::string::npos);
      EXPECT_NE(Row(kStatusRow).find("Alt-X Konec"), std::string::npos);
    });
  }
};

// Esc at the prompt must not end the editor: the menu still opens and the name stays empty.
TEST_F(EditorAppTest, AsksForTheFileNameFirstAndKeepsItEmptyWhenCancelled) {
  Events.Then([&] {
    EXPECT_NE(Row(kInputBoxRow).find(" Jméno datového souboru "), std::string::npos);
    EXPECT_NE(Row(kInputBoxRow + 2).find("Název souboru:"), std::string::npos);
    // The status row is blank while the prompt is open.
    EXPECT_EQ(Row(kStatusRow), std::string(80, ' '));
    EXPECT_NE(Row(0).find("Nabídka"), std::string::npos);
  });
  Events.Key(kbEsc);
  ExpectIdle();
  Events.Alt('n').Then([&] {
    EXPECT_TRUE(ScreenShows("Editace mapy"));
    EXPECT_TRUE(ScreenShows("Jiný datový soubor"));
  });
  Events.Key(kbEsc).Key(kbEsc);
  App.RunSession();
  EXPECT_EQ(State.DataFileName, "");
}

// The first F9 shows the current name, and Esc drops the typed x. In the second, the typed text
// must replace the whole old name, not be added to it.
TEST_F(EditorAppTest, OtherFileReplacesTheNameOnlyWhenConfirmed) {
  StartWith("první.dat");
  Events.Key(kbF9).Then([&] { EXPECT_TRUE(ScreenShows("první.dat")); });
  Events.Type("x").Key(kbEsc).Then(
      [&] { EXPECT_EQ(State.DataFileName, Utf8ToKamenicky("první.dat")); });
  Events.Key(kbF9).Type("druhý.dat").Key(kbEnter);
  ExpectIdle();
  Events.Key(kbAltX);
  App.RunSession();
  EXPECT_EQ(State.DataFileName, Utf8ToKamenicky("druhý.dat"));
  // The whole script was played, so no earlier step ended the session.
  EXPECT_TRUE(Events.Empty());
}

TEST_F(EditorAppTest, AMissingMapIsCreatedEmptyOnYesUnderItsCzechName) {
  StartWith(Folder.File("nová mapa.dat"));
  Events.Key(kbF7).Then([&] {
    EXPECT_TRUE(ScreenShows(" Chyba "));
    EXPECT_TRUE(ScreenShows("Nenalezl jsem data,"));
    EXPECT_TRUE(ScreenShows("mám vytvořit nový soubor ?"));
  });
  Events.Type("a").Then([&] {
    ASSERT_NE(Dialog(), nullptr);
    // The station count, right-aligned in three cells.
    EXPECT_EQ(DialogText(43, 1, 3), "  0");
    EXPECT_NE(Row(kStatusRow).find("Esc Zavři okno"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(Folder.File("nová mapa.dat")));
    // The file is made on Yes, before anything is saved; zero bytes are a map of no stations.
    EXPECT_EQ(std::filesystem::file_size(Folder.File("nová mapa.dat")), 0u);
  });
  // F7 and F9 are the menu's: nothing happens inside the dialog.
  Events.Key(kbF9).Key(kbF7).Then([&] { EXPECT_NE(Dialog(), nullptr); });
  Events.Key(kbEsc);
  ExpectIdle();
  Events.Key(kbAltX);
  App.RunSession();
}

// A file of zero bytes is a map without stations, not a missing one, and closing the dialog must
// leave it empty.
TEST_F(EditorAppTest, AnEmptyMapFileOpensTheDialogWithoutAQuestion) {
  StartWith(WriteMap({}));
  Events.Key(kbF7).Then([&] {
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(DialogText(43, 1, 3), "  0");
    EXPECT_FALSE(ScreenShows("Nenalezl jsem data,"));
  });
  Events.Key(kbEsc).Key(kbAltX);
  App.RunSession();
  EXPECT_EQ(MapBytes(), "");
}

TEST_F(EditorAppTest, DecliningToCreateTheMapEndsTheProgram) {
  // Each answer ends the program, so each round needs a state, a platform and an application of
  // its own. Only Folder is shared, and the file must still be missing after each round.
  for (const std::uint16_t answer : {std::uint16_t('n'), kbEsc}) {
    EditorState state;
    ui::testing::TTestPlatform platform;
    TEditorApp app(state, platform.Events, platform.Presenter);
    platform.Events.Type(Folder.File("chybí.dat")).Key(kbEnter).Key(kbF7).Key(answer);
    platform.Events.Then([&] {
      bool shown = false;
      // ScreenShows reads the fixture's platform, so the rows of this local one are searched here.
      for (int y = 0; y < 25; ++y)
        shown = shown || platform.Row(y).find("V tomto případě musím skončit") != std::string::npos;
      EXPECT_TRUE(shown);
    });
    platform.Events.Key(kbEnter).Then([] { ADD_FAILURE() << "the editor went on"; });
    app.RunSession();
    // The callback after the last Enter must not run: it has to be still queued when the session
    // is over, and is then dropped.
    EXPECT_FALSE(platform.Events.Empty());
    platform.Events.DropTheRest();
    EXPECT_FALSE(std::filesystem::exists(Folder.File("chybí.dat")));
  }
}

TEST_F(EditorAppTest, MapsThatCannotBeEditedLeaveTheDesktopIdle) {
  // One whole record more than the 800 that the editor holds.
  Folder.Write("big.dat", std::string(801 * kStationRecordSize, '\0'));
  StartWith(Folder.File("big.dat"));
  Events.Key(kbF7).Then([&] {
    EXPECT_TRUE(ScreenShows("Mapa má 801 stanic, editor"));
    EXPECT_TRUE(ScreenShows("jich pojme nejvýš 800:"));
  });
  Events.Key(kbEnter);
  ExpectIdle();
  // A map that cannot be created: its folder is missing.
  Events.Key(kbF9).Type(Folder.File("není/mapa.dat")).Key(kbEnter).Key(kbF7).Type("a");
  Events.Then([&] {
    EXPECT_TRUE(ScreenShows("Nemohu vytvořit soubor"));
    EXPECT_TRUE(ScreenShows("soubor nebo adresář neexistuje"));
  });
  Events.Key(kbEnter);
  ExpectIdle();
  Events.Key(kbAltX);
  App.RunSession();
  // Neither the refused map nor the one that could not be created may leave stations in the table.
  EXPECT_EQ(State.Table.StationCount, 0u);
}

// The map exists but may not be written, so the editor must give the reason instead of offering to
// create it, and the bytes must stay the same.
TEST_F(EditorAppTest, AWriteProtectedMapIsNamedWithTheReasonAndNotRecreated) {
  const std::string map = WriteMap({Station("Kolín")});
  const std::string bytes = MapBytes();
  ::chmod(map.c_str(), 0444);
  // Permission bits do not stop root, so the session runs in a child that first gives up its
  // privileges, while this process keeps its own. The outcome comes back as a status: 0 for
  // success, 1 for a failed check, 77 when the privileges could not be dropped.
  const int status = rally::testing::RunInChild([&] {
    if (!rally::testing::DropPrivileges()) return 77;
    StartWith(map);
    Events.Key(kbF7).Then([&] {
      EXPECT_TRUE(ScreenShows(" Chyba "));
      EXPECT_TRUE(ScreenShows("Nemohu otevřít soubor"));
      EXPECT_TRUE(ScreenShows("map.dat"));
      EXPECT_TRUE(ScreenShows("přístup odepřen"));
      EXPECT_FALSE(ScreenShows("Nenalezl jsem data,"));
      EXPECT_FALSE(ScreenShows("Ano"));
    });
    // "a" is no answer here: the one button is "O.k.".
    Events.Type("a").Then([&] { EXPECT_TRUE(ScreenShows("Nemohu otevřít soubor")); });
    Events.Key(kbEnter);
    ExpectIdle();
    Events.Key(kbAltX);
    App.RunSession();
    return HasFailure() ? 1 : 0;
  });
  if (status == 77) GTEST_SKIP() << "cannot become an unprivileged user";
  EXPECT_EQ(status, 0);
  EXPECT_EQ(MapBytes(), bytes);
}

// The dialog opens in the north neighbour number, so two Shift-Tabs lead back over the
// abbreviation to the name. PgUp has nowhere to go from the only station, and nothing is saved, so
// the second F7 must show Praha again.
TEST_F(EditorAppTest, EachEditReadsTheFileAgain) {
  WriteMap({Station("Praha")});
  StartWith(State.DataFileName);
  Events.Key(kbF7).Key(kbShiftTab).Key(kbShiftTab).Type("Brno").Key(kbPgUp).Key(kbEsc);
  Events.Key(kbF7).Then([&] { EXPECT_EQ(DialogText(11, 2, 5), "Praha"); });
  Events.Key(kbEsc).Key(kbAltX);
  App.RunSession();
}

}  // namespace
}  // namespace rally::editor::testing
