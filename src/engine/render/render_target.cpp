/*
 * Owns a framebuffer whose colour goes to a texture, and offers that texture as a sprite or a
 * saved picture. Create makes the object and then its GL parts through Make. Drawing goes through
 * the renderer's target stack: Begin pushes the framebuffer, Render or other drawing fills it, and
 * End pops it, so the two calls must be paired.
 */
#include "engine/render/render_target.h"

#include "engine/render/gl.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/scene/director.h"
#include "engine/system/file_utils.h"
#include "engine/system/log.h"
#include "engine/widget/sprite.h"

namespace engine {

Ref<RenderTarget> RenderTarget::Create(int width, int height) {
  if (Director::instance().GetRenderer() == nullptr || width <= 0 || height <= 0) {
    return nullptr;
  }
  auto target = MakeRef<RenderTarget>(width, height);
  return target->Make() ? target : nullptr;
}

RenderTarget::RenderTarget(int width, int height) : width_(width), height_(height) {}

RenderTarget::~RenderTarget() {
  // GL names can be deleted only while the renderer is there; late in shutdown the director or
  // renderer may be gone already.
  if (Director::Live() == nullptr || Director::Live()->GetRenderer() == nullptr) {
    return;
  }
  if (depthStencil_ != 0) {
    glDeleteRenderbuffers(1, &depthStencil_);
  }
  if (framebuffer_ != 0) {
    glDeleteFramebuffers(1, &framebuffer_);
  }
}

bool RenderTarget::Make() {
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  // Null data reserves storage without filling it.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  texture_ = Texture::FromGLName(name, width_, height_);
  texture_->Name();
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
  glGenRenderbuffers(1, &depthStencil_);
  glBindRenderbuffer(GL_RENDERBUFFER, depthStencil_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8_OES, width_, height_);
  // One packed buffer serves as both depth and stencil, so it is attached twice. The stencil part
  // is what lets clipping shapes work inside the target.
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthStencil_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthStencil_);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!complete) {
    Log("render target %dx%d is incomplete", width_, height_);
    // Create then drops the object, and the destructor deletes the framebuffer and renderbuffer
    // made so far.
    return false;
  }
  sprite_ = Sprite::CreateWithTexture(texture_.get());
  // GL keeps the bottom row first, while loaded pictures have the top row first.
  sprite_->SetFlippedY(true);
  SetContentSize({static_cast<float>(width_), static_cast<float>(height_)});
  return true;
}

void RenderTarget::Begin(Color4B clear) {
  if (Renderer* renderer = Director::instance().GetRenderer()) {
    renderer->PushTarget(framebuffer_, width_, height_, true, clear);
  }
}

void RenderTarget::End() {
  if (Renderer* renderer = Director::instance().GetRenderer()) {
    renderer->PopTarget();
  }
}

void RenderTarget::Render(Node* node) {
  Renderer* renderer = Director::instance().GetRenderer();
  if (renderer == nullptr || node == nullptr) {
    return;
  }
  DrawContext world;
  if (node->Parent() != nullptr) {
    // Visit starts from the parent's transform, not the node's own. Colour and opacity aren't
    // taken from the parent; they stay at the context's defaults.
    world.transform = node->Parent()->NodeToWorldTransform();
  }
  node->Visit(*renderer, world);
}

bool RenderTarget::SaveToFile(const std::string& path) {
  Renderer* renderer = Director::instance().GetRenderer();
  if (renderer == nullptr) {
    return false;
  }
  // Pushed without clearing, so what was drawn earlier is still there to be read.
  renderer->PushTarget(framebuffer_, width_, height_, false, {});
  Image image;
  image.width = width_;
  image.height = height_;
  image.rgba = renderer->ReadPixels(0, 0, width_, height_);
  renderer->PopTarget();
  // The two parts are joined as they are, so the writable path has to end with a slash.
  const std::string full = path.starts_with('/') ? path : FileUtils::instance().WritablePath() + path;
  return image.Save(full);
}

}  // namespace engine
