/*
 * Turns a percentage into a polygon in unit coordinates and draws that part of a sprite's picture.
 * Outline builds the polygon for either a bar or a radial sweep, and Draw maps each point twice,
 * to the node's area and to the sprite's texture rectangle. The sprite is not drawn itself: it
 * supplies the texture, rectangle and tint, read again at each draw. The node's size is taken from
 * it once, at construction.
 */
#include "engine/widget/progress_timer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/renderer.h"

namespace engine {
namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;

// The angle of a direction measured from straight up, clockwise (or counter-clockwise), in [0, 2 pi).
float SweepAngle(Vec2 d, bool reverse) {
  // Passing x before y puts zero at straight up instead of along the x axis; negating x mirrors
  // the direction. The result of atan2 is negative on the left half, so a full turn is added
  // there.
  float angle = std::atan2(reverse ? -d.x : d.x, d.y);
  if (angle < 0) {
    angle += kTau;
  }
  return angle;
}

// Where a ray from the centre leaves the unit square.
Vec2 BorderHit(Vec2 centre, float angle, bool reverse) {
  const Vec2 dir{(reverse ? -1.0f : 1.0f) * std::sin(angle), std::cos(angle)};
  // Holds the distance to the nearest side. A component close to zero is skipped to avoid dividing
  // by it; sine and cosine are never both that small, so at least one side sets the distance.
  float best = 1e9f;
  if (dir.x > 1e-6f) {
    best = std::min(best, (1 - centre.x) / dir.x);
  } else if (dir.x < -1e-6f) {
    best = std::min(best, -centre.x / dir.x);
  }
  if (dir.y > 1e-6f) {
    best = std::min(best, (1 - centre.y) / dir.y);
  } else if (dir.y < -1e-6f) {
    best = std::min(best, -centre.y / dir.y);
  }
  return centre + dir * best;
}

}  // namespace

Ref<ProgressTimer> ProgressTimer::Create(Sprite* sprite) {
  return sprite == nullptr ? nullptr : MakeRef<ProgressTimer>(sprite);
}

ProgressTimer::ProgressTimer(Sprite* sprite) : sprite_(sprite) {
  SetAnchorPoint({0.5f, 0.5f});
  SetContentSize(sprite->ContentSize());
}

void ProgressTimer::SetPercentage(float percentage) {
  percentage_ = std::clamp(percentage, 0.0f, 100.0f);
}

std::vector<Vec2> ProgressTimer::Outline() const {
  const float alpha = percentage_ / 100;
  if (alpha <= 0) {
    return {};
  }
  if (type_ == Type::kBar) {
    // On an axis with rate 1 the extent equals alpha, with rate 0 it stays 1. The midpoint shares
    // out the uncovered part: at 40% with rate (1, 0) and midpoint (0, 0.5), the bar runs from (0,
    // 0) to (0.4, 1).
    const Vec2 extent{changeRate_.x * alpha + (1 - changeRate_.x), changeRate_.y * alpha + (1 - changeRate_.y)};
    const Vec2 lo{midpoint_.x * (1 - extent.x), midpoint_.y * (1 - extent.y)};
    const Vec2 hi = lo + extent;
    return {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
  }
  const Vec2 centre{std::clamp(midpoint_.x, 0.0f, 1.0f), std::clamp(midpoint_.y, 0.0f, 1.0f)};
  const float sweep = alpha * kTau;
  // The corners in the order the sweep meets them.
  const Vec2 clockwise[4] = {{1, 1}, {1, 0}, {0, 0}, {0, 1}};
  const Vec2 counter[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
  const Vec2* corners = reverse_ ? counter : clockwise;
  std::vector<Vec2> points{centre, {centre.x, 1}};
  for (int i = 0; i < 4; ++i) {
    const float angle = SweepAngle(corners[i] - centre, reverse_);
    // At 25% from the middle the sweep is a quarter turn: the corner (1, 1) at an eighth is
    // passed, (1, 0) is not, and the last point is about (1, 0.5). The strict comparison leaves a
    // corner lying exactly on the sweep to BorderHit, so it isn't added twice.
    if (angle < sweep) {
      points.push_back(corners[i]);
    }
  }
  // A full sweep closes exactly on its starting point.
  points.push_back(alpha >= 1 ? Vec2{centre.x, 1} : BorderHit(centre, sweep, reverse_));
  return points;
}

void ProgressTimer::Draw(Renderer& renderer, const DrawContext& self) {
  Texture* texture = sprite_->GetTexture();
  const std::vector<Vec2> outline = Outline();
  if (texture == nullptr || outline.size() < 3 || self.opacity == 0) {
    return;
  }
  const Size size = ContentSize();
  const Rect& rect = sprite_->TextureRect();
  const float tw = texture->ContentSize().width;
  const float th = texture->ContentSize().height;
  const Color3B tint = sprite_->Color();
  const Color4B c{static_cast<std::uint8_t>(self.color.r * tint.r / 255),
                  static_cast<std::uint8_t>(self.color.g * tint.g / 255),
                  static_cast<std::uint8_t>(self.color.b * tint.b / 255), self.opacity};
  // A radial outline has at most seven points: the centre, the top, four corners and the end.
  // Eight vertices make six triangles, hence the 18 indices below.
  Vertex vertices[8];
  const std::size_t count = std::min<std::size_t>(outline.size(), 8);
  for (std::size_t i = 0; i < count; ++i) {
    const Vec2 p = self.transform.Apply({outline[i].x * size.width, outline[i].y * size.height});
    const float u = (rect.MinX() + outline[i].x * rect.size.width) / tw;
    const float v = (rect.MaxY() - outline[i].y * rect.size.height) / th;
    vertices[i] = {p.x, p.y, c.r, c.g, c.b, c.a, u, v};
  }
  // A fan from the first point.
  std::uint16_t indices[18];
  std::size_t n = 0;
  for (std::size_t i = 1; i + 1 < count; ++i) {
    indices[n++] = 0;
    indices[n++] = static_cast<std::uint16_t>(i);
    indices[n++] = static_cast<std::uint16_t>(i + 1);
  }
  renderer.DrawTriangles(texture, vertices, count, indices, n);
}

}  // namespace engine
