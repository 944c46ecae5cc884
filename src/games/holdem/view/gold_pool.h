// A pot on the felt: its plaque, the amount as a gold text and the amount's chip stack.
#pragma once

#include <vector>

#include "engine/scene/layer.h"
#include "engine/widget/label.h"
#include "engine/widget/sprite.h"

namespace Holdem {

class CHoldemGoldPool : public engine::Layer {
 public:
  // small: a side pot's smaller plaque. Null when the plaque cannot be loaded.
  static engine::Ref<CHoldemGoldPool> create(int amount, bool small);

  bool init(int amount, bool small);
  void setGold(int amount);

  int gold() const { return gold_; }
  engine::Label* label() const { return label_.get(); }
  const std::vector<engine::Ref<engine::Sprite>>& chips() const { return chips_; }

 private:
  bool small_ = false;
  int gold_ = 0;
  engine::Ref<engine::Label> label_;
  std::vector<engine::Ref<engine::Sprite>> chips_;
};

// Where pot i sits, from the window centre (design units); pots past the ninth share the last place.
engine::Vec2 PotOffset(int index);

}  // namespace Holdem
