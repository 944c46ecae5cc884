// Plain 2D values of the scene graph: points, sizes, rectangles, colours and the affine transform. Y is up.
#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  Vec2& operator+=(Vec2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  constexpr bool operator==(const Vec2&) const = default;
  // hypot avoids the overflow and underflow that squaring very large or very small parts could
  // cause.
  float Length() const { return std::hypot(x, y); }
};

struct Size {
  float width = 0;
  float height = 0;

  constexpr Size() = default;
  constexpr Size(float w, float h) : width(w), height(h) {}
  constexpr bool operator==(const Size&) const = default;
};

struct Rect {
  Vec2 origin;
  Size size;

  constexpr Rect() = default;
  constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
  float MinX() const { return origin.x; }
  float MaxX() const { return origin.x + size.width; }
  float MinY() const { return origin.y; }
  float MaxY() const { return origin.y + size.height; }
  // All four edges count as inside, so a point on the border shared by two adjoining rectangles is
  // in both. A negative width or height contains no point.
  bool ContainsPoint(Vec2 p) const { return p.x >= MinX() && p.x <= MaxX() && p.y >= MinY() && p.y <= MaxY(); }
  // Looks for a gap on either axis and negates the answer. The comparisons are strict, so touching
  // counts: {0, 0, 10, 10} and {10, 0, 5, 5} intersect.
  bool IntersectsRect(const Rect& o) const {
    return !(MaxX() < o.MinX() || o.MaxX() < MinX() || MaxY() < o.MinY() || o.MaxY() < MinY());
  }
  constexpr bool operator==(const Rect&) const = default;
};

struct Color3B {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  constexpr bool operator==(const Color3B&) const = default;
};

struct Color4B {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;
  constexpr bool operator==(const Color4B&) const = default;
};

inline constexpr Color3B kWhite{255, 255, 255};
inline constexpr Color3B kBlack{0, 0, 0};

// x' = a x + c y + tx, y' = b x + d y + ty.
struct AffineTransform {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // This transform applied after `inner`.
  AffineTransform operator*(const AffineTransform& inner) const {
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
  }
  // A transform that flattens the plane, such as one with a zero scale, has no inverse; the
  // identity is returned instead of dividing by zero.
  AffineTransform Inverse() const {
    const float det = a * d - b * c;
    if (det == 0) {
      return {};
    }
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The shift is undone in the inverted axes. With a = d = 2 and tx = 10, ia is 0.5 and the new
    // tx is -5, so 12 maps back to 1.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  Rect ApplyRect(const Rect& r) const;
};

// Transforms all four corners, because rotation can make any of them the extreme one, and returns
// the upright box around them. A 10 by 10 square turned 45 degrees gives a box about 14.14 wide.
inline Rect AffineTransform::ApplyRect(const Rect& r) const {
  const Vec2 p[4] = {Apply(r.origin), Apply({r.MaxX(), r.MinY()}), Apply({r.MinX(), r.MaxY()}),
                     Apply({r.MaxX(), r.MaxY()})};
  float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
  for (const Vec2& q : p) {
    minX = std::fmin(minX, q.x);
    maxX = std::fmax(maxX, q.x);
    minY = std::fmin(minY, q.y);
    maxY = std::fmax(maxY, q.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace engine
