/*
 * Reduces a list of faults to one kind per station pair, which is then looked up by pair when its
 * line is drawn. The highest priority wins, so the order of the faults in the list does not change
 * the result.
 */
#include "rally/drawing/line_faults.h"

#include <algorithm>

namespace rally::drawing {

namespace {

std::uint32_t PairKey(std::uint16_t a, std::uint16_t b) {
  // The smaller number goes in the high half, so 3 and 5 give 196613 in either order.
  return static_cast<std::uint32_t>(std::min(a, b)) << 16 | std::max(a, b);
}

// The mark of the fault that explains most wins the line.
int Priority(MapFaultKind kind) {
  switch (kind) {
    case MapFaultKind::DirectionsDisagree:
      return 4;
    case MapFaultKind::NotMutual:
      return 3;
    case MapFaultKind::TwoDistances:
      return 2;
    case MapFaultKind::Unmet:
      return 1;
    case MapFaultKind::MissingStation:
      return 0;
  }
  return 0;
}

}  // namespace

LineFaults::LineFaults(const std::vector<MapFault>& faults) {
  for (const MapFault& fault : faults) {
    if (fault.Kind == MapFaultKind::MissingStation) continue;
    const auto [found, fresh] = kinds_.emplace(PairKey(fault.First, fault.Second), fault.Kind);
    // emplace leaves an existing entry alone, so a stronger fault has to replace it here.
    if (!fresh && Priority(fault.Kind) > Priority(found->second)) found->second = fault.Kind;
  }
}

std::optional<MapFaultKind> LineFaults::Of(const LinkPair& pair) const {
  const auto found = kinds_.find(PairKey(pair.Low, pair.High));
  if (found == kinds_.end()) return std::nullopt;
  return found->second;
}

}  // namespace rally::drawing
