// One seat's cannon: its base, barrel and size number, turning, firing with recoil and muzzle flashes, and, for the
// local seat, the minus and plus buttons that ask the server for another size.
#pragma once

#include "engine/scene/node.h"
#include "engine/widget/sprite.h"

namespace Fish {

class PaoNode : public engine::Node {
 public:
  // Size requests of one cannon closer together than this are dropped.
  static constexpr long long kAdjustIntervalMs = 300;

  static engine::Ref<PaoNode> create(int seat);
  bool init(int seat);

  // Shows the size: its number and the barrel of its look; animated with a pulse, the change effect and its sound.
  void setSize(int size, bool animate);
  void rotate(float angle);
  // Turns to the angle, recoils and flashes; the local seat's cannon also sounds.
  void fire(float angle);
  // The barrel's pivot in world points.
  engine::Vec2 getOriginPosition() const;
  // Raises the size request (event 50) unless this cannon asked less than 300 ms ago.
  void requestAdjustSize(int size);
  void onClickedMinus();
  void onClickedPlus();

  int seat() const { return seat_; }
  int size() const { return size_; }
  float barrelRotation() const;
  engine::Node* barrel() const { return barrel_.get(); }
  engine::Node* sizeLabel() const { return sizeLabel_.get(); }

 private:
  bool isLocal() const;

  int seat_ = -1;
  int size_ = 0;
  engine::Ref<engine::Node> holder_;
  engine::Ref<engine::Sprite> barrel_;
  engine::Ref<engine::Sprite> sizeFrame_;
  engine::Ref<engine::Node> sizeLabel_;
  long long lastRequest_ = 0;
  bool requested_ = false;
  engine::Ref<engine::Action> recoil_;
};

}  // namespace Fish
