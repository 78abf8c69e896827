// Least squares over the links of one axis: L x = b, with L the link graph's
// Laplacian and b from the offsets the links ask. Pinned stations keep their
// value (one per connected part makes the system definite).
#pragma once

#include <cstddef>
#include <vector>

#include "mapdraw/link_graph.h"

namespace rally::mapdraw {

enum class Axis { X, Y };

// Refines x (index = station number) by Jacobi-preconditioned conjugate
// gradients, starting from the given values, until the residual is a tiny
// fraction of b or the iteration limit is reached. Returns the iterations.
std::size_t SolveLinkLaplacian(const LinkGraph& graph, Axis axis, const std::vector<bool>& pinned,
                               std::vector<double>& x);

}  // namespace rally::mapdraw
