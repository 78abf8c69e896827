// mapgen: a large map for the benchmark. Stations lie on a square grid,
// each linked to its up to eight grid neighbours, mutually and with equal
// distances, except that every 997th station gives its eastern neighbour a
// different distance, so that the checker has errors to count and list.
// With "souhlasna" the map is one whose links all agree, for the drawing:
// only the links north, east, south and west, each 10 km, no faults.
//   mapgen STATIONS MAP [souhlasna]
#include <array>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <string>

#include "common/kamenicky.h"
#include "common/system_error_text.h"
#include "rally/map/map_file.h"

namespace {

using namespace rally;

constexpr std::size_t kFaultEvery = 997;

// Names from syllables, so that sorting them has work to do.
std::string NameOf(std::size_t number) {
  static constexpr std::array<std::string_view, 16> kSyllables = {
      "Bě",  "ro", "Čá",  "sla", "v",    "Ko", "lín", "Pe",
      "čky", "Ží", "dli", "ce",  "Ústí", "Ř",  "ev",  "ná"};
  std::string name;
  std::size_t seed = number * 2654435761u;
  for (int k = 0; k < 3; ++k, seed /= 16) name += Utf8ToKamenicky(kSyllables[seed % 16]);
  return name + " " + std::to_string(number);
}

// A distance of 1..255 that both ends of a link agree on.
std::uint8_t DistanceOf(std::size_t a, std::size_t b) {
  const std::size_t low = std::min(a, b), high = std::max(a, b);
  return static_cast<std::uint8_t>(1 + (low * 31 + high * 17) % 255);
}

}  // namespace

int main(int argc, char** argv) {
  const bool agreeing = argc == 4 && std::string(argv[3]) == "souhlasna";
  const long requested = argc == 3 || agreeing ? std::strtol(argv[1], nullptr, 10) : 0;
  if (requested < 1 || requested > static_cast<long>(kMaxStationNumber)) {
    std::cerr << "Použití: mapgen STANIC MAPA [souhlasna]   (1 až 65535 stanic)\n";
    return 2;
  }
  const auto count = static_cast<std::size_t>(requested);
  const auto width = static_cast<long>(std::ceil(std::sqrt(static_cast<double>(count))));
  // Grid steps of the eight directions, north first, clockwise.
  constexpr std::array<std::array<long, 2>, kDirectionCount> kSteps = {
      {{-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}}};

  StationTable table;
  table.Records.resize(count + 1);
  table.StationCount = count;
  for (std::size_t k = 1; k <= count; ++k) {
    StationRecord& station = table.Records[k];
    station.SetName(NameOf(k));
    station.SetAbbreviation(std::to_string(k));
    const long row = static_cast<long>(k - 1) / width, column = static_cast<long>(k - 1) % width;
    for (const Direction d : kDirections) {
      const long r = row + kSteps[SlotOf(d)][0], c = column + kSteps[SlotOf(d)][1];
      if (r < 0 || c < 0 || c >= width) continue;
      const auto neighbour = static_cast<std::size_t>(r * width + c + 1);
      if (neighbour > count || (agreeing && SlotOf(d) % 2 == 1)) continue;
      std::uint8_t km = agreeing ? 10 : DistanceOf(k, neighbour);
      if (d == Direction::East && k % kFaultEvery == 0 && !agreeing)
        km = static_cast<std::uint8_t>(km % 255 + 1);
      station.Link(d) = {static_cast<std::uint16_t>(neighbour), km};
    }
  }
  if (const int err = SaveMapFile(argv[2], table, count)) {
    std::cerr << "mapgen: nelze zapsat " << argv[2] << ": " << SystemErrorTextUtf8(err) << '\n';
    return 1;
  }
  return 0;
}
