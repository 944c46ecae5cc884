#include "engine/render/window.h"

#include <SDL.h>

#include <algorithm>

#include "engine/system/log.h"

namespace engine {

struct Window::Handles {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
};

namespace {

Size FitDesktop(SDL_Window* window, Size wanted) {
  SDL_Rect bounds{};
  const int display = window != nullptr ? std::max(0, SDL_GetWindowDisplayIndex(window)) : 0;
  if (SDL_GetDisplayUsableBounds(display, &bounds) != 0 || bounds.w <= 0 || bounds.h <= 0) {
    return wanted;
  }
  const float fit = std::min({1.0f, bounds.w / wanted.width, bounds.h / wanted.height});
  return {std::floor(wanted.width * fit), std::floor(wanted.height * fit)};
}

}  // namespace

std::unique_ptr<Window> Window::Open(const std::string& title, Size size, bool visible) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log("no video: %s", SDL_GetError());
    return nullptr;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  const Size fitted = FitDesktop(nullptr, size);
  std::unique_ptr<Window> result(new Window);
  result->handles_ = std::make_unique<Handles>();
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
  result->handles_->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                              static_cast<int>(fitted.width), static_cast<int>(fitted.height), flags);
  if (result->handles_->window == nullptr) {
    Log("no window: %s", SDL_GetError());
    return nullptr;
  }
  result->handles_->context = SDL_GL_CreateContext(result->handles_->window);
  if (result->handles_->context == nullptr) {
    Log("no GL ES 2 context: %s", SDL_GetError());
    return nullptr;
  }
  SDL_GL_MakeCurrent(result->handles_->window, result->handles_->context);
  SDL_GL_SetSwapInterval(0);
  return result;
}

Window::~Window() {
  if (!handles_) {
    return;
  }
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
  return DrawableSize();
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
