// A card of the five-seat banker tables: its face or its back, the flip between them, the lift of a picked card and
// the flight into a layer. Tables whose picked cards stay where they are turn the lift off.
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/layer.h"
#include "engine/widget/sprite.h"

namespace games {

class CBankerCard : public engine::Layer {
 public:
  static constexpr float kFlipHalf = 0.3f;
  static constexpr float kMoveTime = 0.15f;

  // The picture of a card byte; 0 is the back.
  static std::string GetResId(std::uint8_t card);
  // Null when the picture is missing.
  static engine::Ref<CBankerCard> CreateCard(std::uint8_t card, bool flag);
  virtual bool Init(std::uint8_t card, bool flag);

  std::uint8_t card() const { return card_; }
  // The key a hand is sorted by; the card byte, also after the card turns, unless a table sets another.
  int sortKey() const { return sortKey_; }
  void SetSortKey(int key) { sortKey_ = key; }
  void SetLiftsWhenPicked(bool lifts) { lifts_ = lifts; }
  bool IsSelected() const { return selected_; }
  engine::Sprite* picture() const { return picture_.get(); }

  // Turns the card over to `card` in 0.6 s; a sort key that was the old byte becomes the new one.
  void ShowCard(std::uint8_t card);
  // Raises a picked card by the lift and lowers it again; false when the flag was already so.
  bool SetIsSelect(bool select, bool flag);
  float GetSelectYPos() const;
  // After `delay` seconds the card moves into `layer` and flies to `point` there in `seconds`, growing to `scale`;
  // a spinning card turns once on the way, another turns upright.
  void Move(engine::Vec2 point, float scale, float delay, engine::Node* layer, float seconds = kMoveTime,
            bool spin = false);
  void ReaddCard();

  engine::Rect rect() const;
  bool IsTouchInside(engine::Vec2 world) const;

 private:
  std::uint8_t card_ = 0;
  int sortKey_ = 0;
  bool selected_ = false;
  bool lifts_ = true;
  bool flag_ = false;
  engine::WeakRef<engine::Node> layer_;
  engine::Ref<engine::Sprite> picture_;
  engine::Ref<engine::Sprite> next_;
};

}  // namespace games
