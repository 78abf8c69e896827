// The eight compass directions of a station's links, in the record's order:
// north first, clockwise.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace rally {

inline constexpr std::size_t kDirectionCount = 8;

// Each value is the slot of its link in the record.
enum class Direction : std::uint8_t {
  North,
  NorthEast,
  East,
  SouthEast,
  South,
  SouthWest,
  West,
  NorthWest,
};

inline constexpr std::array<Direction, kDirectionCount> kDirections = {
    Direction::North, Direction::NorthEast, Direction::East, Direction::SouthEast,
    Direction::South, Direction::SouthWest, Direction::West, Direction::NorthWest};

// Where the direction's link lies among the record's eight, 0 to 7.
constexpr std::size_t SlotOf(Direction direction) {
  return static_cast<std::size_t>(direction);
}

// The direction of slot 0 to 7; none for any other number.
constexpr std::optional<Direction> DirectionOfSlot(std::size_t slot) {
  if (slot >= kDirectionCount) return std::nullopt;
  return kDirections[slot];
}

constexpr Direction Opposite(Direction direction) {
  return kDirections[(SlotOf(direction) + kDirectionCount / 2) % kDirectionCount];
}

// The editor's label without its padding: "S", "SV", "V", ... "SZ".
constexpr std::string_view DirectionLabel(Direction direction) {
  constexpr std::array<std::string_view, kDirectionCount> kLabels = {"S", "SV", "V", "JV",
                                                                     "J", "JZ", "Z", "SZ"};
  return kLabels.at(SlotOf(direction));
}

}  // namespace rally
