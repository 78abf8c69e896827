// Least squares over the links of one axis: L x = b, with L the link graph's
// Laplacian and b from the offsets the links ask. Pinned stations keep their
// value (one per connected part makes the system definite).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "rally/drawing/link_graph.h"
#include "rally/drawing/multilevel_preconditioner.h"

namespace rally::drawing {

enum class Axis { X, Y };

class LinkLaplacianSolver {
 public:
  LinkLaplacianSolver(const LinkGraph& graph, const std::vector<bool>& pinned);

  // Refines x (index = station number) by conjugate gradients preconditioned
  // by the multilevel cycle, starting from the given values, until the
  // residual is a tiny fraction of b or the iteration limit is reached.
  // Returns the iterations.
  std::size_t Solve(Axis axis, std::vector<double>& x);

 private:
  const LinkGraph& graph_;
  std::vector<std::uint32_t> stations_;  // the stations that move, in number order
  MultilevelPreconditioner preconditioner_;
};

}  // namespace rally::drawing
