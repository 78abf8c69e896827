// Small pieces of SVG markup.
#pragma once

#include <string>

namespace rally::mapdraw {

// A coordinate with at most one decimal, "12.5" or "-3"; the same bytes on
// every run and in every locale.
std::string Num(double value);

// The scorer's class colours, from the PC text palette.
inline constexpr const char* kStoppingColour = "#000000";  // Os: black
inline constexpr const char* kSemiFastColour = "#0000AA";  // Sp: blue
inline constexpr const char* kExpressColour = "#AA0000";   // R: red

}  // namespace rally::mapdraw
