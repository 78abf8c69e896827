/*
 * Draws the scorer's fixed screens row by row at the cursor. Title and farewell clear the screen,
 * paint a banner in colours 2 on 14 and go back to 7 on 0; the usage message neither clears nor
 * changes colours. A session shows the title once the map is loaded and the farewell when its
 * participants are done, while refused parameters bring up the usage message instead of both.
 */
#include "programs/karot/screens.h"

#include <string>
#include <string_view>

#include "common/kamenicky.h"
#include "common/numbers.h"

namespace rally::scorer {

namespace {

// The rows are not measured against this: each caller picks blanks that add up, as 20 + 38 + 20 in
// the title, so a changed text needs new blanks.
constexpr std::size_t kBannerWidth = 78;

void WriteLine(console::Console& screen, std::string_view text) {
  screen.Write(text);
  screen.LineEnd();
}

// A banner row: the text centred between the given blanks, 78 in all.
void WriteBannerRow(console::Console& screen, std::size_t before, std::string_view text,
                    std::size_t after) {
  WriteLine(screen, Spaces(before) + std::string(text) + Spaces(after));
}

void WriteBlankBannerRow(console::Console& screen) {
  WriteLine(screen, Spaces(kBannerWidth));
}

}  // namespace

void ShowTitle(console::Console& screen, std::size_t stationCount) {
  screen.Clear();
  screen.SetColours(2, 14);
  WriteBlankBannerRow(screen);
  WriteBannerRow(screen, 20, "KAROT verze 1.0,  autor Harvelostinkar"_kam, 20);
  WriteBlankBannerRow(screen);
  WriteBannerRow(screen, 22, "KORESPONDENČNÍ A ŽELEZNIČNÍ RALLYE"_kam, 22);
  WriteBlankBannerRow(screen);
  // Restored before the next line end, so that the map's line is not written in the banner's
  // colours.
  screen.SetColours(7, 0);
  screen.LineEnd();
  screen.Write("Mapa obsahuje "_kam);
  screen.Write(std::to_string(stationCount));
  WriteLine(screen, " stanic"_kam);
  screen.LineEnd();
}

void Farewell(console::Console& screen) {
  screen.Clear();
  screen.SetColours(2, 14);
  WriteBlankBannerRow(screen);
  WriteBannerRow(screen, 16, "KAROT   -   KORESPONDENČNÍ A ŽELEZNIČNÍ RALLYE"_kam, 16);
  WriteBlankBannerRow(screen);
  // Two texts share this row, so its parts are written singly: 7 + 26 + 24 + 14 + 7 = 78.
  screen.Write(Spaces(7));
  screen.Write("Děkuji za použití programu"_kam);
  screen.Write(Spaces(24));
  screen.Write("Harvelostinkar"_kam);
  WriteLine(screen, Spaces(7));
  WriteBlankBannerRow(screen);
  screen.SetColours(7, 0);
}

void ShowUsage(console::Console& screen) {
  screen.LineEnd();
  WriteLine(screen, "Chybné parametry"_kam);
  WriteLine(screen,
            "Správné použití:  KAROT  [DatovýSoubor]  [/u+]  [/u-]  [/cb]  [/sxx]  [/b-]"_kam);
  screen.LineEnd();
}

}  // namespace rally::scorer
