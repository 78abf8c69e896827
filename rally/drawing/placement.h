// Where each station lies, from its links alone. Every link from A to B in
// direction d with k km asks pos(B) - pos(A) = k * unit(d); x and y are two
// least-squares systems with the same graph Laplacian. Each connected part
// is placed by a walk over a spanning tree (exact when its links agree) and
// then refined by conjugate gradients with its first station pinned, so a
// consistent map costs no iterations. The rounds are preconditioned by a
// multilevel cycle (multilevel_preconditioner.h), so that a map whose links
// disagree needs a few dozen of them at any size and the cost grows about
// linearly. The parts are then laid side by side, largest first, in rows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "rally/drawing/compass_geometry.h"
#include "rally/map_checks/map_links.h"

namespace rally::drawing {

struct MapPlacement {
  // Index = station number; entry 0 and unplaced stations stay at (0, 0).
  std::vector<Vec2> Positions;
  std::vector<bool> Placed;
  // The part each placed station belongs to, parts numbered 0.. by their
  // lowest station number.
  std::vector<std::uint32_t> PartOf;
  std::size_t PartCount = 0;
  // Stations without a link that has a distance: they have no place.
  std::vector<std::uint16_t> Unplaced;
  // Conjugate-gradient iterations spent on x and y together.
  std::size_t Iterations = 0;
};

// Only links with a distance take part: a 0 km link is no way for the
// scorer either. `partGapKm` keeps that much room between the parts.
// Deterministic: the same map gives the same placement on every run.
MapPlacement PlaceMap(const StationTable& table, const std::vector<MapLink>& links,
                      double partGapKm);

}  // namespace rally::drawing
