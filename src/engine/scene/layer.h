// Layers: window-sized nodes placed by their corner (scaled about their centre), and the plain colour layer.
#pragma once

#include "engine/scene/node.h"

namespace engine {

class Layer : public Node {
 public:
  static Ref<Layer> Create();
  Layer();
};

// A layer filled with one colour; its opacity is the fill's alpha.
class ColorLayer : public Layer {
 public:
  static Ref<ColorLayer> Create(Color4B color);
  static Ref<ColorLayer> Create(Color4B color, float width, float height);
  explicit ColorLayer(Color4B color);
  void Draw(Renderer& renderer, const DrawContext& self) override;
};

}  // namespace engine
