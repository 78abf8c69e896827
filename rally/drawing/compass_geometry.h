// The compass geometry of the directions, in km on the drawing's plane.
#pragma once

#include "rally/map/direction.h"

namespace rally::drawing {

// A point or offset in km, x to the east, y to the north.
struct Vec2 {
  double X = 0;
  double Y = 0;
};

inline Vec2 operator+(Vec2 a, Vec2 b) {
  return {a.X + b.X, a.Y + b.Y};
}
inline Vec2 operator-(Vec2 a, Vec2 b) {
  return {a.X - b.X, a.Y - b.Y};
}
inline Vec2 operator*(double k, Vec2 a) {
  return {k * a.X, k * a.Y};
}
double Length(Vec2 v);

// The unit step of a direction.
Vec2 DirectionUnit(Direction direction);

}  // namespace rally::drawing
