/*
 * Keeps a list of coloured polygons and draws them in the order they were added. Calls accumulate
 * until Clear, and points stay in node space, so Draw applies the current transform and opacity
 * each time. A border becomes extra quads stored after its fill, and therefore lies on top of it.
 */
#include "engine/widget/shape_node.h"

namespace engine {

Ref<ShapeNode> ShapeNode::Create() {
  return MakeRef<ShapeNode>();
}

void ShapeNode::DrawPolygon(const std::vector<Vec2>& points, Color4B fill, float borderWidth, Color4B border) {
  if (points.size() < 3) {
    return;
  }
  shapes_.push_back({points, fill});
  if (borderWidth <= 0) {
    return;
  }
  // Each edge as a thin quad.
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Vec2 a = points[i];
    const Vec2 b = points[(i + 1) % points.size()];
    const Vec2 d = b - a;
    const float length = d.Length();
    // Repeated points give an edge with no direction, and the next line would divide by zero.
    if (length <= 0) {
      continue;
    }
    // The edge turned a quarter and scaled to half the border. From (0, 0) to (10, 0) with width
    // 2, n is (0, 1) and the quad spans y from -1 to 1.
    const Vec2 n = Vec2(-d.y, d.x) * (borderWidth / 2 / length);
    shapes_.push_back({{a - n, b - n, b + n, a + n}, border});
  }
}

void ShapeNode::DrawSolidRect(Vec2 origin, Vec2 destination, Color4B fill) {
  DrawPolygon({origin, {destination.x, origin.y}, destination, {origin.x, destination.y}}, fill);
}

void ShapeNode::Clear() {
  shapes_.clear();
}

void ShapeNode::Draw(Renderer& renderer, const DrawContext& self) {
  for (const Shape& shape : shapes_) {
    // Clearing keeps the capacity, so the buffers are reused between shapes and frames.
    scratch_.clear();
    indices_.clear();
    const auto alpha = static_cast<std::uint8_t>(shape.color.a * self.opacity / 255);
    for (const Vec2& point : shape.points) {
      const Vec2 p = self.transform.Apply(point);
      scratch_.push_back({p.x, p.y, shape.color.r, shape.color.g, shape.color.b, alpha, 0, 0});
    }
    // A fan around point 0, which is why polygons must be convex: five points give (0, 1, 2), (0,
    // 2, 3) and (0, 3, 4).
    for (std::size_t i = 1; i + 1 < shape.points.size(); ++i) {
      indices_.push_back(0);
      indices_.push_back(static_cast<std::uint16_t>(i));
      indices_.push_back(static_cast<std::uint16_t>(i + 1));
    }
    renderer.DrawTriangles(nullptr, scratch_.data(), scratch_.size(), indices_.data(), indices_.size());
  }
}

}  // namespace engine
