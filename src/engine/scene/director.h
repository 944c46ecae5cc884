// The director: the running scene, deferred replacement, the frame (timers, actions, drawing), screen geometry.
#pragma once

#include <functional>
#include <memory>

#include "engine/action/action_manager.h"
#include "engine/input/keypad_dispatcher.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/scene/geometry.h"
#include "engine/scene/scheduler.h"

namespace engine {

class Renderer;
class Scene;
class Window;

class Director {
 public:
  static Director& instance();
  // The director while it exists; null once it is being torn down.
  static Director* Live();
  ~Director();

  // Scenes. Replacement is deferred to the next frame: the old scene exits before the new one enters.
  void RunWithScene(Scene* scene);
  void ReplaceScene(Scene* scene);
  // May be null.
  Scene* RunningScene() const { return running_.get(); }
  // Stops the main loop after this frame and drops the scene.
  void End() { ending_ = true; }
  bool IsEnding() const { return ending_; }

  // Frame pacing. While stopped, frames still run timers and actions but nothing is drawn.
  void SetAnimationInterval(double seconds) { interval_ = seconds; }
  double AnimationInterval() const { return interval_; }
  void StopAnimation() { drawing_ = false; }
  void StartAnimation() { drawing_ = true; }
  bool IsAnimating() const { return drawing_; }

  // The clock, in seconds; replaceable so that tests step time themselves.
  void SetClock(std::function<double()> clock);
  double Now() const;

  // One frame of dt seconds: queued main-thread work, timers, actions, scene swap, drawing, frame-end release.
  void StepFrame(float dt);
  // One frame timed by the clock (dt capped at a quarter second), then the window shown.
  void MainLoop();
  // Frames at the frame interval, with the window's events read before each, until End or the window closes.
  void Run();

  // Geometry. The frame is the window's size in pixels; the design size is what the scenes are laid out for, scaled
  // with no border (the design fills the frame; what overflows is cut equally on both sides).
  void SetFrameSize(Size size);
  // Takes note of a size the window already has.
  void SetFrameSizeQuietly(Size size) { frame_ = size; }
  Size FrameSize() const { return frame_; }
  void SetDesignResolutionSize(Size size);
  Size DesignResolutionSize() const { return design_; }
  // The design size: what layers and scenes are sized to.
  Size WinSize() const { return design_; }
  Size VisibleSize() const;
  Vec2 VisibleOrigin() const;
  // Portrait to landscape or back: the frame's width and height change places at once.
  void SwapOrientation();
  float FrameScale() const;
  // The viewport of the design area within the frame, in pixels from the lower-left corner.
  Rect Viewport() const;
  Vec2 ScreenToWorld(Vec2 screen) const;
  Vec2 WorldToScreen(Vec2 world) const;

  // Drawing. Without a renderer frames run but draw nothing.
  void SetRenderer(std::unique_ptr<Renderer> renderer);
  Renderer* GetRenderer() const { return renderer_.get(); }
  void SetWindow(Window* window) { window_ = window; }
  Window* GetWindow() const { return window_; }
  // Draws the running scene now (also used by screenshots).
  void DrawScene();
  std::uint64_t FrameCount() const { return frames_; }

  Scheduler& GetScheduler() { return scheduler_; }
  ActionManager& GetActionManager() { return actions_; }
  TouchDispatcher& Touches() { return touches_; }
  KeypadDispatcher& Keypad() { return keypad_; }

  // Drops the scenes, timers, actions and handlers (at the end, and between tests).
  void Reset();

 private:
  Director();
  void SwapScenes();

  Scheduler scheduler_;
  ActionManager actions_;
  TouchDispatcher touches_;
  KeypadDispatcher keypad_;
  std::unique_ptr<Renderer> renderer_;
  Window* window_ = nullptr;

  Ref<Scene> running_;
  Ref<Scene> next_;
  bool ending_ = false;
  bool drawing_ = true;
  double interval_ = 1.0 / 60;
  std::function<double()> clock_;
  double last_ = -1;
  std::uint64_t frames_ = 0;

  Size frame_{1365, 768};
  Size design_{1365, 768};
};

}  // namespace engine
