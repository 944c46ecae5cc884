// Drawing into a texture (with a stencil buffer of its own) instead of the window, and saving the result.
#pragma once

#include <string>

#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace engine {

class Sprite;

class RenderTarget : public Node {
 public:
  // Null when there is no renderer to draw with.
  static Ref<RenderTarget> Create(int width, int height);
  RenderTarget(int width, int height);
  ~RenderTarget() override;

  // Between Begin and End, Visit draws into the texture, world points mapped one to one onto its pixels.
  void Begin(Color4B clear = {0, 0, 0, 0});
  void End();
  // Draws a node (and its children) into the texture as it stands in the world.
  void Render(Node* node);
  // The texture as a sprite, flipped so that it reads the right way up.
  Sprite* GetSprite() const { return sprite_.get(); }
  Texture* GetTexture() const { return texture_.get(); }
  // ".jpg"/".jpeg" as JPEG, else PNG. A relative name goes to the writable folder.
  bool SaveToFile(const std::string& path);

 private:
  bool Make();

  int width_;
  int height_;
  unsigned framebuffer_ = 0;
  unsigned depthStencil_ = 0;
  Ref<Texture> texture_;
  Ref<Sprite> sprite_;
};

}  // namespace engine
