// A map the office uploads to replace the rally's: refused when it plainly
// is no map or holds more stations than scoring takes; otherwise checked as
// mapdraw checks a map (the checker's faults and the drawing's), its faults
// listed and marked on its picture, before anything changes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "rally/map/map_file.h"

namespace rally::web {

struct MapCandidate {
  std::optional<std::string> Refusal;  // Czech, a sentence
  StationTable Table;
  std::string Faults;   // mapdraw's lines, each ending with LF; empty when none
  std::string Picture;  // the map drawn with its faults marked, an inline SVG
};

MapCandidate CheckMapCandidate(std::string_view bytes, const std::string& name);

}  // namespace rally::web
