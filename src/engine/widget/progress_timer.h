// Shows part of a sprite by a percentage: a radial sweep (clockwise, or reversed) or a bar from a midpoint.
#pragma once

#include "engine/widget/sprite.h"

namespace engine {

class ProgressTimer : public Node {
 public:
  enum class Type { kRadial, kBar };

  // Null when the sprite is null.
  static Ref<ProgressTimer> Create(Sprite* sprite);
  explicit ProgressTimer(Sprite* sprite);

  void SetType(Type type) { type_ = type; }
  Type GetType() const { return type_; }
  // 0 to 100.
  void SetPercentage(float percentage);
  float Percentage() const { return percentage_; }
  // Radial: counter-clockwise instead of clockwise.
  void SetReverseDirection(bool reverse) { reverse_ = reverse; }
  bool IsReverseDirection() const { return reverse_; }
  // Radial: the centre of the sweep; bar: where the bar grows from (0 to 1 on each axis).
  void SetMidpoint(Vec2 midpoint) { midpoint_ = midpoint; }
  Vec2 Midpoint() const { return midpoint_; }
  // Bar: 1 on an axis that changes with the percentage, 0 on one that stays whole.
  void SetBarChangeRate(Vec2 rate) { changeRate_ = rate; }
  Vec2 BarChangeRate() const { return changeRate_; }
  Sprite* GetSprite() const { return sprite_.get(); }

  void Draw(Renderer& renderer, const DrawContext& self) override;
  std::string_view PictureName() const override { return sprite_->PictureName(); }
  // The shown area as a polygon in unit coordinates (0 to 1, y up), centre first when radial.
  std::vector<Vec2> Outline() const;

 private:
  Ref<Sprite> sprite_;
  Type type_ = Type::kRadial;
  float percentage_ = 0;
  bool reverse_ = false;
  Vec2 midpoint_{0.5f, 0.5f};
  Vec2 changeRate_{1, 1};
};

}  // namespace engine
