/*
 * Measures offsets and turns a direction into a step of length 1 by looking it up under its slot.
 */
#include "rally/drawing/compass_geometry.h"

#include <array>
#include <cmath>

namespace rally::drawing {

double Length(Vec2 v) {
  return std::hypot(v.X, v.Y);
}

Vec2 DirectionUnit(Direction direction) {
  // Half the square root of two: squared it gives 0.5, so the two components make a length of 1.
  constexpr double kDiagonal = 0.70710678118654752440;
  // The rows run clockwise from north and must keep the order of SlotOf.
  static constexpr std::array<Vec2, kDirectionCount> kUnits = {{{0, 1},
                                                                {kDiagonal, kDiagonal},
                                                                {1, 0},
                                                                {kDiagonal, -kDiagonal},
                                                                {0, -1},
                                                                {-kDiagonal, -kDiagonal},
                                                                {-1, 0},
                                                                {-kDiagonal, kDiagonal}}};
  return kUnits.at(SlotOf(direction));
}

}  // namespace rally::drawing
