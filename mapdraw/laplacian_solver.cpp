#include "mapdraw/laplacian_solver.h"

#include <cmath>

namespace rally::mapdraw {

namespace {

// Far below a metre on any map; the residual is relative to b.
constexpr double kRelativeTolerance = 1e-9;
constexpr std::size_t kIterationMin = 1000;

double Along(Vec2 v, Axis axis) {
  return axis == Axis::X ? v.X : v.Y;
}

// (L v)_i = sum over i's neighbours of (v_i - v_j), on the rows that move.
void ApplyLaplacian(const LinkGraph& graph, const std::vector<double>& inverseDegree,
                    const std::vector<double>& v, std::vector<double>& out) {
  for (std::size_t i = 1; i <= graph.StationCount(); ++i) {
    if (inverseDegree[i] == 0) {
      out[i] = 0;
      continue;
    }
    double sum = 0;
    for (const std::uint32_t j : graph.Neighbours(i)) sum += v[j];
    out[i] = static_cast<double>(graph.Degree(i)) * v[i] - sum;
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
  // The Jacobi preconditioner, 0 on the rows that keep their value.
  std::vector<double> inverseDegree(n + 1, 0.0);
  for (std::size_t i = 1; i <= n; ++i)
    if (!pinned[i] && graph.Degree(i) != 0)
      inverseDegree[i] = 1.0 / static_cast<double>(graph.Degree(i));

  // b_i = -(sum of the offsets i's entries ask): the normal equations of
  // sum over links of (x_to - x_from - asked)^2.
  std::vector<double> b(n + 1, 0.0), r(n + 1, 0.0), z(n + 1, 0.0), q(n + 1, 0.0);
  for (std::size_t i = 1; i <= n; ++i) {
    if (inverseDegree[i] == 0) continue;
    for (const Vec2 offset : graph.Offsets(i)) b[i] -= Along(offset, axis);
  }
  ApplyLaplacian(graph, inverseDegree, x, q);
  for (std::size_t i = 1; i <= n; ++i) {
    r[i] = inverseDegree[i] == 0 ? 0 : b[i] - q[i];
    z[i] = r[i] * inverseDegree[i];
  }
  const double limit = kRelativeTolerance * std::sqrt(Dot(b, b));
  // Far more than a part of n stations needs in exact arithmetic.
  const std::size_t maxIterations = kIterationMin + 2 * n;
  std::vector<double> p = z;
  double rz = Dot(r, z), rr = Dot(r, r);
  std::size_t iterations = 0;
  while (std::sqrt(rr) > limit && iterations < maxIterations) {
    ApplyLaplacian(graph, inverseDegree, p, q);
    const double pq = Dot(p, q);
    if (pq <= 0) break;
    const double alpha = rz / pq;
    double rzNext = 0;
    rr = 0;
    for (std::size_t i = 1; i <= n; ++i) {
      x[i] += alpha * p[i];
      r[i] -= alpha * q[i];
      z[i] = r[i] * inverseDegree[i];
      rzNext += r[i] * z[i];
      rr += r[i] * r[i];
    }
    const double beta = rzNext / rz;
    rz = rzNext;
    for (std::size_t i = 1; i <= n; ++i) p[i] = z[i] + beta * p[i];
    ++iterations;
  }
  return iterations;
}

}  // namespace rally::mapdraw
