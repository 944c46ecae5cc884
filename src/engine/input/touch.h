// One touch (or the mouse held down): where it started and where it is, in window pixels and in world points.
#pragma once

#include "engine/scene/geometry.h"

namespace engine {

class Touch {
 public:
  Touch(int id, Vec2 screen, Vec2 world) : id_(id), startScreen_(screen), screen_(screen), start_(world), now_(world) {}

  int Id() const { return id_; }
  // World points, y up.
  Vec2 Location() const { return now_; }
  Vec2 PreviousLocation() const { return previous_; }
  Vec2 StartLocation() const { return start_; }
  Vec2 Delta() const { return now_ - previous_; }
  // Window pixels, y down.
  Vec2 ScreenLocation() const { return screen_; }
  Vec2 StartScreenLocation() const { return startScreen_; }

  void MoveTo(Vec2 screen, Vec2 world) {
    previous_ = now_;
    screen_ = screen;
    now_ = world;
  }

 private:
  int id_;
  Vec2 startScreen_;
  Vec2 screen_;
  Vec2 start_;
  Vec2 now_;
  Vec2 previous_ = now_;
};

}  // namespace engine
