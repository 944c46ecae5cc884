// One seat's panel at the fishing table: head, name, VIP badge and the gold (or match score) the seat has; a tap
// on it asks for the player's card.
#pragma once

#include <string>

#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/widget/digit_label.h"
#include "engine/widget/label.h"
#include "engine/widget/sprite.h"
#include "ui/click_event_node.h"

namespace Fish {

class PlayerPanel : public ui::ClickEventNodeT<engine::Node, 0> {
 public:
  // Null for a number that is no seat.
  static engine::Ref<PlayerPanel> create(int seat);

  bool init(int seat);
  void setName(const std::string& name);
  void setVip(int level);
  // A null or empty address shows the default head.
  void setHead(const std::string& address);
  void setGold(int gold);
  engine::Vec2 getHeadPosition() const;
  void onClicked() override;

  int seat() const { return seat_; }
  engine::Label* nameLabel() const { return name_.get(); }
  engine::DigitLabel* goldLabel() const { return gold_.get(); }
  engine::Sprite* vipBadge() const { return vip_.get(); }

 private:
  int seat_ = -1;
  engine::Ref<engine::Node> headClip_;
  engine::Ref<engine::Node> head_;
  engine::Ref<engine::Sprite> vip_;
  engine::Ref<engine::Label> name_;
  engine::Ref<engine::DigitLabel> gold_;
};

}  // namespace Fish
