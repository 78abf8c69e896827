#include "rally/drawing/laplacian_solver.h"

#include <algorithm>
#include <cmath>

namespace rally::drawing {

namespace {

// Far below a metre on any map; the residual is relative to b.
constexpr double kRelativeTolerance = 1e-9;
// Far above the few dozen rounds a map needs; only ends a solve gone wrong.
constexpr std::size_t kIterationMax = 1000;
constexpr std::uint32_t kFixed = UINT32_MAX;

double Along(Vec2 v, Axis axis) {
  return axis == Axis::X ? v.X : v.Y;
}

double Dot(const std::vector<double>& a, const std::vector<double>& b) {
  double sum = 0;
  for (std::size_t i = 0; i < a.size(); ++i) sum += a[i] * b[i];
  return sum;
}

// Which row of the reduced system each station is, kFixed for pinned ones
// and those without links.
std::vector<std::uint32_t> Rows(const LinkGraph& graph, const std::vector<bool>& pinned,
                                std::vector<std::uint32_t>& stations) {
  std::vector<std::uint32_t> row(graph.StationCount() + 1, kFixed);
  for (std::size_t i = 1; i <= graph.StationCount(); ++i) {
    if (pinned[i] || graph.Degree(i) == 0) continue;
    row[i] = static_cast<std::uint32_t>(stations.size());
    stations.push_back(static_cast<std::uint32_t>(i));
  }
  return row;
}

// The Laplacian on the stations that move: a link to a pinned station adds
// to the diagonal only, as that station's value is a constant.
SparseMatrix ReducedLaplacian(const LinkGraph& graph, const std::vector<bool>& pinned,
                              std::vector<std::uint32_t>& stations) {
  const std::vector<std::uint32_t> row = Rows(graph, pinned, stations);
  SparseMatrix a;
  a.Diagonal.reserve(stations.size());
  std::vector<std::uint32_t> columns;
  for (const std::uint32_t i : stations) {
    a.Diagonal.push_back(static_cast<double>(graph.Degree(i)));
    columns.clear();
    for (const std::uint32_t j : graph.Neighbours(i))
      if (row[j] != kFixed) columns.push_back(row[j]);
    std::sort(columns.begin(), columns.end());
    for (std::size_t k = 0; k < columns.size();) {
      std::size_t end = k;
      while (end < columns.size() && columns[end] == columns[k]) ++end;
      a.Columns.push_back(columns[k]);
      a.Values.push_back(-static_cast<double>(end - k));
      k = end;
    }
    a.RowStart.push_back(a.Columns.size());
  }
  return a;
}

}  // namespace

LinkLaplacianSolver::LinkLaplacianSolver(const LinkGraph& graph, const std::vector<bool>& pinned)
    : graph_(graph), preconditioner_(ReducedLaplacian(graph, pinned, stations_)) {}

std::size_t LinkLaplacianSolver::Solve(Axis axis, std::vector<double>& x) {
  const std::size_t m = stations_.size();
  // r = b - L x on the moving stations, where b_i = -(sum of the offsets i's
  // entries ask): the normal equations of sum over links of
  // (x_to - x_from - asked)^2.
  std::vector<double> r(m), z(m), p(m), q(m), e(m, 0.0);
  double bb = 0;
  for (std::size_t k = 0; k < m; ++k) {
    const std::uint32_t i = stations_[k];
    double b = 0, lx = 0;
    for (const Vec2 offset : graph_.Offsets(i)) b -= Along(offset, axis);
    for (const std::uint32_t j : graph_.Neighbours(i)) lx += x[i] - x[j];
    r[k] = b - lx;
    bb += b * b;
  }
  const double limit = kRelativeTolerance * std::sqrt(bb);
  const SparseMatrix& a = preconditioner_.Matrix();
  double rr = Dot(r, r);
  std::size_t iterations = 0;
  if (std::sqrt(rr) > limit) {
    preconditioner_.Apply(r, z);
    p = z;
    double rz = Dot(r, z);
    while (std::sqrt(rr) > limit && iterations < kIterationMax) {
      a.Multiply(p, q);
      const double pq = Dot(p, q);
      if (pq <= 0) break;
      const double alpha = rz / pq;
      for (std::size_t k = 0; k < m; ++k) {
        e[k] += alpha * p[k];
        r[k] -= alpha * q[k];
      }
      rr = Dot(r, r);
      preconditioner_.Apply(r, z);
      const double rzNext = Dot(r, z);
      const double beta = rzNext / rz;
      rz = rzNext;
      for (std::size_t k = 0; k < m; ++k) p[k] = z[k] + beta * p[k];
      ++iterations;
    }
  }
  for (std::size_t k = 0; k < m; ++k) x[stations_[k]] += e[k];
  return iterations;
}

}  // namespace rally::drawing
