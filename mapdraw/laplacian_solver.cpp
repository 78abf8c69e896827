#include "mapdraw/laplacian_solver.h"

#include <cmath>

namespace rally::mapdraw {

namespace {

// Tolerance relative to b: far below a metre on any map.
constexpr double kRelativeTolerance = 1e-10;
constexpr std::size_t kIterationMin = 1000;

double Along(Vec2 v, Axis axis) {
  return axis == Axis::X ? v.X : v.Y;
}

// (L v)_i = sum over i's entries of (v_i - v_j); 0 on pinned rows.
void ApplyLaplacian(const LinkGraph& graph, const std::vector<bool>& pinned,
                    const std::vector<double>& v, std::vector<double>& out) {
  for (std::size_t i = 1; i <= graph.StationCount(); ++i) {
    double sum = 0;
    if (!pinned[i])
      for (const LinkGraph::Entry* e = graph.begin(i); e != graph.end(i); ++e)
        sum += v[i] - v[e->Neighbour];
    out[i] = sum;
  }
}

double Dot(const std::vector<double>& a, const std::vector<double>& b) {
  double sum = 0;
  for (std::size_t i = 0; i < a.size(); ++i) sum += a[i] * b[i];
  return sum;
}

}  // namespace

std::size_t SolveLinkLaplacian(const LinkGraph& graph, Axis axis, const std::vector<bool>& pinned,
                               std::vector<double>& x) {
  const std::size_t n = graph.StationCount();
  // b_i = -(sum of the offsets i's entries ask): the normal equations of
  // sum over links of (x_to - x_from - asked)^2.
  std::vector<double> b(n + 1, 0.0), r(n + 1, 0.0), z(n + 1, 0.0), p(n + 1, 0.0), q(n + 1, 0.0);
  for (std::size_t i = 1; i <= n; ++i) {
    if (pinned[i]) continue;
    for (const LinkGraph::Entry* e = graph.begin(i); e != graph.end(i); ++e)
      b[i] -= Along(e->Offset, axis);
  }
  ApplyLaplacian(graph, pinned, x, q);
  for (std::size_t i = 1; i <= n; ++i) {
    if (pinned[i] || graph.Degree(i) == 0) continue;
    r[i] = b[i] - q[i];
    z[i] = r[i] / static_cast<double>(graph.Degree(i));
  }
  const double limit = kRelativeTolerance * std::sqrt(Dot(b, b));
  // Far more than a part of n stations needs in exact arithmetic.
  const std::size_t maxIterations = kIterationMin + 2 * n;
  p = z;
  double rz = Dot(r, z);
  std::size_t iterations = 0;
  while (std::sqrt(Dot(r, r)) > limit && iterations < maxIterations) {
    ApplyLaplacian(graph, pinned, p, q);
    const double pq = Dot(p, q);
    if (pq <= 0) break;
    const double alpha = rz / pq;
    for (std::size_t i = 1; i <= n; ++i) {
      x[i] += alpha * p[i];
      r[i] -= alpha * q[i];
      z[i] = graph.Degree(i) == 0 || pinned[i] ? 0 : r[i] / static_cast<double>(graph.Degree(i));
    }
    const double rzNext = Dot(r, z);
    const double beta = rzNext / rz;
    rz = rzNext;
    for (std::size_t i = 1; i <= n; ++i) p[i] = z[i] + beta * p[i];
    ++iterations;
  }
  return iterations;
}

}  // namespace rally::mapdraw
