// Points and rectangles in screen cells. A view's bounds are in its owner's
// coordinates; a rectangle holds A (top-left, inclusive) up to B
// (bottom-right, exclusive).
#pragma once

#include <algorithm>

namespace rally::ui {

struct TPoint {
  int X = 0;
  int Y = 0;

  friend bool operator==(const TPoint&, const TPoint&) = default;
  TPoint& operator+=(const TPoint& p) {
    X += p.X;
    Y += p.Y;
    return *this;
  }
  TPoint& operator-=(const TPoint& p) {
    X -= p.X;
    Y -= p.Y;
    return *this;
  }
  friend TPoint operator+(TPoint a, const TPoint& b) { return a += b; }
  friend TPoint operator-(TPoint a, const TPoint& b) { return a -= b; }
};

struct TRect {
  TPoint A;
  TPoint B;

  TRect() = default;
  TRect(int ax, int ay, int bx, int by) : A{ax, ay}, B{bx, by} {}
  TRect(TPoint a, TPoint b) : A(a), B(b) {}

  friend bool operator==(const TRect&, const TRect&) = default;

  int Width() const { return B.X - A.X; }
  int Height() const { return B.Y - A.Y; }
  bool Empty() const { return A.X >= B.X || A.Y >= B.Y; }
  bool Contains(TPoint p) const { return p.X >= A.X && p.X < B.X && p.Y >= A.Y && p.Y < B.Y; }

  TRect& Move(int dx, int dy) {
    A += TPoint{dx, dy};
    B += TPoint{dx, dy};
    return *this;
  }
  TRect& Grow(int dx, int dy) {
    A -= TPoint{dx, dy};
    B += TPoint{dx, dy};
    return *this;
  }
  // The common part; empty (A == B) when the two do not meet.
  TRect& Intersect(const TRect& r) {
    A = {std::max(A.X, r.A.X), std::max(A.Y, r.A.Y)};
    B = {std::min(B.X, r.B.X), std::min(B.Y, r.B.Y)};
    if (Empty()) B = A;
    return *this;
  }
  // The smallest rectangle holding both.
  TRect& Union(const TRect& r) {
    A = {std::min(A.X, r.A.X), std::min(A.Y, r.A.Y)};
    B = {std::max(B.X, r.B.X), std::max(B.Y, r.B.Y)};
    return *this;
  }
};

}  // namespace rally::ui
