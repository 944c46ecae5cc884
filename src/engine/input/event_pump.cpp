/*
 * Drains SDL's event queue and turns what it finds into calls on the director's touch and keypad
 * dispatchers, the input method and the two app handlers. Mouse positions pass through Pixels and
 * then ScreenToWorld, so a touch carries both frame pixels and world points. Two flags pair events
 * up: moves and releases are forwarded only after a press, and the foreground handler runs only
 * after a minimise.
 */
#include "engine/input/event_pump.h"

#include <SDL.h>

#include "engine/input/ime.h"
#include "engine/scene/director.h"

namespace engine {
namespace {

// Multiplies by frame size over window size: with a window 800 wide and a frame 1600 wide, x = 100
// becomes 200. A window side of 0 gives factor 1 rather than a division by zero.
Vec2 Pixels(int x, int y) {
  // Window coordinates may differ from drawable pixels on high-density screens.
  Director& director = Director::instance();
  SDL_Window* window = SDL_GL_GetCurrentWindow();
  if (window == nullptr) {
    return {static_cast<float>(x), static_cast<float>(y)};
  }
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(window, &w, &h);
  const Size frame = director.FrameSize();
  const float sx = w > 0 ? frame.width / static_cast<float>(w) : 1;
  const float sy = h > 0 ? frame.height / static_cast<float>(h) : 1;
  return {static_cast<float>(x) * sx, static_cast<float>(y) * sy};
}

}  // namespace

EventPump& EventPump::instance() {
  // Never destroyed: nodes and textures may still be released while the program exits.
  static EventPump& pump = *new EventPump;
  return pump;
}

bool EventPump::Poll() {
  Director& director = Director::instance();
  // A quit request only clears this flag, so events queued behind it are still handled before the
  // caller learns of it.
  bool open = true;
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    switch (event.type) {
      case SDL_QUIT:
        open = false;
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT && !mouseDown_) {
          mouseDown_ = true;
          const Vec2 screen = Pixels(event.button.x, event.button.y);
          director.Touches().Began(screen, director.ScreenToWorld(screen));
        }
        break;
      case SDL_MOUSEMOTION:
        if (mouseDown_) {
          const Vec2 screen = Pixels(event.motion.x, event.motion.y);
          director.Touches().Moved(screen, director.ScreenToWorld(screen));
        }
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && mouseDown_) {
          mouseDown_ = false;
          const Vec2 screen = Pixels(event.button.x, event.button.y);
          director.Touches().Ended(screen, director.ScreenToWorld(screen));
        }
        break;
      case SDL_KEYDOWN:
        // A held key acts once per press: SDL's repeats are dropped for Backspace and Return as
        // well as for the back key.
        if (event.key.repeat != 0) {
          break;
        }
        if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
          director.Keypad().BackClicked();
        } else if (event.key.keysym.sym == SDLK_BACKSPACE) {
          Ime::instance().DeleteBackward();
        } else if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) {
          // SDL reports Return as a key, not as text input, so the line break is passed on by
          // hand.
          Ime::instance().InsertText("\n");
        }
        break;
      case SDL_TEXTINPUT:
        Ime::instance().InsertText(event.text.text);
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED && !inBackground_) {
          inBackground_ = true;
          director.StopAnimation();
          if (background_) {
            background_();
          }
        } else if ((event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_SHOWN) &&
                   inBackground_) {
          // One restore can bring both window events; clearing the flag first lets only the
          // earlier one restart the animation and call the handler.
          inBackground_ = false;
          director.StartAnimation();
          if (foreground_) {
            foreground_();
          }
        } else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && director.GetWindow() != nullptr) {
          int w = 0;
          int h = 0;
          SDL_GL_GetDrawableSize(SDL_GetWindowFromID(event.window.windowID), &w, &h);
          // The drawable size is in pixels, unlike the window size Pixels divides by.
          director.SetFrameSizeQuietly({static_cast<float>(w), static_cast<float>(h)});
        }
        break;
      default:
        break;
    }
  }
  return open;
}

}  // namespace engine
