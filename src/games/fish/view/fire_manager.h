// The local player's firing: the touch layer that aims the local cannon at the finger, fires at a fixed rate while a
// touch is held (or all the time in automatic mode, or at the locked fish) within the gold and bullet limits, and in
// lock mode picks the fish to lock. It also keeps the four seats' locks.
#pragma once

#include <array>

#include "engine/scene/layer.h"
#include "games/fish/messages.h"
#include "games/fish/view/lock_node.h"
#include "ui/ordered_touch_node.h"
#include "util/event_dispatcher.h"

namespace Fish {

class Fish;

class FireManager : public ui::OrderedTouchNodeT<engine::Layer> {
 public:
  static constexpr int kZOrder = 8;
  static constexpr long long kShotIntervalMs = 300;
  static constexpr long long kFastShotIntervalMs = 150;
  static constexpr int kMaxLocalBullets = 20;

  // Made, stepping every frame, on the table at z-order 8.
  static engine::Ref<FireManager> create(engine::Node* table);
  FireManager();
  ~FireManager() override;

  void Update(float dt) override;
  // Whether a shot is wanted now: the lock's fish, automatic fire, a held touch or a pending tap.
  bool fireTest();
  // Fires when a shot is wanted, the interval since the last shot has passed, the gold covers the cannon and fewer
  // than 20 local bullets fly.
  void fireCheck();
  // Turns the local cannon to the target and gives the angle in whole degrees (0 without a local cannon).
  int calcAngleAndRotate();
  void tryLockFish(engine::Vec2 point);
  // The fish the local seat has locked, or null.
  Fish* getLocalLockTarget() const;

  bool onInsideClicked(const engine::Touch& touch) override;
  bool onOutsideClicked(const engine::Touch& touch) override { return onInsideClicked(touch); }
  void touchMoved(const engine::Touch& touch) override;
  void touchEnded(const engine::Touch& touch) override;
  void touchCancelled(const engine::Touch& touch) override;

  void onClickAuto(bool on) { autoFire_ = on; }
  void onClickSpeed(bool on) { fastFire_ = on; }
  void onClickLock(bool on);
  void onLockNotify(int seat, int fishId);
  // A welcome for another table drops every lock: its fish are gone.
  void onEnterTable(bool sameTable);

  const LockNode& lockNode(int seat) const { return locks_[static_cast<std::size_t>(seat)]; }
  engine::Vec2 target() const { return target_; }
  bool isTouchHeld() const { return touchHeld_; }
  bool isLockMode() const { return lockMode_; }

 private:
  // The shortage dialog a touch without enough gold opens.
  void showGoldShortage(int gold);

  engine::Node* table_ = nullptr;
  engine::Vec2 target_;
  long long lastShot_ = 0;
  bool touchHeld_ = false;
  bool autoFire_ = false;
  bool fastFire_ = false;
  bool shotPending_ = false;
  bool lockMode_ = false;
  std::array<LockNode, kSeatCount> locks_;
  Tavik::EventDispatcher::WeakHost bus_;
};

}  // namespace Fish
