// A fish's pictures: its swimming body, the turning halos of the special fish, and the dark shadow that follows it
// below and to the right.
#pragma once

#include <memory>

#include "engine/action/action.h"
#include "engine/scene/node.h"
#include "engine/widget/sprite.h"
#include "games/fish/view/fish_profile.h"

namespace Fish {

class FishSprite {
 public:
  static constexpr float kScale = 1.2f;
  // A special fish's halo is a child of its body, beneath it.
  static constexpr int kHaloZOrder = -1;

  // Null (logged) when the kind has no picture to show: a fish of such a kind is dropped.
  static std::unique_ptr<FishSprite> create(engine::Node* parent, int kind, int spriteVariant);
  // Takes the body and the shadow, whichever are left, off the parent.
  ~FishSprite();
  FishSprite(const FishSprite&) = delete;
  FishSprite& operator=(const FishSprite&) = delete;

  void setPosition(engine::Vec2 position);
  void setRotation(float degrees);
  void setOpacity(std::uint8_t opacity);
  // The capture: the body swims three times as fast, waits 1.2 s and fades out; the shadow goes at once; the bomb
  // also explodes.
  void showDead();
  void showExplosion();

  engine::Sprite* body() const { return body_.get(); }
  engine::Sprite* shadow() const { return shadow_.get(); }
  int kind() const { return kind_; }

 private:
  FishSprite(engine::Node* parent, int kind) : parent_(parent), kind_(kind) {}
  bool initNormal(int spriteVariant);
  bool initScreenBoom();
  void addHalo(const char* frame, float secondsPerTurn);
  void addToParent();

  engine::Node* parent_;
  int kind_;
  engine::Ref<engine::Sprite> body_;
  engine::Ref<engine::Sprite> shadow_;
  engine::Ref<engine::Action> swimAction_;
  std::shared_ptr<FishProfile> profile_;
};

}  // namespace Fish
