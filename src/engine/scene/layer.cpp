/*
 * Builds layers that take the window's size by default, and draws the coloured kind as one filled
 * rectangle in its own space.
 */
#include "engine/scene/layer.h"

#include "engine/render/renderer.h"
#include "engine/scene/director.h"

namespace engine {

Ref<Layer> Layer::Create() {
  return MakeRef<Layer>();
}

Layer::Layer() {
  SetIgnoreAnchorPointForPosition(true);
  SetAnchorPoint({0.5f, 0.5f});
  // Read once, at construction; a caller's later SetContentSize replaces it, as the sized
  // ColorLayer factory does.
  SetContentSize(Director::instance().WinSize());
}

Ref<ColorLayer> ColorLayer::Create(Color4B color) {
  return MakeRef<ColorLayer>(color);
}

Ref<ColorLayer> ColorLayer::Create(Color4B color, float width, float height) {
  auto layer = MakeRef<ColorLayer>(color);
  layer->SetContentSize({width, height});
  return layer;
}

ColorLayer::ColorLayer(Color4B color) {
  SetColor({color.r, color.g, color.b});
  SetOpacity(color.a);
}

void ColorLayer::Draw(Renderer& renderer, const DrawContext& self) {
  const Size size = ContentSize();
  // The context's colour and opacity already include what the parent cascades.
  renderer.DrawRect(self.transform, {0, 0, size.width, size.height},
                    {self.color.r, self.color.g, self.color.b, self.opacity});
}

}  // namespace engine
