// Reads the window's events: the mouse is the touch, Escape the back key, minimising the background, typed text
// (input-method Chinese included) goes to the attached field.
#pragma once

#include <functional>

namespace engine {

class EventPump {
 public:
  static EventPump& instance();
  // Handles every waiting event; false once the window was asked to close.
  bool Poll();
  void SetBackgroundHandler(std::function<void()> handler) { background_ = std::move(handler); }
  void SetForegroundHandler(std::function<void()> handler) { foreground_ = std::move(handler); }
  bool InBackground() const { return inBackground_; }

 private:
  std::function<void()> background_;
  std::function<void()> foreground_;
  bool inBackground_ = false;
  bool mouseDown_ = false;
};

}  // namespace engine
