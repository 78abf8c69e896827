// A preconditioner for the placement's least squares that makes the
// conjugate gradients' rounds nearly independent of the map's size: one
// symmetric V-cycle over coarser copies of the system, made by merging
// strongly linked stations into aggregates (Galerkin products of piecewise
// constant prolongation), Gauss-Seidel forward before and backward after
// each coarse correction, and the coarsest system solved exactly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace rally::drawing {

// A symmetric positive definite matrix in compressed rows, the diagonal
// apart.
struct SparseMatrix {
  std::vector<std::size_t> RowStart{0};
  std::vector<std::uint32_t> Columns;
  std::vector<double> Values;
  std::vector<double> Diagonal;

  std::size_t Size() const { return Diagonal.size(); }
  // out = A v
  void Multiply(const std::vector<double>& v, std::vector<double>& out) const;
};

class MultilevelPreconditioner {
 public:
  explicit MultilevelPreconditioner(SparseMatrix matrix);

  const SparseMatrix& Matrix() const { return levels_.front().A; }
  // z = M^-1 r: one V-cycle from z = 0.
  void Apply(const std::vector<double>& r, std::vector<double>& z);

 private:
  struct Level {
    SparseMatrix A;
    std::vector<std::uint32_t> Aggregate;  // into the next level; empty on the coarsest
    std::vector<double> Residual, CoarseR, CoarseZ;
  };
  void Cycle(std::size_t level, const std::vector<double>& r, std::vector<double>& z);
  void SolveCoarsest(const std::vector<double>& r, std::vector<double>& z) const;

  std::vector<Level> levels_;
  std::vector<double> cholesky_;  // of the coarsest matrix, dense, lower, row by row
};

}  // namespace rally::drawing
