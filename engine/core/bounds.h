// `Rect` (a 2D rectangle from its lower-left corner) and `Bounds` (an
// axis-aligned 3D box by centre and extents).
#pragma once

#include <algorithm>

#include "engine/core/vector_math.h"

namespace engine {

// Nothing normalises the size: a rectangle with negative width or height contains no point.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  static Rect MinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  Vec2 Size() const { return {width, height}; }
  // Lower edges included, upper edges excluded.
  bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  // Strict comparisons, so rectangles that merely share an edge do not overlap: one ending at x =
  // 10 and one starting there are apart.
  bool Overlaps(const Rect& o) const {
    return o.x < x + width && o.x + o.width > x && o.y < y + height && o.y + o.height > y;
  }

  friend constexpr bool operator==(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
  }
};

// Extents are half the size, measured from the centre to each face. A default box is the single
// point at the origin, not an empty box.
struct Bounds {
  Vec3 center{};
  Vec3 extents{};

  // Corners 0 and 1 on an axis give centre 0.5 and extent 0.5; min must not exceed max, or the
  // extents turn negative.
  static Bounds MinMax(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
  Vec3 Min() const { return center - extents; }
  Vec3 Max() const { return center + extents; }
  Vec3 Size() const { return extents * 2.0f; }
  // Both faces included.
  bool Contains(Vec3 p) const {
    const Vec3 lo = Min(), hi = Max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
  }
  // Unlike Rect::Overlaps, touching faces count as intersecting.
  bool Intersects(const Bounds& o) const {
    const Vec3 a = Min(), b = Max(), c = o.Min(), d = o.Max();
    return a.x <= d.x && b.x >= c.x && a.y <= d.y && b.y >= c.y && a.z <= d.z && b.z >= c.z;
  }
  // Grows the box just enough to take in the point; a point already inside leaves the corners
  // where they were. Starting from a default box keeps the origin inside, so begin with a box
  // around the first point instead.
  void Encapsulate(Vec3 p) {
    const Vec3 lo = Min(), hi = Max();
    *this = MinMax({std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)},
                   {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)});
  }
};

}  // namespace engine
