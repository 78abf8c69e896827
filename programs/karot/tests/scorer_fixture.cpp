/*
 * Builds station tables for the scorer's tests, turns them into map file bytes, and puts a
 * participant on an in-memory console. Tables come from explicit entries or from a generated line
 * of stations; a test either hands one to ScorerOnScreen or writes its MapBytes to a file for a
 * whole session to load.
 */
#include "programs/karot/tests/scorer_fixture.h"

#include <utility>

#include "common/kamenicky.h"
#include "programs/karot/start_up.h"

namespace rally::scorer::testing {

StationTable MakeStations(std::initializer_list<StationEntry> stations) {
  StationTable table;
  table.StationCount = stations.size();
  // One record more than the capacity, because stations are numbered from 1 and record 0 stays
  // blank. A map larger than the capacity gets a table of its own size.
  table.Records.resize(std::max(kScorerCapacity, stations.size()) + 1);
  std::size_t number = 1;
  for (const StationEntry& entry : stations) {
    StationRecord& record = table.Records[number++];
    record.SetName(entry.Name);
    record.SetAbbreviation(entry.Abbreviation);
    for (const LinkEntry& link : entry.Links) {
      // Directions count from 1, the array from 0: Praha's {3, 2, 35} sets the link at index 2 to
      // station 2, 35 km away.
      record.Link(kDirections.at(link.Direction - 1)) = StationLink{link.Neighbour, link.Km};
    }
  }
  return table;
}

StationTable MakeLine(std::size_t count, std::uint8_t km) {
  StationTable table;
  table.StationCount = count;
  table.Records.resize(std::max(kScorerCapacity, count) + 1);
  for (std::size_t k = 1; k <= count; ++k) {
    StationRecord& record = table.Records[k];
    record.SetName(std::string("S").append(std::to_string(k)));
    // The last station gets no link east and the first none west, so the line has two dead ends.
    if (k < count)
      record.Link(Direction::East) = StationLink{static_cast<std::uint16_t>(k + 1), km};
    if (k > 1) record.Link(Direction::West) = StationLink{static_cast<std::uint16_t>(k - 1), km};
  }
  return table;
}

std::string MapBytes(const StationTable& table) {
  // Passes StationCount, not the size of Records, so the blank records that fill the table stay
  // out of the file.
  const std::vector<unsigned char> bytes = EncodeMap(table, table.StationCount);
  return std::string(bytes.begin(), bytes.end());
}

StationTable SampleStations() {
  return MakeStations({
      {"Praha"_kam, "PHA"_kam, {{3, 2, 35}}},
      {"Kolín"_kam, "KO"_kam, {{7, 1, 35}, {3, 3, 20}, {1, 4, 0}}},
      {"Brno"_kam, ""_kam, {{7, 2, 20}, {3, 4, 7}, {5, 600, 10}, {4, 0, 5}}},
      {"Jihlava"_kam, "JI"_kam, {{7, 3, 7}}},
  });
}

namespace {

// The row above stays empty, as the start prompt's line end leaves it.
console::Console& AfterLineEnd(console::MemoryConsole& screen) {
  screen.LineEnd();
  return screen;
}

}  // namespace

// Route is built from the member Stations, since the parameter has been moved from by then. This
// relies on Screen and Stations being declared before Route.
ScorerOnScreen::ScorerOnScreen(StationTable stations, std::uint16_t start, bool colourMode)
    : Stations(std::move(stations)), Route(AfterLineEnd(Screen), Stations, colourMode, start) {}

std::string Columns(const console::MemoryConsole& screen, int row, int first, int last) {
  // Columns 3 to 5, for example, are offset 2 and length 3.
  return screen.RowText(row).substr(static_cast<std::size_t>(first - 1),
                                    static_cast<std::size_t>(last - first + 1));
}

}  // namespace rally::scorer::testing
