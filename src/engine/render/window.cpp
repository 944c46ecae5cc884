/*
 * Opens an SDL window with a GL ES 2 context and keeps it, frame included, on the usable part of
 * its display. Opening and resizing take the same path: the wanted size is shrunk to the room
 * there is, SDL applies it, and the window is then moved back if it reaches out. Both steps read
 * the desktop afresh, from SDL or from the one set in its place, and leave the window alone when
 * neither tells anything.
 */
#include "engine/render/window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/system/log.h"

namespace engine {

struct Window::Handles {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
};

namespace {

std::optional<Window::Desktop>& DesktopInPlace() {
  static std::optional<Window::Desktop> desktop;
  return desktop;
}

// The desktop the window lies on (the first display before there is a window); none when the platform tells nothing.
std::optional<Window::Desktop> DesktopOf(SDL_Window* window) {
  // A desktop set in place answers for every window, before SDL is asked at all.
  if (DesktopInPlace()) {
    return DesktopInPlace();
  }
  SDL_Rect bounds{};
  // SDL gives a negative index on failure, which falls back to the first display.
  const int display = window != nullptr ? std::max(0, SDL_GetWindowDisplayIndex(window)) : 0;
  if (SDL_GetDisplayUsableBounds(display, &bounds) != 0 || bounds.w <= 0 || bounds.h <= 0) {
    return std::nullopt;
  }
  Window::Desktop desktop;
  desktop.usable = Rect(static_cast<float>(bounds.x), static_cast<float>(bounds.y), static_cast<float>(bounds.w),
                        static_cast<float>(bounds.h));
  // The frame is known once the window manager has framed the window; before, or without one, it counts as none.
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
  if (window != nullptr && SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) == 0) {
    desktop.frameTop = static_cast<float>(top);
    desktop.frameLeft = static_cast<float>(left);
    desktop.frameBottom = static_cast<float>(bottom);
    desktop.frameRight = static_cast<float>(right);
  }
  return desktop;
}

// The room for a drawing area: the usable part less the frame around it.
Size Room(const Window::Desktop& desktop) {
  return {desktop.usable.size.width - desktop.frameLeft - desktop.frameRight,
          desktop.usable.size.height - desktop.frameTop - desktop.frameBottom};
}

// Both sides shrink by one factor, never grow. With 1365x768 wanted, a usable part of 1280x720 and
// a top frame of 30, the room is 1280x690; the factor is min(1, 0.938, 0.898), which gives
// 1226x690. Rounding down keeps the result within the room.
Size FitDesktop(SDL_Window* window, Size wanted) {
  const std::optional<Window::Desktop> desktop = DesktopOf(window);
  if (!desktop) {
    return wanted;
  }
  const Size room = Room(*desktop);
  if (room.width <= 0 || room.height <= 0) {
    return wanted;
  }
  const float fit = std::min({1.0f, room.width / wanted.width, room.height / wanted.height});
  return {std::floor(wanted.width * fit), std::floor(wanted.height * fit)};
}

// `at`, kept within low to high.
float Clamped(float at, float low, float high) {
  return std::max(low, std::min(at, high));
}

}  // namespace

// Takes effect at the next Open or Resize; a window already open is not moved by this call.
void Window::SetDesktop(std::optional<Desktop> desktop) {
  DesktopInPlace() = desktop;
}

bool Window::HasDesktopInPlace() {
  return DesktopInPlace().has_value();
}

std::unique_ptr<Window> Window::Open(const std::string& title, Size size, bool visible) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log("no video: %s", SDL_GetError());
    return nullptr;
  }
  // SDL reads these attributes when it creates the window and context, so they must be set before
  // both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // There is no window yet, so this fit uses the first display and counts no frame, unless a
  // desktop is set in place.
  const Size fitted = FitDesktop(nullptr, size);
  std::unique_ptr<Window> result(new Window);
  result->handles_ = std::make_unique<Handles>();
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
  result->handles_->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                              static_cast<int>(fitted.width), static_cast<int>(fitted.height), flags);
  if (result->handles_->window == nullptr) {
    Log("no window: %s", SDL_GetError());
    // Returning here destroys the half-built window object, whose destructor copes with a missing
    // window or context.
    return nullptr;
  }
  result->handles_->context = SDL_GL_CreateContext(result->handles_->window);
  if (result->handles_->context == nullptr) {
    Log("no GL ES 2 context: %s", SDL_GetError());
    return nullptr;
  }
  SDL_GL_MakeCurrent(result->handles_->window, result->handles_->context);
  // Swapping does not wait for the display's refresh; the director's loop paces the frames by
  // sleeping.
  SDL_GL_SetSwapInterval(0);
  // The frame may be known by now, so the position is checked again with it; the size stays as
  // fitted above.
  result->KeepOnDesktop();
  return result;
}

Window::~Window() {
  if (!handles_) {
    return;
  }
  // The context goes before the window it was created for.
  if (handles_->context != nullptr) {
    SDL_GL_DeleteContext(handles_->context);
  }
  if (handles_->window != nullptr) {
    SDL_DestroyWindow(handles_->window);
  }
}

Size Window::Resize(Size size) {
  const Size fitted = FitDesktop(handles_->window, size);
  SDL_SetWindowSize(handles_->window, static_cast<int>(fitted.width), static_cast<int>(fitted.height));
  KeepOnDesktop();
  // The size asked for is in window units, while this one is in pixels; on a high-density display
  // the two can differ.
  return DrawableSize();
}

void Window::KeepOnDesktop() {
  const std::optional<Desktop> desktop = DesktopOf(handles_->window);
  if (!desktop) {
    return;
  }
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  SDL_GetWindowPosition(handles_->window, &x, &y);
  SDL_GetWindowSize(handles_->window, &w, &h);
  const Rect& usable = desktop->usable;
  // SDL positions the drawing area, not the frame, so the limits are moved inwards by the frame.
  // With a usable width of 1920 from 0, side frames of 4 and a window 1000 wide, x may run from 4
  // to 916, and a window at 1200 moves to 916.
  const float left = usable.MinX() + desktop->frameLeft;
  const float top = usable.MinY() + desktop->frameTop;
  const float right = usable.MaxX() - desktop->frameRight - static_cast<float>(w);
  const float bottom = usable.MaxY() - desktop->frameBottom - static_cast<float>(h);
  // A window larger than the room would have its right limit left of its left one; raising it to
  // the left limit pins the top-left corner in view.
  const auto placedX = static_cast<int>(Clamped(static_cast<float>(x), left, std::max(left, right)));
  const auto placedY = static_cast<int>(Clamped(static_cast<float>(y), top, std::max(top, bottom)));
  if (placedX != x || placedY != y) {
    SDL_SetWindowPosition(handles_->window, placedX, placedY);
  }
}

Vec2 Window::Position() const {
  int x = 0;
  int y = 0;
  SDL_GetWindowPosition(handles_->window, &x, &y);
  return {static_cast<float>(x), static_cast<float>(y)};
}

Size Window::DrawableSize() const {
  int w = 0;
  int h = 0;
  SDL_GL_GetDrawableSize(handles_->window, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

void Window::Present() {
  SDL_GL_SwapWindow(handles_->window);
}

}  // namespace engine
