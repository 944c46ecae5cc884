// A picture for drawing: decoded pixels, uploaded to GL when first drawn, with filter and wrap per axis.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/geometry.h"
#include "engine/scene/ref.h"

namespace engine {

class Texture : public Object {
 public:
  enum class Wrap { kClamp, kRepeat };

  // Straight (not premultiplied) RGBA rows, top row first.
  static Ref<Texture> FromPixels(int width, int height, std::vector<std::uint8_t> rgba);
  Texture(int width, int height, std::vector<std::uint8_t> rgba);
  ~Texture() override;

  int Width() const { return width_; }
  int Height() const { return height_; }
  Size ContentSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }

  void SetLinearFilter(bool linear);
  void SetWrap(Wrap horizontal, Wrap vertical);
  Wrap HorizontalWrap() const { return wrapS_; }
  Wrap VerticalWrap() const { return wrapT_; }

  // The GL name, uploading first if needed; needs a current GL context.
  unsigned Name();
  // Wraps a texture made elsewhere (a render target); it is deleted with this object.
  static Ref<Texture> FromGLName(unsigned name, int width, int height);
  // The key it is cached under, if any.
  const std::string& Key() const { return key_; }
  void SetKey(std::string key) { key_ = std::move(key); }
  // Pixels not yet uploaded (tests read them).
  const std::vector<std::uint8_t>& Pixels() const { return pixels_; }

 private:
  void ApplyParameters();

  int width_;
  int height_;
  std::vector<std::uint8_t> pixels_;
  unsigned name_ = 0;
  bool linear_ = true;
  Wrap wrapS_ = Wrap::kClamp;
  Wrap wrapT_ = Wrap::kClamp;
  bool dirtyParameters_ = true;
  std::string key_;
};

}  // namespace engine
