/*
 * Lays out one player's panel from its background, clipped head, name, badge and gold number.
 * PlayerPanel::init reads the seat record once and passes its values through the same setters that
 * later updates use, and each setter replaces its child node instead of editing it. The head is
 * left to the caller, as it is not in the values read here. A tap raises an event that carries the
 * seat, not the view.
 */
#include "games/fish/view/player_panel.h"

#include "engine/widget/clipping_node.h"
#include "games/fish/messages.h"
#include "games/fish/view/my_data.h"
#include "games/fish/view/my_event.h"
#include "games/fish/view/table_area.h"
#include "ui/asyn_user_head.h"
#include "util/short_name.h"

namespace Fish {

namespace {

constexpr char kBackground[] = "ply_bg.png";
constexpr char kHeadMask[] = "ply_head_mask.png";
constexpr char kVipBadge[] = "ply_vip.png";
constexpr char kGoldDigits[] = "game/fish/img/ply_gold_num.png";
constexpr engine::Vec2 kHeadAt{47, 82};
constexpr engine::Vec2 kNameAt{127, 75};
constexpr engine::Vec2 kVipAt{32, 103};
constexpr engine::Vec2 kGoldAt{60, 30};
constexpr engine::Color3B kNameColour{71, 224, 211};
constexpr float kNameFontSize = 20;

}  // namespace

engine::Ref<PlayerPanel> PlayerPanel::create(int seat) {
  auto panel = engine::MakeRef<PlayerPanel>();
  if (!panel->init(seat)) {
    return nullptr;
  }
  return panel;
}

bool PlayerPanel::init(int seat) {
  if (!IsSeat(seat)) {
    return false;
  }
  seat_ = seat;
  auto background = engine::Sprite::CreateWithFrameName(kBackground);
  if (background) {
    background->SetAnchorPoint({0, 0});
    background->SetPosition(0, 0);
    AddChild(background);
    // The panel takes the background's size, which the placing at the end of this method relies
    // on.
    SetContentSize(background->ContentSize());
  }
  SetAnchorPoint({0.5f, 0.5f});

  if (auto mask = engine::Sprite::CreateWithFrameName(kHeadMask)) {
    auto clip = engine::ClippingNode::Create(mask.get());
    // The head shows where the mask's alpha is above one half, which gives it the mask's outline.
    clip->SetAlphaThreshold(0.5f);
    clip->SetPosition(kHeadAt);
    AddChild(clip);
    headClip_ = clip;
  } else {
    // Without the mask picture a plain node takes its place, so setHead still has a parent to hang
    // the head on, just unclipped.
    auto holder = engine::Node::Create();
    holder->SetPosition(kHeadAt);
    AddChild(holder);
    headClip_ = holder;
  }

  const MyData& data = MyData::instance();
  const SeatRecord* record = data.seat(seat);
  setGold(record->gold);
  setName(record->nickname);
  setVip(record->vip);

  const engine::Size size = ContentSize();
  const engine::Size area = TableArea();
  // On tables wider than 1024 the panels move inwards by a quarter of the extra width: 64 at 1280,
  // and 0 at 1024 or less.
  const float d = area.width > 1024 ? (area.width - 1024) / 4 : 0;
  const int view = data.viewIdFromSeatId(seat);
  const bool bottom = view == 0 || view == 1;
  const bool left = view == 0 || view == 3;
  // The anchor is the panel's centre, so half its size is added or taken off to keep the whole
  // panel within the table's edges.
  SetPosition(left ? d + size.width / 2 : area.width - size.width / 2 - d,
              bottom ? size.height / 2 : area.height - size.height / 2);
  return true;
}

void PlayerPanel::setName(const std::string& name) {
  if (name_) {
    name_->RemoveFromParent();
  }
  name_ = engine::Label::Create(NameToShortName(name.c_str()), "arial", kNameFontSize);
  name_->SetColor(kNameColour);
  name_->SetPosition(kNameAt);
  AddChild(name_);
}

// Any level above zero shows the same badge. At zero or below the old badge is removed and none is
// made, so a player can also lose it.
void PlayerPanel::setVip(int level) {
  if (vip_) {
    vip_->RemoveFromParent();
    vip_ = nullptr;
  }
  if (level <= 0) {
    return;
  }
  vip_ = engine::Sprite::CreateWithFrameName(kVipBadge);
  if (vip_) {
    vip_->SetPosition(kVipAt);
    AddChild(vip_);
  }
}

void PlayerPanel::setHead(const std::string& address) {
  if (head_) {
    head_->RemoveFromParent();
  }
  head_ = ui::CAsynUserHead::create(address, nullptr);
  if (head_ && headClip_) {
    // The old head is already gone at this point, so if none could be made the place stays empty.
    headClip_->AddChild(head_, -1);
  }
}

void PlayerPanel::setGold(int gold) {
  if (gold_) {
    gold_->RemoveFromParent();
  }
  gold_ = engine::DigitLabel::Create(std::to_string(gold), kGoldDigits, 17, 25, '0');
  if (gold_) {
    // Anchored at its left edge, the number grows to the right as digits are added and its start
    // stays put.
    gold_->SetAnchorPoint({0, 0.5f});
    gold_->SetPosition(kGoldAt);
    AddChild(gold_);
  }
}

engine::Vec2 PlayerPanel::getHeadPosition() const {
  return ConvertToWorldSpace(kHeadAt);
}

void PlayerPanel::onClicked() {
  RaiseEvent(kEventClickPanel, seat_);
}

}  // namespace Fish
