/*
 * The constructor builds a chain of ever smaller matrices: PairRows decides which rows merge,
 * Galerkin adds up their entries, and the last matrix is factored if it is small enough. Apply
 * then sends a residual down that chain through Cycle and brings the corrections back up. The
 * sweeps before and after each correction run in opposite directions, which keeps the operator
 * symmetric, as conjugate gradients require. Cycle works in buffers owned by the levels, so one
 * object cannot serve two Apply calls at the same time.
 */
#include "rally/drawing/multilevel_preconditioner.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace rally::drawing {

namespace {

// The coarsest system is solved by a dense factorisation up to this size.
constexpr std::size_t kCoarsestSize = 300;
// A coarsening that keeps more than this share of the rows ends the levels.
constexpr double kLeastShrink = 0.8;
constexpr std::uint32_t kUntaken = UINT32_MAX;

// Pairs each row with its untaken neighbour of the strongest link (the most
// negative entry), in row order; a row whose neighbours are all taken joins
// its strongest neighbour's aggregate, a row without any stays alone.
std::vector<std::uint32_t> PairRows(const SparseMatrix& a, std::size_t& count) {
  std::vector<std::uint32_t> aggregate(a.Size(), kUntaken);
  count = 0;
  for (std::size_t i = 0; i < a.Size(); ++i) {
    if (aggregate[i] != kUntaken) continue;
    std::size_t free = SIZE_MAX, any = SIZE_MAX;
    // The strict comparisons keep the first of equally strong entries, so the pairing is the same
    // on each run.
    for (std::size_t k = a.RowStart[i]; k < a.RowStart[i + 1]; ++k) {
      if (any == SIZE_MAX || a.Values[k] < a.Values[any]) any = k;
      if (aggregate[a.Columns[k]] == kUntaken && (free == SIZE_MAX || a.Values[k] < a.Values[free]))
        free = k;
    }
    if (free != SIZE_MAX) {
      aggregate[i] = aggregate[a.Columns[free]] = static_cast<std::uint32_t>(count++);
    } else if (any != SIZE_MAX) {
      // With no untaken neighbour left, this one already has its number. In a chain 0-1-2 of equal
      // links, row 0 pairs with 1 as aggregate 0, and row 2 then joins them, giving a count of 1.
      aggregate[i] = aggregate[a.Columns[any]];
    } else {
      aggregate[i] = static_cast<std::uint32_t>(count++);
    }
  }
  return aggregate;
}

// P^T A P for the piecewise constant P of the aggregates.
SparseMatrix Galerkin(const SparseMatrix& a, const std::vector<std::uint32_t>& aggregate,
                      std::size_t count) {
  SparseMatrix c;
  c.Diagonal.assign(count, 0.0);
  std::vector<std::tuple<std::uint32_t, std::uint32_t, double>> entries;
  entries.reserve(a.Values.size());
  for (std::size_t i = 0; i < a.Size(); ++i) {
    const std::uint32_t ai = aggregate[i];
    // A link inside an aggregate moves to the diagonal, once from each of its two rows: diagonals
    // 2 and 2 joined by -1 become 2 + 2 - 1 - 1 = 2.
    c.Diagonal[ai] += a.Diagonal[i];
    for (std::size_t k = a.RowStart[i]; k < a.RowStart[i + 1]; ++k) {
      const std::uint32_t aj = aggregate[a.Columns[k]];
      if (aj == ai)
        c.Diagonal[ai] += a.Values[k];
      else
        entries.emplace_back(ai, aj, a.Values[k]);
    }
  }
  // Sorting puts entries of the same coarse cell next to each other and the cells in row order.
  // The value is the last key, so mirrored cells add the same numbers in the same order and the
  // sums stay exactly symmetric.
  std::sort(entries.begin(), entries.end());
  c.RowStart.assign(count + 1, 0);
  for (std::size_t k = 0; k < entries.size();) {
    const auto [row, column, first] = entries[k];
    double sum = 0;
    for (;
         k < entries.size() && std::get<0>(entries[k]) == row && std::get<1>(entries[k]) == column;
         ++k)
      sum += std::get<2>(entries[k]);
    c.Columns.push_back(column);
    c.Values.push_back(sum);
    // Counted one slot late, so that the running sum below turns counts into starts: rows with 2,
    // 0 and 1 entries give 0, 2, 2, 3.
    ++c.RowStart[row + 1];
  }
  for (std::size_t i = 1; i <= count; ++i) c.RowStart[i] += c.RowStart[i - 1];
  return c;
}

// One Gauss-Seidel sweep on A z = r, forward or backward.
void Sweep(const SparseMatrix& a, const std::vector<double>& r, std::vector<double>& z,
           bool forward) {
  const std::size_t n = a.Size();
  for (std::size_t step = 0; step < n; ++step) {
    const std::size_t i = forward ? step : n - 1 - step;
    double sum = r[i];
    for (std::size_t k = a.RowStart[i]; k < a.RowStart[i + 1]; ++k)
      sum -= a.Values[k] * z[a.Columns[k]];
    // Written in place, so the rows still to come in this sweep already use the new value.
    z[i] = sum / a.Diagonal[i];
  }
}

}  // namespace

