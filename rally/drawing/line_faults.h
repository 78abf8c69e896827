// Which fault each pair's line shows when the pair has several.
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "rally/map_checks/map_faults.h"

namespace rally::drawing {

class LineFaults {
 public:
  // A missing station has no line between two stations; it is left out.
  explicit LineFaults(const std::vector<MapFault>& faults);

  // The mark of the pair's line; none for a plain link.
  std::optional<MapFaultKind> Of(const LinkPair& pair) const;

 private:
  std::unordered_map<std::uint32_t, MapFaultKind> kinds_;
};

}  // namespace rally::drawing
