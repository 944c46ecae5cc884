// One seat's fish lock as the table shows it: a marker on the locked fish and a dotted line to it from the seat's
// cannon, followed every frame until the fish dies, leaves the screen or the lock is changed.
#pragma once

#include <array>

#include "engine/scene/node.h"
#include "engine/widget/sprite.h"
#include "util/event_dispatcher.h"

namespace Fish {

class Fish;

class LockNode {
 public:
  static constexpr int kZOrder = 3;
  static constexpr int kDots = 8;

  LockNode();
  ~LockNode();
  LockNode(const LockNode&) = delete;
  LockNode& operator=(const LockNode&) = delete;

  // Locks the seat onto the fish (none only clears).
  void change(engine::Node* table, int seat, Fish* fish);
  // Follows the fish, or lets go of one that can no longer be locked.
  void update();
  void clear();

  void onPlayerLeave(int seat);
  void onDeleteFish(int fishId);

  int seat() const { return seat_; }
  int fishId() const { return fishId_; }
  // The locked fish, looked up by its id, or null.
  Fish* fish() const;
  bool isLocked() const { return fishId_ != 0; }
  engine::Sprite* marker() const { return marker_.get(); }
  engine::Sprite* dot(int i) const { return dots_[static_cast<std::size_t>(i)].get(); }

 private:
  void removeSprites();

  int seat_ = -1;
  int fishId_ = 0;
  engine::Vec2 start_;
  engine::Ref<engine::Sprite> marker_;
  std::array<engine::Ref<engine::Sprite>, kDots> dots_{};
  engine::Node* table_ = nullptr;
  Tavik::EventDispatcher::WeakHost bus_;
};

}  // namespace Fish
