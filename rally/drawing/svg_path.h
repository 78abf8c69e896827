// The d attribute of an SVG path, command by command.
#pragma once

#include <string>

#include "rally/drawing/svg_element.h"

namespace rally::drawing {

class PathData {
 public:
  PathData& MoveTo(Point p);             // M
  PathData& LineTo(Point p);             // L
  PathData& Move(double dx, double dy);  // m
  PathData& Line(double dx, double dy);  // l
  PathData& Horizontal(double dx);       // h
  PathData& Vertical(double dy);         // v
  PathData& Close();                     // z
  const std::string& Text() const { return text_; }

 private:
  PathData& Command(char command, double a, double b);
  PathData& Command(char command, double a);
  std::string text_;
};

SvgElement Path(const PathData& data);

}  // namespace rally::drawing
