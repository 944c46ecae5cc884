/*
 * Holds decoded pixels until the first request for the GL name uploads them and frees the copy.
 * Filter and wrap changes just raise a flag, so they need no GL context; the next request for the
 * name applies them.
 */
#include "engine/render/texture.h"

#include "engine/render/gl.h"
#include "engine/scene/director.h"

namespace engine {

Ref<Texture> Texture::FromPixels(int width, int height, std::vector<std::uint8_t> rgba) {
  return MakeRef<Texture>(width, height, std::move(rgba));
}

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba)
    : width_(width), height_(height), pixels_(std::move(rgba)) {}

Texture::~Texture() {
  // A live director with a renderer is the sign that GL can still be called; otherwise the name is
  // left undeleted.
  if (name_ != 0 && Director::Live() != nullptr && Director::Live()->GetRenderer() != nullptr) {
    glDeleteTextures(1, &name_);
  }
}

Ref<Texture> Texture::FromGLName(unsigned name, int width, int height) {
  auto texture = MakeRef<Texture>(width, height, std::vector<std::uint8_t>{});
  // A name set here makes Name() skip the upload; the parameters are still applied on its first
  // call.
  texture->name_ = name;
  return texture;
}

void Texture::SetLinearFilter(bool linear) {
  linear_ = linear;
  dirtyParameters_ = true;
}

void Texture::SetWrap(Wrap horizontal, Wrap vertical) {
  wrapS_ = horizontal;
  wrapT_ = vertical;
  dirtyParameters_ = true;
}

unsigned Texture::Name() {
  if (name_ == 0) {
    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels_.empty() ? nullptr : pixels_.data());
    pixels_.clear();
    pixels_.shrink_to_fit();
    // A new GL texture starts with a mipmapping filter but gets level 0 alone, so without the
    // parameters it could not be sampled.
    dirtyParameters_ = true;
  }
  if (dirtyParameters_) {
    glBindTexture(GL_TEXTURE_2D, name_);
    ApplyParameters();
  }
  return name_;
}

void Texture::ApplyParameters() {
  dirtyParameters_ = false;
  const GLint filter = linear_ ? GL_LINEAR : GL_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapS_ == Wrap::kRepeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapT_ == Wrap::kRepeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

}  // namespace engine
