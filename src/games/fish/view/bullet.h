// One shot on the fishing table: it flies at 800 points a second from its cannon, bounces off the edges of the play
// area for as long as it lives, and casts its nets where it ends.
#pragma once

#include <array>

#include "engine/scene/node.h"
#include "engine/widget/sprite.h"

namespace Fish {

class Bullet {
 public:
  static constexpr float kSpeed = 800;
  static constexpr int kZOrder = 10000;

  Bullet() = default;
  // Removes its node.
  ~Bullet();
  Bullet(Bullet&& other) noexcept = default;
  Bullet& operator=(Bullet&& other) noexcept;
  Bullet(const Bullet&) = delete;
  Bullet& operator=(const Bullet&) = delete;

  // From a fire notice: the shot angle counts in whole degrees from straight ahead of the owner's edge, to the right.
  void init(engine::Node* manager, int id, int seat, int cannonSize, int angle);
  // Moves by dt seconds; a bounce turns it and shows the reflected position from the next frame on.
  void update(float dt);
  // The nets at each bullet picture, on the manager; they grow, stay and go by themselves.
  void showNets();
  void calcStartPosition();
  void createSprite();

  int id() const { return id_; }
  int seat() const { return seat_; }
  int cannonSize() const { return cannonSize_; }
  // Degrees counter-clockwise from the right, 0 to 359 after a bounce.
  int angle() const { return angle_; }
  engine::Vec2 position() const { return {x_, y_}; }
  engine::Node* node() const { return node_.get(); }

 private:
  void removeNode();

  engine::Node* manager_ = nullptr;
  int id_ = 0;
  int seat_ = 0;
  int cannonSize_ = 0;
  bool stopped_ = false;
  engine::Ref<engine::Node> node_;
  std::array<engine::Ref<engine::Sprite>, 3> sprites_{};
  float x_ = 0;
  float y_ = 0;
  int angle_ = 0;
};

}  // namespace Fish
