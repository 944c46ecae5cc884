/*
 * Gathers quads and triangles into batches by texture and shader, and sends them to GL in as few
 * draw calls as the painting order allows. A draw finds its batch through BatchFor and waits there
 * until Flush hands the batches to Submit. Stencil, scissor and target changes flush first,
 * because waiting draws belong to the state they were issued under. Init must succeed before
 * anything is drawn, drawing lies between BeginFrame and EndFrame, and each push needs its pop.
 * Without a successful Init, draws are dropped.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <ctime>

#include "engine/render/gl.h"
#include "engine/scene/director.h"
#include "engine/system/log.h"

namespace engine {
namespace {

// Indices are 16 bits wide, so a batch must stay below 65536 vertices. This limit is a multiple of
// four and holds 16383 whole quads.
constexpr std::size_t kMaxVertices = 65532;
// How many pending batches a draw may pass on its way back to one of its texture.
constexpr std::size_t kBatchLookBack = 16;

// Shared by the three programs; Link ties its attributes to the slots that Submit fills.
const char* const kVertexShader = R"(
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_mvp;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
  gl_Position = u_mvp * vec4(a_position, 0.0, 1.0);
  v_color = a_color;
  v_texCoord = a_texCoord;
}
)";

// Multiplies the vertex colour by the texture, so an untextured shape only needs a white texture.
const char* const kNormalShader = R"(
precision mediump float;
varying vec4 v_color;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
  gl_FragColor = v_color * texture2D(u_texture, v_texCoord);
}
)";

// Luminance weights of the grey picture; alpha is kept.
const char* const kGreyShader = R"(
precision mediump float;
varying vec4 v_color;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
  vec4 c = v_color * texture2D(u_texture, v_texCoord);
  float grey = dot(c.rgb, vec3(0.299, 0.587, 0.114));
  gl_FragColor = vec4(grey, grey, grey, c.a);
}
)";

// Used while a stencil shape is drawn: a discarded fragment leaves no mark in the stencil, so
// transparent parts of a picture don't count as shape.
const char* const kAlphaTestShader = R"(
precision mediump float;
varying vec4 v_color;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform float u_threshold;
void main() {
  vec4 c = v_color * texture2D(u_texture, v_texCoord);
  if (c.a <= u_threshold) {
    discard;
  }
  gl_FragColor = c;
}
)";

// A shader that fails to compile is still returned; linking with it fails, and Link reports that
// with 0.
GLuint Compile(GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[512] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    Log("shader does not compile: %s", log);
  }
  return shader;
}

GLuint Link(const char* fragment) {
  const GLuint program = glCreateProgram();
  const GLuint vs = Compile(GL_VERTEX_SHADER, kVertexShader);
  const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment);
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  // Slots take effect at linking, so they must be bound before glLinkProgram.
  glBindAttribLocation(program, 0, "a_position");
  glBindAttribLocation(program, 1, "a_color");
  glBindAttribLocation(program, 2, "a_texCoord");
  glLinkProgram(program);
  // GL only marks the shaders here and frees them when the program they are attached to goes.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    Log("shader program does not link");
    glDeleteProgram(program);
    return 0;
  }
  glUseProgram(program);
  // Unit 0 is the one Submit binds to. The value stays with the program, so setting it once is
  // enough, but the program must be in use at that moment.
  glUniform1i(glGetUniformLocation(program, "u_texture"), 0);
  return program;
}

Vertex Corner(const AffineTransform& t, float x, float y, Color4B c, float u, float v) {
  const Vec2 p = t.Apply({x, y});
  return {p.x, p.y, c.r, c.g, c.b, c.a, u, v};
}

}  // namespace

Renderer::Renderer() {
  batches_.resize(1);
  // Room for 1024 quads, at four vertices and six indices each.
  batches_[0].vertices.reserve(4096);
  batches_[0].indices.reserve(6144);
}

Renderer::~Renderer() {
  if (!ready_) {
    return;
  }
  for (GLuint program : programs_) {
    glDeleteProgram(program);
  }
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteBuffers(1, &indexBuffer_);
  glDeleteTextures(1, &white_);
}

bool Renderer::Init() {
  // GL returns null here when no context is current on this thread.
  if (glGetString(GL_VERSION) == nullptr) {
    Log("no GL context: nothing will be drawn");
    return false;
  }
  programs_[0] = Link(kNormalShader);
  programs_[1] = Link(kGreyShader);
  programs_[2] = Link(kAlphaTestShader);
  for (int i = 0; i < 3; ++i) {
    mvpLocation_[i] = glGetUniformLocation(programs_[i], "u_mvp");
  }
  thresholdLocation_ = glGetUniformLocation(programs_[2], "u_threshold");
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  glGenTextures(1, &white_);
  // One white pixel stands in for a missing texture, so plain rectangles use the same shaders and
  // can share batches.
  glBindTexture(GL_TEXTURE_2D, white_);
  const std::uint8_t white[4] = {255, 255, 255, 255};
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  ready_ = programs_[0] != 0 && programs_[1] != 0 && programs_[2] != 0;
  return ready_;
}

namespace {

// Adds the calling thread's CPU time from its making to its end to a sum: the time a GL call spends in the driver.
class DriverClock {
 public:
  explicit DriverClock(double& sum) : sum_(sum), started_(Renderer::ThreadCpuSeconds()) {}
  ~DriverClock() { sum_ += Renderer::ThreadCpuSeconds() - started_; }
  DriverClock(const DriverClock&) = delete;
  DriverClock& operator=(const DriverClock&) = delete;

 private:
  double& sum_;
  double started_;
};

}  // namespace

void Renderer::BeginFrame(const Director& director) {
  drawCalls_ = 0;
  targets_.clear();
  stencils_.clear();
  scissors_.clear();
  const Size frame = director.FrameSize();
  const Size design = director.DesignResolutionSize();
  // The window is the bottom of the target stack. It is pushed even when GL isn't ready, so
  // TargetSize still answers.
  targets_.push_back({0, static_cast<int>(frame.width), static_cast<int>(frame.height), director.Viewport(),
                      director.FrameScale(), design.width, design.height});
  if (!ready_) {
    return;
  }
  const DriverClock clock(submitSeconds_);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // Clearing obeys the scissor and the stencil mask. Both may be left over from the last frame,
  // where ApplyStencil can leave the mask at 0, so they are reset first.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_STENCIL_TEST);
  glStencilMask(0xff);
  glClearColor(clear_.r / 255.0f, clear_.g / 255.0f, clear_.b / 255.0f, clear_.a / 255.0f);
  glClearStencil(0);
  glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  ApplyTarget(targets_.back());
}

void Renderer::EndFrame() {
  // Must come before the count is taken, as the last batches add their calls here.
  Flush();
  lastDrawCalls_ = drawCalls_;
}

// Points GL at a target and sends all state that depends on it. The target must already be on top
// of targets_, since ApplyScissor reads it from there.
void Renderer::ApplyTarget(const Target& target) {
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  glViewport(static_cast<GLint>(std::lround(target.viewport.origin.x)),
             static_cast<GLint>(std::lround(target.viewport.origin.y)),
             static_cast<GLsizei>(std::lround(target.viewport.size.width)),
             static_cast<GLsizei>(std::lround(target.viewport.size.height)));
  // Orthographic projection of the world rectangle onto the viewport.
  const float w = target.worldWidth;
  const float h = target.worldHeight;
  // Column by column, as GL expects. With a world 960 wide, x of 0, 480 and 960 becomes -1, 0 and
  // 1; y works the same way and points up.
  const float mvp[16] = {2 / w, 0, 0, 0, 0, 2 / h, 0, 0, 0, 0, -1, 0, -1, -1, 0, 1};
  // Uniforms belong to one program, so each gets its own copy.
  for (int i = 0; i < 3; ++i) {
    glUseProgram(programs_[i]);
    glUniformMatrix4fv(mvpLocation_[i], 1, GL_FALSE, mvp);
  }
  glEnable(GL_BLEND);
  // Alpha is blended with a source factor of one: a half-transparent draw onto an empty target
  // leaves alpha 0.5, where the colour's factor would leave 0.25.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  ApplyStencil();
  ApplyScissor();
}

// Picks the batch for a draw of at least one vertex and widens its bounds, or returns null when
// the draw can't be seen. The caller adds its vertices at once. With batches A and B of different
// textures waiting, a draw with A's texture that doesn't touch B joins A, giving two draw calls
// instead of three.
Renderer::Batch* Renderer::BatchFor(unsigned texture, Shader shader, const Vertex* vertices, std::size_t count) {
  float minX = vertices[0].x;
  float maxX = minX;
  float minY = vertices[0].y;
  float maxY = minY;
  for (std::size_t i = 1; i < count; ++i) {
    minX = std::min(minX, vertices[i].x);
    maxX = std::max(maxX, vertices[i].x);
    minY = std::min(minY, vertices[i].y);
    maxY = std::max(maxY, vertices[i].y);
  }
  // What lies wholly outside the target's world rectangle cannot show.
  if (!targets_.empty()) {
    const Target& target = targets_.back();
    if (maxX < 0 || maxY < 0 || minX > target.worldWidth || minY > target.worldHeight) {
      return nullptr;
    }
  }
  // Back through the pending batches: the first one of this texture and shader takes the draw, unless a batch in
  // between overlaps it (touching counts), which must then stay beneath it.
  Batch* found = nullptr;
  // With 20 batches waiting, those at 19 down to 4 are looked at. The comparison keeps the
  // unsigned subtraction from wrapping when there are fewer than 16.
  const std::size_t stop = pendingBatches_ > kBatchLookBack ? pendingBatches_ - kBatchLookBack : 0;
  for (std::size_t i = pendingBatches_; i > stop; --i) {
    Batch& batch = batches_[i - 1];
    if (batch.texture == texture && batch.shader == shader) {
      // A matching batch that is too full also ends the search, and the draw opens a new one.
      if (batch.vertices.size() + count <= kMaxVertices) {
        found = &batch;
      }
      break;
    }
    // Compares whole bounding boxes, so the empty space between two distant quads of a batch
    // counts as covered. That may cost a draw call but never changes the painting order.
    if (minX <= batch.maxX && batch.minX <= maxX && minY <= batch.maxY && batch.minY <= maxY) {
      break;
    }
  }
  if (found == nullptr) {
    // Batches past pendingBatches_ are emptied ones kept for reuse; the list grows only when none
    // is left.
    if (pendingBatches_ == batches_.size()) {
      batches_.emplace_back();
    }
    found = &batches_[pendingBatches_++];
    found->texture = texture;
    found->shader = shader;
    found->minX = minX;
    found->minY = minY;
    found->maxX = maxX;
    found->maxY = maxY;
    return found;
  }
  // Later overlap checks rely on the box covering the whole batch.
  found->minX = std::min(found->minX, minX);
  found->minY = std::min(found->minY, minY);
  found->maxX = std::max(found->maxX, maxX);
  found->maxY = std::max(found->maxY, maxY);
  return found;
}

void Renderer::DrawQuad(Texture* texture, const Vertex (&quad)[4], Shader shader) {
  if (!ready_) {
    return;
  }
  Batch* batch = BatchFor(texture != nullptr ? texture->Name() : white_, shader, quad, 4);
  if (batch == nullptr) {
    return;
  }
  // Taken before the vertices are added, so it is the index of the quad's first corner. For base 8
  // the triangles are 8, 9, 10 and 10, 9, 11.
  const auto base = static_cast<std::uint16_t>(batch->vertices.size());
  batch->vertices.insert(batch->vertices.end(), quad, quad + 4);
  const std::uint16_t order[6] = {base,
                                  static_cast<std::uint16_t>(base + 1),
                                  static_cast<std::uint16_t>(base + 2),
                                  static_cast<std::uint16_t>(base + 2),
                                  static_cast<std::uint16_t>(base + 1),
                                  static_cast<std::uint16_t>(base + 3)};
  batch->indices.insert(batch->indices.end(), order, order + 6);
}

// Indices count from the caller's first vertex and must be below count; they are shifted to the
// batch, so index 2 at base 100 becomes 102. A mesh too large for one batch is dropped, not split.
void Renderer::DrawTriangles(Texture* texture, const Vertex* vertices, std::size_t count, const std::uint16_t* indices,
                             std::size_t indexCount, Shader shader) {
  if (!ready_ || count == 0 || count > kMaxVertices) {
    return;
  }
  Batch* batch = BatchFor(texture != nullptr ? texture->Name() : white_, shader, vertices, count);
  if (batch == nullptr) {
    return;
  }
  const auto base = static_cast<std::uint16_t>(batch->vertices.size());
  batch->vertices.insert(batch->vertices.end(), vertices, vertices + count);
  for (std::size_t i = 0; i < indexCount; ++i) {
    batch->indices.push_back(static_cast<std::uint16_t>(base + indices[i]));
  }
}

void Renderer::DrawRect(const AffineTransform& t, const Rect& r, Color4B color) {
  DrawTexturedRect(nullptr, t, r, 0, 0, 1, 1, color);
}

void Renderer::DrawTexturedRect(Texture* texture, const AffineTransform& t, const Rect& r, float u0, float v0, float u1,
                                float v1, Color4B color, Shader shader) {
  // The corner order is lower left, lower right, upper left, upper right, which DrawQuad's indices
  // expect. v0 belongs to the lower edge, so swapping v0 and v1 flips the picture.
  const Vertex quad[4] = {Corner(t, r.MinX(), r.MinY(), color, u0, v0), Corner(t, r.MaxX(), r.MinY(), color, u1, v0),
                          Corner(t, r.MinX(), r.MaxY(), color, u0, v1), Corner(t, r.MaxX(), r.MaxY(), color, u1, v1)};
  DrawQuad(texture, quad, shader);
}

// Sends the batches oldest first, which keeps the painting order BatchFor relied on. Clearing the
// vectors keeps their memory for the next draws.
void Renderer::Flush() {
  for (std::size_t i = 0; i < pendingBatches_; ++i) {
    Batch& batch = batches_[i];
    Submit(batch);
    batch.vertices.clear();
    batch.indices.clear();
  }
  pendingBatches_ = 0;
}

void Renderer::Submit(const Batch& batch) {
  if (!ready_ || batch.indices.empty()) {
    return;
  }
  const DriverClock clock(submitSeconds_);
  // While a stencil shape is written, the alpha test program replaces whatever shader the batch
  // asked for.
  const int which = writingStencil_ ? 2 : (batch.shader == Shader::kGrey ? 1 : 0);
  glUseProgram(programs_[which]);
  if (which == 2) {
    glUniform1f(thresholdLocation_, threshold_);
  }
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, batch.texture);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.vertices.size() * sizeof(Vertex)), batch.vertices.data(),
               GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.indices.size() * sizeof(std::uint16_t)),
               batch.indices.data(), GL_STREAM_DRAW);
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  glEnableVertexAttribArray(2);
  // With a buffer bound, these pointers are byte offsets into it. Colours are sent as bytes and
  // normalised, so 255 reaches the shader as 1.0.
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
  glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, r)));
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indices.size()), GL_UNSIGNED_SHORT, nullptr);
  ++drawCalls_;
}

// Counts only time this thread spends running, not waiting. Two readings can be compared only when
// taken on the same thread.
double Renderer::ThreadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Starts a clipping level: what is drawn until EndStencilShape marks the stencil instead of
// showing. Each of up to eight levels has its own bit, so nested shapes don't disturb one another.
void Renderer::BeginStencilShape(float alphaThreshold) {
  Flush();
  // Pushed before the checks, so the matching PopStencil always has an entry to remove.
  stencils_.push_back({false});
  if (!ready_ || stencils_.size() > 8) {
    return;
  }
  // The third level, for example, uses bit value 4.
  const GLuint bit = 1u << (stencils_.size() - 1);
  const DriverClock clock(submitSeconds_);
  glEnable(GL_STENCIL_TEST);
  // Clear this level's bit, then set it wherever the shape draws; no colour is written.
  glStencilMask(bit);
  // The scissor would confine the clear and leave old marks outside it; ApplyScissor puts it back
  // afterwards.
  glDisable(GL_SCISSOR_TEST);
  glClear(GL_STENCIL_BUFFER_BIT);
  ApplyScissor();
  // The test fails for each fragment, which keeps colour out, and the failure action writes this
  // level's bit.
  glStencilFunc(GL_NEVER, bit, bit);
  glStencilOp(GL_REPLACE, GL_KEEP, GL_KEEP);
  writingStencil_ = true;
  // A threshold of 1 would discard everything. As alpha is never below 0, -1 lets the whole shape
  // through, transparent parts included.
  threshold_ = alphaThreshold >= 1 ? -1 : alphaThreshold;
}

void Renderer::EndStencilShape(bool inverted) {
  // Has to run while writingStencil_ is still set, or the shape's last batches would be drawn as
  // visible content.
  Flush();
  writingStencil_ = false;
  if (!stencils_.empty()) {
    stencils_.back().inverted = inverted;
  }
  ApplyStencil();
}

// Draws the clipped content before the level goes. Its bit stays in the buffer, and the next shape
// at this level clears it.
void Renderer::PopStencil() {
  Flush();
  if (!stencils_.empty()) {
    stencils_.pop_back();
  }
  ApplyStencil();
}

void Renderer::ApplyStencil() {
  if (!ready_) {
    return;
  }
  const DriverClock clock(submitSeconds_);
  const std::size_t depth = std::min<std::size_t>(stencils_.size(), 8);
  if (depth == 0) {
    glDisable(GL_STENCIL_TEST);
    glStencilMask(0xff);
    return;
  }
  GLuint mask = 0;
  GLuint ref = 0;
  // A pixel shows where the bit is set for normal levels and clear for inverted ones. For normal,
  // inverted, normal the mask is 7 and the reference 5: inside the first and third shapes, outside
  // the second.
  for (std::size_t i = 0; i < depth; ++i) {
    mask |= 1u << i;
    if (!stencils_[i].inverted) {
      ref |= 1u << i;
    }
  }
  glEnable(GL_STENCIL_TEST);
  // Content is tested against the marks but must not change them.
  glStencilMask(0);
  glStencilFunc(GL_EQUAL, ref, mask);
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

// Clips to a world rectangle cut down to the one already in force, so an inner area can't reach
// past an outer one.
void Renderer::PushScissor(const Rect& world) {
  Flush();
  Rect clipped = world;
  if (!scissors_.empty()) {
    const Rect& outer = scissors_.back();
    const float x0 = std::max(world.MinX(), outer.MinX());
    const float y0 = std::max(world.MinY(), outer.MinY());
    const float x1 = std::min(world.MaxX(), outer.MaxX());
    const float y1 = std::min(world.MaxY(), outer.MaxY());
    // An outer span of 0 to 100 and an inner one of 80 to 150 leave 80 to 100. Spans that don't
    // meet would give a negative size, which GL refuses, so they become empty and hide everything.
    clipped = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  }
  scissors_.push_back(clipped);
  ApplyScissor();
}

void Renderer::PopScissor() {
  Flush();
  if (!scissors_.empty()) {
    scissors_.pop_back();
  }
  ApplyScissor();
}

void Renderer::ApplyScissor() {
  if (!ready_) {
    return;
  }
  if (scissors_.empty() || targets_.empty()) {
    glDisable(GL_SCISSOR_TEST);
    return;
  }
  const Target& target = targets_.back();
  const Rect& r = scissors_.back();
  glEnable(GL_SCISSOR_TEST);
  // World units become target pixels, the origin rounded down and the size up. At scale 1.5 and
  // viewport origin 10, a left edge of 33 gives 59 and a width of 21 gives 32.
  glScissor(static_cast<GLint>(std::floor(target.viewport.origin.x + r.MinX() * target.scale)),
            static_cast<GLint>(std::floor(target.viewport.origin.y + r.MinY() * target.scale)),
            static_cast<GLsizei>(std::ceil(r.size.width * target.scale)),
            static_cast<GLsizei>(std::ceil(r.size.height * target.scale)));
}

void Renderer::PushTarget(unsigned framebuffer, int width, int height, bool clear, Color4B clearColor) {
  Flush();
  const auto w = static_cast<float>(width);
  const auto h = static_cast<float>(height);
  // The viewport covers the whole target at scale 1, so a world unit is one pixel.
  targets_.push_back({framebuffer, width, height, {0, 0, w, h}, 1, w, h});
  if (!ready_) {
    return;
  }
  // A target starts with no clipping of its own.
  auto stencils = std::move(stencils_);
  auto scissors = std::move(scissors_);
  // Emptied before ApplyTarget, which would otherwise apply the outer clipping to the new target
  // and limit the clear below.
  stencils_.clear();
  scissors_.clear();
  ApplyTarget(targets_.back());
  if (clear) {
    glClearColor(clearColor.r / 255.0f, clearColor.g / 255.0f, clearColor.b / 255.0f, clearColor.a / 255.0f);
    glStencilMask(0xff);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  }
  savedStencils_.push_back(std::move(stencils));
  savedScissors_.push_back(std::move(scissors));
}

void Renderer::PopTarget() {
  Flush();
  // The window target stays at the bottom until the next frame.
  if (targets_.size() <= 1) {
    return;
  }
  targets_.pop_back();
  if (!ready_) {
    return;
  }
  // Put back before ApplyTarget, which sends them to GL. The stencil marks themselves stayed in
  // the outer framebuffer.
  stencils_ = std::move(savedStencils_.back());
  savedStencils_.pop_back();
  scissors_ = std::move(savedScissors_.back());
  savedScissors_.pop_back();
  ApplyTarget(targets_.back());
}

// The size is in pixels; for the window it can differ from the world size used for drawing.
Size Renderer::TargetSize() const {
  if (targets_.empty()) {
    return {};
  }
  return {static_cast<float>(targets_.back().width), static_cast<float>(targets_.back().height)};
}

std::vector<std::uint8_t> Renderer::ReadPixels(int x, int y, int width, int height) {
  // Waiting draws have to reach the target before it is read.
  Flush();
  std::vector<std::uint8_t> rows(static_cast<std::size_t>(width) * height * 4);
  if (!ready_ || width <= 0 || height <= 0) {
    return rows;
  }
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  // GL reads bottom-up; callers get the top row first.
  const std::size_t stride = static_cast<std::size_t>(width) * 4;
  // Swaps rows from the outside in. With five rows, 0 trades with 4 and 1 with 3, while the middle
  // one stays.
  for (int row = 0; row < height / 2; ++row) {
    std::swap_ranges(rows.begin() + row * stride, rows.begin() + (row + 1) * stride,
                     rows.begin() + (height - 1 - row) * stride);
  }
  return rows;
}

}  // namespace engine
