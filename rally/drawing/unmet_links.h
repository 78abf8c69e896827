// The links the placement could not draw as the map asks.
#pragma once

#include <vector>

#include "rally/drawing/placement.h"
#include "rally/map_checks/link_pairs.h"
#include "rally/map_checks/map_faults.h"

namespace rally::drawing {

// A link is unmet when the drawing puts its far end farther than this share
// of its km from where the link asks (stretched, squeezed or turned).
inline constexpr double kUnmetShare = 0.5;

// The links the placement cannot meet, skipping pairs whose directions
// disagree (that fault already explains them).
std::vector<MapFault> FindUnmetLinks(const LinkPairs& pairs, const MapPlacement& placement,
                                     const std::vector<MapFault>& linkFaults);

}  // namespace rally::drawing
