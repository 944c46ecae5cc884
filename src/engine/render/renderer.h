// The GL ES 2 renderer: quads and triangles batched by texture and shader, stencil and scissor clipping, targets.
// A draw joins an earlier batch of its texture when nothing it overlaps was drawn since, so that pictures of two
// textures taking turns (four plates, each with its label) make two calls and not eight, while the picture still
// comes out as though everything were drawn in order. What lies wholly off the target is not drawn.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/geometry.h"

namespace engine {

class Director;

struct Vertex {
  float x, y;
  std::uint8_t r, g, b, a;
  float u, v;
};

class Renderer {
 public:
  enum class Shader { kNormal, kGrey };

  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;
  // Compiles the shaders; needs a current GL context. False (logged) when GL is not usable.
  bool Init();

  void BeginFrame(const Director& director);
  void EndFrame();
  void SetClearColor(Color4B color) { clear_ = color; }

  // Four vertices: lower-left, lower-right, upper-left, upper-right. Null texture draws flat colour.
  void DrawQuad(Texture* texture, const Vertex (&quad)[4], Shader shader = Shader::kNormal);
  void DrawTriangles(Texture* texture, const Vertex* vertices, std::size_t count, const std::uint16_t* indices,
                     std::size_t indexCount, Shader shader = Shader::kNormal);
  // A flat rectangle in a node's space.
  void DrawRect(const AffineTransform& transform, const Rect& rect, Color4B color);
  // A rectangle in a node's space showing a part of a texture: (u0, v0) at its lower-left corner, (u1, v1) at its
  // upper-right one.
  void DrawTexturedRect(Texture* texture, const AffineTransform& transform, const Rect& rect, float u0, float v0,
                        float u1, float v1, Color4B color, Shader shader = Shader::kNormal);
  // Hands every pending batch to the GL driver, in order.
  void Flush();

  // Stencil clipping, nested up to eight deep: draw the shape between BeginStencilShape and EndStencilShape;
  // what is drawn then until PopStencil shows only where a shape pixel's alpha exceeded the threshold.
  void BeginStencilShape(float alphaThreshold);
  void EndStencilShape(bool inverted = false);
  void PopStencil();
  int StencilDepth() const { return static_cast<int>(stencils_.size()); }

  // Rectangular clipping, given in world points; nested rectangles intersect.
  void PushScissor(const Rect& world);
  void PopScissor();

  // Draws into a framebuffer of the given size in pixels, with world points mapped one to one.
  void PushTarget(unsigned framebuffer, int width, int height, bool clear, Color4B clearColor);
  void PopTarget();

  // RGBA rows of the current target, top row first.
  std::vector<std::uint8_t> ReadPixels(int x, int y, int width, int height);
  Size TargetSize() const;

  int DrawCalls() const { return lastDrawCalls_; }
  // CPU time of this thread spent in the GL driver since the renderer was made, in seconds: handing it batches, and
  // the clears and stencil settings of frames and clipped nodes.
  double SubmitSeconds() const { return submitSeconds_; }
  // CPU time used by the calling thread so far, in seconds.
  static double ThreadCpuSeconds();
  int DrawCallsThisFrame() const { return drawCalls_; }

 private:
  struct Target {
    unsigned framebuffer;
    int width;
    int height;
    Rect viewport;
    float scale;
    float worldWidth;
    float worldHeight;
  };
  struct StencilLevel {
    bool inverted;
  };
  // Draws of one texture and shader, waiting for the next flush; bounds hold all of them, in world points.
  struct Batch {
    unsigned texture = 0;
    Shader shader = Shader::kNormal;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;
  };
  unsigned Program(Shader shader, bool alphaTest);
  void ApplyTarget(const Target& target);
  void ApplyStencil();
  void ApplyScissor();
  // The batch that takes these count vertices of this texture and shader; null when they lie off the target.
  Batch* BatchFor(unsigned texture, Shader shader, const Vertex* vertices, std::size_t count);
  void Submit(const Batch& batch);

  bool ready_ = false;
  unsigned programs_[3] = {0, 0, 0};
  int mvpLocation_[3] = {-1, -1, -1};
  int thresholdLocation_ = -1;
  unsigned vertexBuffer_ = 0;
  unsigned indexBuffer_ = 0;
  unsigned white_ = 0;

  // The pending batches are the first pendingBatches_; the rest keep their buffers for later frames.
  std::vector<Batch> batches_;
  std::size_t pendingBatches_ = 0;
  bool writingStencil_ = false;
  float threshold_ = 1;

  std::vector<Target> targets_;
  std::vector<StencilLevel> stencils_;
  std::vector<Rect> scissors_;
  std::vector<std::vector<StencilLevel>> savedStencils_;
  std::vector<std::vector<Rect>> savedScissors_;
  Color4B clear_{0, 0, 0, 255};
  int drawCalls_ = 0;
  int lastDrawCalls_ = 0;
  double submitSeconds_ = 0;
};

}  // namespace engine