// The caller sizes `out` beforehand, and it must not be `v`, whose entries later rows still read.
void SparseMatrix::Multiply(const std::vector<double>& v, std::vector<double>& out) const {
  for (std::size_t i = 0; i < Size(); ++i) {
    double sum = Diagonal[i] * v[i];
    for (std::size_t k = RowStart[i]; k < RowStart[i + 1]; ++k) sum += Values[k] * v[Columns[k]];
    out[i] = sum;
  }
}

MultilevelPreconditioner::MultilevelPreconditioner(SparseMatrix matrix) {
  levels_.push_back({std::move(matrix), {}, {}, {}, {}});
  while (levels_.back().A.Size() > kCoarsestSize) {
    std::size_t count = 0;
    std::vector<std::uint32_t> aggregate = PairRows(levels_.back().A, count);
    // Leaving before the level is touched keeps it a valid coarsest one: 1000 rows merged into 850
    // stop here, into 500 they go on.
    if (static_cast<double>(count) > kLeastShrink * static_cast<double>(levels_.back().A.Size()))
      break;
    SparseMatrix coarse = Galerkin(levels_.back().A, aggregate, count);
    // This reference is good only until the push_back below, which may move the levels.
    Level& fine = levels_.back();
    fine.Aggregate = std::move(aggregate);
    fine.Residual.assign(fine.A.Size(), 0.0);
    fine.CoarseR.assign(count, 0.0);
    fine.CoarseZ.assign(count, 0.0);
    levels_.push_back({std::move(coarse), {}, {}, {}, {}});
  }
  // Dense Cholesky of the coarsest matrix when it is small; a larger one
  // (the coarsening stalled) gets symmetric Gauss-Seidel instead.
  const SparseMatrix& a = levels_.back().A;
  const std::size_t n = a.Size();
  // The factor left empty tells SolveCoarsest to sweep instead.
  if (n > kCoarsestSize) return;
  cholesky_.assign(n * n, 0.0);
  for (std::size_t i = 0; i < n; ++i) {
    cholesky_[i * n + i] = a.Diagonal[i];
    for (std::size_t k = a.RowStart[i]; k < a.RowStart[i + 1]; ++k)
      cholesky_[i * n + a.Columns[k]] = a.Values[k];
  }
  // Only the lower triangle is turned into the factor; the upper one keeps the matrix's entries,
  // which the solve does not read.
  for (std::size_t j = 0; j < n; ++j) {
    double d = cholesky_[j * n + j];
    for (std::size_t k = 0; k < j; ++k) d -= cholesky_[j * n + k] * cholesky_[j * n + k];
    // The floor keeps a pivot that rounding has pushed to zero or below from giving a NaN or a
    // division by zero.
    d = std::sqrt(std::max(d, 1e-300));
    cholesky_[j * n + j] = d;
    for (std::size_t i = j + 1; i < n; ++i) {
      double s = cholesky_[i * n + j];
      for (std::size_t k = 0; k < j; ++k) s -= cholesky_[i * n + k] * cholesky_[j * n + k];
      cholesky_[i * n + j] = s / d;
    }
  }
}

void MultilevelPreconditioner::SolveCoarsest(const std::vector<double>& r,
                                             std::vector<double>& z) const {
  const SparseMatrix& a = levels_.back().A;
  const std::size_t n = a.Size();
  if (cholesky_.empty()) {
    std::fill(z.begin(), z.end(), 0.0);
    Sweep(a, r, z, true);
    Sweep(a, r, z, false);
    return;
  }
  // Forward substitution leaves its result in z, and the loop below solves with the transposed
  // factor, reading column i as its row. For rows (4, -2) and (-2, 5) the factor is 2, -1, 2; r =
  // (4, 2) gives (2, 2), then z = (1.5, 1).
  for (std::size_t i = 0; i < n; ++i) {
    double s = r[i];
    for (std::size_t k = 0; k < i; ++k) s -= cholesky_[i * n + k] * z[k];
    z[i] = s / cholesky_[i * n + i];
  }
  for (std::size_t i = n; i-- > 0;) {
    double s = z[i];
    for (std::size_t k = i + 1; k < n; ++k) s -= cholesky_[k * n + i] * z[k];
    z[i] = s / cholesky_[i * n + i];
  }
}

void MultilevelPreconditioner::Cycle(std::size_t level, const std::vector<double>& r,
                                     std::vector<double>& z) {
  if (level + 1 == levels_.size()) {
    SolveCoarsest(r, z);
    return;
  }
  Level& l = levels_[level];
  std::fill(z.begin(), z.end(), 0.0);
  Sweep(l.A, r, z, true);
  l.A.Multiply(z, l.Residual);
  std::fill(l.CoarseR.begin(), l.CoarseR.end(), 0.0);
  // What the first sweep left unsolved is summed per aggregate, the transpose of the step after
  // the recursion, which gives each row its aggregate's correction unchanged.
  for (std::size_t i = 0; i < l.A.Size(); ++i) l.CoarseR[l.Aggregate[i]] += r[i] - l.Residual[i];
  Cycle(level + 1, l.CoarseR, l.CoarseZ);
  for (std::size_t i = 0; i < l.A.Size(); ++i) z[i] += l.CoarseZ[l.Aggregate[i]];
  // This sweep starts from the corrected z, not from zero.
  Sweep(l.A, r, z, false);
}

void MultilevelPreconditioner::Apply(const std::vector<double>& r, std::vector<double>& z) {
  Cycle(0, r, z);
}

}  // namespace rally::drawing
