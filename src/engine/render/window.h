// The window with its GL ES 2 context (stencil included); it fits itself to the desktop.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/geometry.h"

namespace engine {

class Window {
 public:
  // Opens a window of the size (shrunk to fit the desktop) and makes its context current; null when it cannot.
  static std::unique_ptr<Window> Open(const std::string& title, Size size, bool visible = true);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Asks for a new size, shrunk evenly to fit the desktop; returns the size in pixels it got.
  Size Resize(Size size);
  Size DrawableSize() const;
  void Present();

 private:
  Window() = default;
  struct Handles;
  std::unique_ptr<Handles> handles_;
};

}  // namespace engine
