/*
 * Checks the direction table on which the eight link slots of a station record rest: opposites,
 * labels in slot order, and the way from a slot number to a direction. The last test ties it to
 * StationRecord, whose Link finds the slot with SlotOf and reads it with a bounds check.
 */
#include "rally/map/direction.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>

#include "rally/map/station_record.h"

namespace rally {
namespace {

TEST(DirectionTest, OppositesAndLabelsInTheRecordsOrder) {
  const std::pair<Direction, Direction> opposites[] = {
      {Direction::North, Direction::South}, {Direction::NorthEast, Direction::SouthWest},
      {Direction::East, Direction::West},   {Direction::SouthEast, Direction::NorthWest},
      {Direction::South, Direction::North}, {Direction::SouthWest, Direction::NorthEast},
      {Direction::West, Direction::East},   {Direction::NorthWest, Direction::SouthEast},
  };
  for (const auto& [direction, opposite] : opposites)
    EXPECT_EQ(Opposite(direction), opposite) << SlotOf(direction);
  std::string labels;
  for (const Direction d : kDirections) labels.append(DirectionLabel(d)).append(" ");
  EXPECT_EQ(labels, "S SV V JV J JZ Z SZ ");
}

TEST(DirectionTest, OnlyEightSlotsAreDirections) {
  for (std::size_t slot = 0; slot < kDirectionCount; ++slot)
    EXPECT_EQ(DirectionOfSlot(slot), kDirections[slot]);
  // Slot 8 is the first one past the end, and 255 the largest number a byte can hold.
  EXPECT_FALSE(DirectionOfSlot(kDirectionCount));
  EXPECT_FALSE(DirectionOfSlot(255));
}

TEST(DirectionTest, ALinkIsNeverReadBesideTheRecord) {
  StationRecord record;
  record.Link(Direction::NorthWest) = {7, 9};
  // Read through the array itself, to show that Link wrote to the last slot.
  EXPECT_EQ(record.Links[7], (StationLink{7, 9}));
  // The enumeration holds any byte; a byte that names no direction is refused.
  const auto bad = static_cast<Direction>(kDirectionCount);
  EXPECT_THROW(record.Link(bad), std::out_of_range);
  EXPECT_THROW((void)DirectionLabel(bad), std::out_of_range);
}

}  // namespace
}  // namespace rally
