#include "engine/testing/test_host.h"

#include <filesystem>
#include <system_error>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "engine/input/event_pump.h"
#include "engine/render/renderer.h"
#include "engine/render/screenshot.h"
#include "engine/render/window.h"
#include "engine/system/file_utils.h"

namespace engine::testing {
namespace {

constexpr float kRoomyDesktop = 8192;
constexpr float kLargestWindow = 2048;

// Kept for the whole process and never closed: the GL driver's own allocations stay reachable until exit. It opens
// as large as any test's window, landscape or portrait: the offscreen driver's drawing surface keeps the size the
// window was opened with, so a window resized larger would draw only part of its frame.
Size& WindowSurface() {
  static Size size{kLargestWindow, kLargestWindow};
  return size;
}

Window* SharedWindow() {
  static Window* window = Window::Open("tests", WindowSurface(), false).release();
  return window;
}

Node* Find(Node* node, const std::function<bool(const Node&)>& match) {
  if (node == nullptr || !node->IsVisible()) {
    return nullptr;
  }
  if (match(*node)) {
    return node;
  }
  for (const auto& child : node->Children()) {
    if (Node* found = Find(child.get(), match)) {
      return found;
    }
  }
  return nullptr;
}

}  // namespace

void TestHost::SetWindowSurface(Size size) {
  WindowSurface() = size;
}

TestHost::TestHost(Size design, bool draw) {
  Director& director = Director::instance();
  director.Reset();
  director.SetWindow(nullptr);
  director.SetRenderer(nullptr);
  director.SetFrameSize(design);
  director.SetDesignResolutionSize(design);
  director.SetClock([this] { return now_; });
  if (draw) {
    // A test's window has the size the test asks for: the offscreen driver's display is smaller than a wide window,
    // and a window fitted to it would draw every picture shrunk. A test that fits windows sets its own desktop.
    if (!Window::HasDesktopInPlace()) {
      Window::Desktop roomy;
      roomy.usable = Rect(0, 0, kRoomyDesktop, kRoomyDesktop);
      Window::SetDesktop(roomy);
      ownsDesktop_ = true;
    }
    if (Window* window = SharedWindow()) {
      window->Resize(design);
      auto renderer = std::make_unique<Renderer>();
      if (renderer->Init()) {
        director.SetRenderer(std::move(renderer));
        director.SetWindow(window);
        director.SetFrameSize(design);
      }
    }
  }
  // Frames are stepped without drawing; Capture draws.
  director.StopAnimation();
  FileUtils::instance().ClearMissingNames();
}

TestHost::~TestHost() {
  Director& director = Director::instance();
  director.Reset();
  director.SetRenderer(nullptr);
  director.SetWindow(nullptr);
  director.SetClock(nullptr);
  if (ownsDesktop_) {
    Window::SetDesktop(std::nullopt);
  }
}

Scene* TestHost::RunScene() {
  auto scene = Scene::Create();
  Director::instance().RunWithScene(scene);
  return scene.get();
}

void TestHost::Step(int frames, float dt) {
  for (int i = 0; i < frames; ++i) {
    now_ += dt;
    Director::instance().StepFrame(dt);
  }
}

void TestHost::StepSeconds(float seconds, float dt) {
  Step(static_cast<int>(std::ceil(seconds / dt - 1e-4f)), dt);
}

void TestHost::TouchDown(Vec2 world) {
  Director& d = Director::instance();
  d.Touches().Began(d.WorldToScreen(world), world);
}

void TestHost::TouchMove(Vec2 world) {
  Director& d = Director::instance();
  d.Touches().Moved(d.WorldToScreen(world), world);
}

void TestHost::TouchUp(Vec2 world) {
  Director& d = Director::instance();
  d.Touches().Ended(d.WorldToScreen(world), world);
}

void TestHost::Tap(Vec2 world) {
  TouchDown(world);
  TouchUp(world);
}

void TestHost::Back() {
  Director::instance().Keypad().BackClicked();
}

void TestHost::PostMouseButton(bool down, Vec2 screen) {
  SDL_Event event{};
  event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.x = static_cast<int>(screen.x);
  event.button.y = static_cast<int>(screen.y);
  SDL_PushEvent(&event);
}

void TestHost::PostMouseMotion(Vec2 screen) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.x = static_cast<int>(screen.x);
  event.motion.y = static_cast<int>(screen.y);
  SDL_PushEvent(&event);
}

void TestHost::PostKey(Key key) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = key == Key::kEscape ? SDLK_ESCAPE : key == Key::kBackspace ? SDLK_BACKSPACE : SDLK_RETURN;
  SDL_PushEvent(&event);
}

void TestHost::PostText(std::string_view utf8) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  const std::size_t n = std::min(utf8.size(), sizeof event.text.text - 1);
  std::copy_n(utf8.data(), n, event.text.text);
  SDL_PushEvent(&event);
}

void TestHost::PostMinimised(bool minimised) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = minimised ? SDL_WINDOWEVENT_MINIMIZED : SDL_WINDOWEVENT_RESTORED;
  SDL_PushEvent(&event);
}

bool TestHost::PumpEvents() {
  return EventPump::instance().Poll();
}

Node* TestHost::FindByPicture(std::string_view name) const {
  return Find(Director::instance().RunningScene(), [name](const Node& n) { return n.PictureName() == name; });
}

Node* TestHost::FindByText(std::string_view text) const {
  return Find(Director::instance().RunningScene(), [text](const Node& n) { return n.Text() == text; });
}

std::vector<std::string> TestHost::MissingResources() const {
  return FileUtils::instance().MissingNames();
}

bool TestHost::CanDraw() const {
  return Director::instance().GetRenderer() != nullptr;
}

Image TestHost::Capture() {
  return CaptureScreen();
}

Color4B TestHost::PixelAt(Vec2 world) {
  const Image image = Capture();
  const Vec2 screen = Director::instance().WorldToScreen(world);
  const int x = static_cast<int>(screen.x);
  const int y = static_cast<int>(screen.y);
  if (x < 0 || y < 0 || x >= image.width || y >= image.height) {
    return {0, 0, 0, 0};
  }
  const std::uint8_t* p = image.rgba.data() + (static_cast<std::size_t>(y) * image.width + x) * 4;
  return {p[0], p[1], p[2], p[3]};
}

bool TestHost::Screenshot(const std::string& path) {
  // A test names where its pictures go; the folder need not exist yet.
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
  return SaveScreenshot(path);
}

}  // namespace engine::testing
