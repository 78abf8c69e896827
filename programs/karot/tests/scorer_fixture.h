// Small maps and a scorer on an in-memory console for the scorer's tests.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console/memory_console.h"
#include "programs/karot/participant_screen.h"
#include "rally/map/map_file.h"

namespace rally::scorer::testing {

struct LinkEntry {
  std::size_t Direction;  // 1 to 8, north first, clockwise
  std::uint16_t Neighbour;
  std::uint8_t Km;
};

struct StationEntry {
  std::string_view Name;  // Kamenický
  std::string_view Abbreviation;
  std::vector<LinkEntry> Links;
};

// Stations 1..N in order, in a table of the scorer's capacity.
StationTable MakeStations(std::initializer_list<StationEntry> stations);

// A line of `count` stations "S1", "S2", ... linked east-west, each link
// `km` long.
StationTable MakeLine(std::size_t count, std::uint8_t km);

// The map file bytes of the table's stations.
std::string MapBytes(const StationTable& table);

// Praha -E35- Kolín -E20- Brno -E7- Jihlava, with Kolín's north closed
// (km 0), Brno's south leading to 600 (beyond the table) and its south-east
// to station 0.
StationTable SampleStations();

// A participant on a 25-row memory console, started at `start` (the row of
// its name is the console's second row).
struct ScorerOnScreen {
  explicit ScorerOnScreen(StationTable stations, std::uint16_t start = 1, bool colourMode = true);
  console::MemoryConsole Screen;
  StationTable Stations;
  ParticipantScreen Route;
};

// Column `first`..`last` (1-based) of a row, as Kamenický bytes.
std::string Columns(const console::MemoryConsole& screen, int row, int first, int last);

}  // namespace rally::scorer::testing
