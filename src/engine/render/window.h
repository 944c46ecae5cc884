// The window with its GL ES 2 context (stencil included); it fits itself to the desktop.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/geometry.h"

namespace engine {

class Window {
 public:
  // Where a window may lie, in screen pixels (y down): the usable part of its display (without panels and docks),
  // and the frame the window manager draws around the window's drawing area.
  struct Desktop {
    Rect usable;
    float frameTop = 0;
    float frameLeft = 0;
    float frameBottom = 0;
    float frameRight = 0;
  };

  // Opens a window of the size (shrunk to fit the desktop) and makes its context current; null when it cannot.
  static std::unique_ptr<Window> Open(const std::string& title, Size size, bool visible = true);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Asks for a new size, shrunk evenly so that the window with its frame fits the desktop's usable part, and moves
  // the window as little as it takes to lie wholly there; returns the size in pixels it got.
  Size Resize(Size size);
  Size DrawableSize() const;
  // The top-left corner of the drawing area, in screen pixels.
  Vec2 Position() const;
  void Present();

  // A desktop in place of the platform's (a test sets the display it fits windows to); none gives the platform's.
  static void SetDesktop(std::optional<Desktop> desktop);
  static bool HasDesktopInPlace();

 private:
  Window() = default;
  // Moves the window into the desktop's usable part when it reaches out of it.
  void KeepOnDesktop();
  struct Handles;
  std::unique_ptr<Handles> handles_;
};

}  // namespace engine
