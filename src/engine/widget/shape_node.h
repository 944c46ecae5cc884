// Flat shapes drawn in a node's space: filled polygons (convex) with an optional border, and rectangles.
#pragma once

#include <vector>

#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace engine {

class ShapeNode : public Node {
 public:
  static Ref<ShapeNode> Create();
  void DrawPolygon(const std::vector<Vec2>& points, Color4B fill, float borderWidth = 0, Color4B border = {});
  void DrawSolidRect(Vec2 origin, Vec2 destination, Color4B fill);
  void Clear();
  void Draw(Renderer& renderer, const DrawContext& self) override;

 private:
  struct Shape {
    std::vector<Vec2> points;
    Color4B color;
  };
  std::vector<Shape> shapes_;
  std::vector<Vertex> scratch_;
  std::vector<std::uint16_t> indices_;
};

}  // namespace engine
