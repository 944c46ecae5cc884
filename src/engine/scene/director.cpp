/*
 * Runs the frame loop and owns the running scene, the one waiting to replace it and the timers,
 * actions and input handlers they use. Each frame updates first, then swaps scenes, draws and
 * releases what was put aside, so a scene can ask for its own replacement from a callback without
 * being destroyed under it. The geometry at the end rests on one scale and one centred viewport,
 * which the conversions between screen and world share.
 */
#include "engine/scene/director.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/input/event_pump.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/scene/scene.h"
#include "engine/system/main_queue.h"

namespace engine {
namespace {

Director* g_live = nullptr;

double SteadySeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

Director& Director::instance() {
  // Never destroyed: nodes and textures may still be released while the program exits.
  static Director& director = *new Director;
  return director;
}

Director* Director::Live() {
  return g_live;
}

Director::Director() : clock_(SteadySeconds) {
  g_live = this;
}

Director::~Director() {
  // Scenes go first, while Live() and the renderer still answer, so that textures they release can
  // delete their GL names.
  Reset();
  renderer_.reset();
  g_live = nullptr;
}

void Director::Reset() {
  if (Ref<Scene> passed = std::move(next_)) {
    passed->Cleanup();
  }
  if (Ref<Scene> old = std::move(running_)) {
    old->OnExit();
    old->Cleanup();
  }
  actions_.Clear();
  touches_.Clear();
  keypad_.Clear();
  FramePool::instance().Drain();
  ending_ = false;
  drawing_ = true;
  last_ = -1;
}

void Director::RunWithScene(Scene* scene) {
  // The first scene enters at once; with one already running, the call becomes a deferred
  // replacement.
  if (running_) {
    ReplaceScene(scene);
    return;
  }
  running_ = scene;
  if (running_) {
    running_->OnEnter();
  }
}

void Director::ReplaceScene(Scene* scene) {
  // Asking again for the waiting scene must not reach the cleanup below, which would stop the
  // scene about to enter.
  if (scene == nullptr || scene == next_.get()) {
    return;
  }
  if (Ref<Scene> passed = std::move(next_)) {
    // Passed over before it entered: what it set going when it was built (actions hold their nodes) stops with it,
    // and it lives to the end of the frame, as its own code may be what asks for the new scene.
    passed->Cleanup();
    FramePool::instance().Add(passed.get());
    passed->Retain();
  }
  next_ = scene;
}

void Director::SwapScenes() {
  // The waiting slot is emptied before any callback runs, so a ReplaceScene from OnExit or OnEnter
  // is kept for the next frame.
  Ref<Scene> next = std::move(next_);
  if (Ref<Scene> old = std::move(running_)) {
    // The old scene leaves first: its exit must not undo what the new scene's enter sets up.
    old->OnExit();
    old->Cleanup();
    FramePool::instance().Add(old.get());
    // The local reference ends with this block; the extra count keeps the scene until the pool
    // drains.
    old->Retain();
  }
  running_ = next;
  running_->OnEnter();
}

void Director::SetClock(std::function<double()> clock) {
  clock_ = clock ? std::move(clock) : std::function<double()>(SteadySeconds);
  // A new clock may count from another origin, so the next frame takes the fixed interval instead
  // of a difference between two clocks.
  last_ = -1;
}

double Director::Now() const {
  return clock_();
}

void Director::StepFrame(float dt) {
  MainQueue::instance().RunPending();
  scheduler_.Update(dt);
  actions_.Update(dt);
  if (next_) {
    SwapScenes();
  }
  if (drawing_ && renderer_) {
    DrawScene();
  }
  ++frames_;
  FramePool::instance().Drain();
  // Checked after drawing, so the frame in which End was called is still completed.
  if (ending_) {
    if (Ref<Scene> old = std::move(running_)) {
      old->OnExit();
      old->Cleanup();
    }
    FramePool::instance().Drain();
  }
}

void Director::MainLoop() {
  const double now = Now();
  // The first frame has no predecessor and takes the interval. Later, a stall of 2 s counts as
  // 0.25 s and a clock that steps back counts as 0.
  const double dt = last_ < 0 ? interval_ : std::clamp(now - last_, 0.0, 0.25);
  last_ = now;
  StepFrame(static_cast<float>(dt));
  if (drawing_ && window_ != nullptr) {
    window_->Present();
  }
}

void Director::Run() {
  while (!ending_ && EventPump::instance().Poll()) {
    const double started = Now();
    MainLoop();
    // With an interval of 16.7 ms and 5 ms of work, about 11.7 ms are slept; an overlong frame is
    // followed by the next at once.
    const double rest = interval_ - (Now() - started);
    if (rest > 0) {
      std::this_thread::sleep_for(std::chrono::duration<double>(rest));
    }
  }
  // After End the last frame has already dropped the scene; this serves the case where the event
  // pump ended the loop.
  if (Ref<Scene> old = std::move(running_)) {
    old->OnExit();
    old->Cleanup();
  }
  FramePool::instance().Drain();
}

void Director::DrawScene() {
  if (!renderer_) {
    return;
  }
  renderer_->BeginFrame(*this);
  if (running_) {
    running_->Visit(*renderer_, DrawContext{});
  }
  renderer_->EndFrame();
}

void Director::SetFrameSize(Size size) {
  frame_ = size;
  if (window_ != nullptr) {
    // The window may have been shrunk to fit the desktop, so the size it got replaces the one
    // asked for.
    frame_ = window_->Resize(size);
  }
}

void Director::SetDesignResolutionSize(Size size) {
  design_ = size;
}

float Director::FrameScale() const {
  if (design_.width <= 0 || design_.height <= 0) {
    return 1;
  }
  // The larger ratio fills the frame. A 1365x768 design in a 1000x768 frame has ratios 0.73 and 1,
  // so the scale is 1, the visible size 1000x768, the visible origin (182.5, 0) and the viewport's
  // x -182.5.
  return std::max(frame_.width / design_.width, frame_.height / design_.height);
}

Size Director::VisibleSize() const {
  const float scale = FrameScale();
  return {std::min(design_.width, frame_.width / scale), std::min(design_.height, frame_.height / scale)};
}

Vec2 Director::VisibleOrigin() const {
  const Size visible = VisibleSize();
  return {(design_.width - visible.width) / 2, (design_.height - visible.height) / 2};
}

void Director::SwapOrientation() {
  SetFrameSize({frame_.height, frame_.width});
}

Rect Director::Viewport() const {
  const float scale = FrameScale();
  const float w = design_.width * scale;
  const float h = design_.height * scale;
  return {(frame_.width - w) / 2, (frame_.height - h) / 2, w, h};
}

Vec2 Director::ScreenToWorld(Vec2 screen) const {
  const Rect view = Viewport();
  const float scale = FrameScale();
  // Screen y runs down and world y up, hence the flip. In the 1000x768 frame above, screen (0, 0)
  // becomes world (182.5, 768), and WorldToScreen takes it back.
  return {(screen.x - view.origin.x) / scale, (frame_.height - screen.y - view.origin.y) / scale};
}

Vec2 Director::WorldToScreen(Vec2 world) const {
  const Rect view = Viewport();
  const float scale = FrameScale();
  return {world.x * scale + view.origin.x, frame_.height - (world.y * scale + view.origin.y)};
}

void Director::SetRenderer(std::unique_ptr<Renderer> renderer) {
  renderer_ = std::move(renderer);
}

}  // namespace engine
