/*
 * Joins path commands into one string, each a letter followed by its numbers, if it has any, as
 * Num writes them. The next letter ends a number, so nothing stands between commands: MoveTo({1,
 * 2}).Line(6, 22).Close() gives M1 2l6 22z.
 */
#include "rally/drawing/svg_path.h"

#include "rally/drawing/svg_number.h"

namespace rally::drawing {

PathData& PathData::Command(char command, double a, double b) {
  text_.append(1, command).append(Num(a)).append(" ").append(Num(b));
  return *this;
}

PathData& PathData::Command(char command, double a) {
  text_.append(1, command).append(Num(a));
  return *this;
}

PathData& PathData::MoveTo(Point p) {
  return Command('M', p.X, p.Y);
}

PathData& PathData::LineTo(Point p) {
  return Command('L', p.X, p.Y);
}

PathData& PathData::Move(double dx, double dy) {
  return Command('m', dx, dy);
}

PathData& PathData::Line(double dx, double dy) {
  return Command('l', dx, dy);
}

PathData& PathData::Horizontal(double dx) {
  return Command('h', dx);
}

PathData& PathData::Vertical(double dy) {
  return Command('v', dy);
}

PathData& PathData::Close() {
  text_ += 'z';
  return *this;
}

// Set copies the text, so the data may be a temporary.
SvgElement Path(const PathData& data) {
  SvgElement path("path");
  path.Set("d", data.Text());
  return path;
}

}  // namespace rally::drawing
