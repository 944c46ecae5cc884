// A picture on screen: from a file, a sheet frame or a texture rectangle; or no picture at all, as a container.
#pragma once

#include <string>

#include "engine/render/renderer.h"
#include "engine/render/sprite_frame.h"
#include "engine/scene/node.h"

namespace engine {

class Sprite : public Node {
 public:
  // A sprite with no picture.
  static Ref<Sprite> Create();
  // Null when the picture is missing.
  static Ref<Sprite> Create(std::string_view file);
  static Ref<Sprite> Create(std::string_view file, Rect rect);
  // Null when no loaded sheet has the frame.
  static Ref<Sprite> CreateWithFrameName(std::string_view name);
  static Ref<Sprite> CreateWithFrame(SpriteFrame* frame);
  static Ref<Sprite> CreateWithTexture(Texture* texture);
  static Ref<Sprite> CreateWithTexture(Texture* texture, Rect rect);
  Sprite();

  // The whole texture, or the given rectangle of it in pixels from its top-left corner; the rectangle may be larger
  // than the texture (a repeating texture then tiles).
  void SetTexture(Texture* texture);
  void SetTexture(Texture* texture, Rect rect, std::string pictureName = {});
  Texture* GetTexture() const { return texture_.get(); }
  void SetTextureRect(Rect rect);
  const Rect& TextureRect() const { return rect_; }
  void SetSpriteFrame(SpriteFrame* frame);
  // False (and unchanged) when no loaded sheet has the frame.
  bool SetSpriteFrame(std::string_view name);
  // The frame the sprite shows now.
  Ref<SpriteFrame> DisplayFrame() const;

  void SetFlippedX(bool flipped) { flipX_ = flipped; }
  void SetFlippedY(bool flipped) { flipY_ = flipped; }
  bool IsFlippedX() const { return flipX_; }
  bool IsFlippedY() const { return flipY_; }
  // Draws in grey, keeping alpha.
  void SetGrey(bool grey) { shader_ = grey ? Renderer::Shader::kGrey : Renderer::Shader::kNormal; }
  bool IsGrey() const { return shader_ == Renderer::Shader::kGrey; }

  void Draw(Renderer& renderer, const DrawContext& self) override;
  std::string_view PictureName() const override { return picture_; }

 private:
  Ref<Texture> texture_;
  Rect rect_;
  bool flipX_ = false;
  bool flipY_ = false;
  Renderer::Shader shader_ = Renderer::Shader::kNormal;
  std::string picture_;
};

}  // namespace engine
