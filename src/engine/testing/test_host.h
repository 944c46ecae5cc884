// What tests drive the engine with: frames on a stepped clock, touches and the back key through the real
// dispatchers, searches for visible nodes by picture or text, missing resources, and pixels of the drawn frame.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/image.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"

namespace engine::testing {

class TestHost {
 public:
  // With `draw`, a hidden window (offscreen without a display) and a renderer are made once for the process.
  explicit TestHost(Size design = {1365, 768}, bool draw = false);
  // The size the process's one window is opened with, before any host draws: by default as large as any test's
  // window, landscape or portrait. A program that only ever draws one window size (a benchmark) opens it at that size,
  // so that the driver clears and keeps no larger surface than a player's window.
  static void SetWindowSurface(Size size);
  ~TestHost();
  TestHost(const TestHost&) = delete;
  TestHost& operator=(const TestHost&) = delete;

  // A fresh scene, run at once.
  Scene* RunScene();
  // Frames of dt seconds each, without drawing; the clock moves with them.
  void Step(int frames = 1, float dt = 1.0f / 60);
  void StepSeconds(float seconds, float dt = 1.0f / 60);
  double Now() const { return now_; }

  // A touch at world points, through the dispatcher.
  void TouchDown(Vec2 world);
  void TouchMove(Vec2 world);
  void TouchUp(Vec2 world);
  void Tap(Vec2 world);
  void Back();

  // Window events as the platform delivers them, read by the real event pump (needs `draw`). Screen pixels, y down.
  enum class Key { kEscape, kBackspace, kReturn };
  void PostMouseButton(bool down, Vec2 screen);
  void PostMouseMotion(Vec2 screen);
  void PostKey(Key key);
  void PostText(std::string_view utf8);
  void PostMinimised(bool minimised);
  // Reads every posted event; false when the window was asked to close.
  bool PumpEvents();

  // The first node on stage, visible with all its ancestors, that shows the picture or the text.
  Node* FindByPicture(std::string_view name) const;
  Node* FindByText(std::string_view text) const;
  std::vector<std::string> MissingResources() const;

  // Drawing (needs `draw`): the frame's pixels, one pixel, a saved screenshot.
  bool CanDraw() const;
  Image Capture();
  Color4B PixelAt(Vec2 world);
  bool Screenshot(const std::string& path);

 private:
  double now_ = 0;
  // This host put a desktop in place for its window and takes it away again.
  bool ownsDesktop_ = false;
};

}  // namespace engine::testing
