/*
 * Draws one player's panel and keeps its changing parts: head, name, gold, badge, leader crosses
 * and countdown. Either reset clears the panel and then fills it from a table player or a user.
 * The countdown is two things started together: a ring that an engine action empties, and a number
 * that Update redraws when the whole second changes. A touch that begins and ends on the head
 * raises an event with view_.
 */
#include "games/army_chess/view/player_node.h"

#include <cmath>

#include "engine/action/composite_actions.h"
#include "engine/action/ease.h"
#include "engine/action/interval_actions.h"
#include "engine/input/touch.h"
#include "games/army_chess/view/event_bus.h"
#include "games/army_chess/view/res.h"
#include "ui/asyn_user_head.h"
#include "util/short_name.h"
#include "util/string_format.h"

namespace Kardombel {

namespace {
constexpr engine::Vec2 kHeadFramePlace{87, 186};
constexpr std::array<engine::Vec2, 3> kLeaderPlaces{{{40, 112}, {88, 112}, {136, 112}}};
constexpr engine::Vec2 kGoldBackPlace{85, 70};
constexpr engine::Vec2 kGoldIconPlace{35, 68};
constexpr engine::Vec2 kNameBackPlace{96, 22};
constexpr engine::Vec2 kNamePlace{96, 22};
constexpr engine::Vec2 kGoldPlace{100, 70};
constexpr engine::Vec2 kVipPlace{13, 81};
constexpr float kHeadSide = 160;
constexpr float kDigitOffset = 16;
constexpr engine::Color3B kVipRed{255, 0, 0};
constexpr engine::Color3B kWarnRed{255, 40, 30};

engine::Ref<engine::Sprite> Place(engine::Node* parent, const char* picture, engine::Vec2 at, int z = 0) {
  auto sprite = engine::Sprite::Create(KDB_resPath(picture));
  if (sprite) {
    sprite->SetPosition(at);
    parent->AddChild(sprite, z);
  }
  return sprite;
}
}  // namespace

engine::Ref<PlayerNode> PlayerNode::create() {
  auto node = engine::MakeRef<PlayerNode>();
  if (!node->init()) {
    return nullptr;
  }
  return node;
}

PlayerNode::PlayerNode() {
  SetContentSize(kSize);
  // The panel's position is the middle of its lower edge; code that places it must reckon with
  // that.
  SetAnchorPoint({0.5f, 0});
}

bool PlayerNode::init() {
  headFrame_ = Place(this, "player/head_frame.png", kHeadFramePlace);
  // The one picture the panel can't do without: head, badge, ring and number are all children of
  // the frame, and later methods use it without a test.
  if (!headFrame_) {
    return false;
  }
  static constexpr std::array<char, 3> kArms{'a', 'b', 'c'};
  for (std::size_t i = 0; i < kArms.size(); ++i) {
    const std::string picture = Tavik::string_format2_t("player/leader_%c.png", kArms[i]);
    leaders_[i] = Place(this, picture.c_str(), kLeaderPlaces[i]);
  }
  Place(this, "player/gold_bg.png", kGoldBackPlace);
  Place(this, "player/gold_icon.png", kGoldIconPlace, 1);
  Place(this, "player/name_bg.png", kNameBackPlace);
  return true;
}

// Up to 9999, and for negative sums, the number stands as it is. Above that digits are grouped by
// ten thousand, so 123456 gives "12,3456" and 20005 gives "2,0005". From a million on the
// remainder is dropped: 1234567 gives "123万".
std::string PlayerNode::GoldText(int gold) {
  if (gold <= 9999) {
    return Tavik::string_format2_t("%d", gold);
  }
  if (gold > 999999) {
    return Tavik::string_format2_t("%d万", gold / 10000);
  }
  return Tavik::string_format2_t("%d,%04d", gold / 10000, gold % 10000);
}

// Takes off what belongs to a player and leaves the frame, the leader icons and view_ as they are.
// The references are set to null because later calls test them to see what is on the panel.
void PlayerNode::clear() {
  if (head_) {
    head_->RemoveFromParent();
    head_ = nullptr;
  }
  if (name_) {
    name_->RemoveFromParent();
    name_ = nullptr;
  }
  if (gold_) {
    gold_->RemoveFromParent();
    gold_ = nullptr;
  }
  for (auto& cross : crosses_) {
    if (cross) {
      cross->RemoveFromParent();
      cross = nullptr;
    }
  }
  setVip(false);
  hideCountdown();
}

void PlayerNode::reset(ITablePlayer* player) {
  // Runs before the null test, so a null player empties the panel.
  clear();
  if (player == nullptr) {
    return;
  }
  view_ = player->GetViewId();
  setHead(player->GetHead(), player->GetLocalHead());
  setName(player->GetNickName(), player->IsVip());
  setGold(player->GetGold());
  setVip(player->IsVip());
}

void PlayerNode::reset(IUser* user) {
  clear();
  if (user == nullptr) {
    return;
  }
  view_ = 0;
  setHead(user->getFaceAddr(), user->getFaceLocalAddr());
  setName(user->getName(), user->IsVip());
  setGold(user->getGold());
  setVip(user->IsVip());
}

void PlayerNode::setHead(const std::string& address, const std::string& local) {
  auto head = ui::CAsynUserHead::create(address, local.empty() ? nullptr : local.c_str());
  if (!head) {
    return;
  }
  const engine::Size frame = headFrame_->ContentSize();
  // The head is taken to be 160 square; a frame 120 wide gives a scale of 0.75.
  head->SetScale(frame.width / kHeadSide, frame.height / kHeadSide);
  head->SetPosition(frame.width / 2, frame.height / 2);
  // The frame's children are stacked by z order: head -1, badge 1, ring 2, number 3.
  headFrame_->AddChild(head, -1);
  head_ = head;
}

void PlayerNode::setName(const std::string& name, bool vip) {
  if (name_) {
    name_->RemoveFromParent();
  }
  name_ = engine::Label::Create(NameToShortName(name.c_str()), "arial", 26);
  if (!name_) {
    return;
  }
  name_->SetColor(vip ? kVipRed : engine::kWhite);
  name_->SetPosition(kNamePlace);
  AddChild(name_, 1);
}

void PlayerNode::setGold(int gold) {
  if (gold_) {
    gold_->RemoveFromParent();
  }
  gold_ = engine::Label::Create(GoldText(gold), "arial", 22);
  if (!gold_) {
    return;
  }
  gold_->SetColor(engine::kWhite);
  gold_->SetPosition(kGoldPlace);
  AddChild(gold_, 1);
}

void PlayerNode::setVip(bool on) {
  if (!on) {
    if (vip_) {
      vip_->RemoveFromParent();
      vip_ = nullptr;
    }
    return;
  }
  // A badge already shown is kept, so switching it on twice doesn't add a second one.
  if (!vip_) {
    vip_ = engine::Sprite::Create("common/head_vip.png");
    if (vip_) {
      vip_->SetPosition(kVipPlace);
      headFrame_->AddChild(vip_, 1);
    }
  }
}

void PlayerNode::showCountdown(int seconds) {
  // Ends a count still running, so that calling this again simply starts over.
  hideCountdown();
  length_ = std::max(0, seconds);
  left_ = static_cast<float>(length_);
  counting_ = true;
  ScheduleUpdate();
  updateCountdownNumber(length_);
  // The ring is made once and reused, as hideCountdown only empties it.
  if (!ring_) {
    auto picture = engine::Sprite::Create(KDB_resPath("player/cd_frame.png"));
    if (picture) {
      ring_ = engine::ProgressTimer::Create(picture);
      ring_->SetType(engine::ProgressTimer::Type::kRadial);
      ring_->SetReverseDirection(true);
      const engine::Size frame = headFrame_->ContentSize();
      ring_->SetPosition(frame.width / 2, frame.height / 2);
      headFrame_->AddChild(ring_, 2);
    }
  }
  if (ring_) {
    ring_->StopAllActions();
    ring_->SetPercentage(100);
    // The ring runs by this action and the number by left_; both take length_ seconds.
    ring_->RunAction(engine::ProgressFromTo::Create(static_cast<float>(length_), 100, 0));
  }
}

void PlayerNode::hideCountdown() {
  counting_ = false;
  UnscheduleUpdate();
  if (number_) {
    number_->RemoveFromParent();
    number_ = nullptr;
  }
  // No count shows -1, so it marks that there is no number on the panel.
  shown_ = -1;
  if (ring_) {
    ring_->StopAllActions();
    ring_->SetPercentage(0);
  }
}

void PlayerNode::Update(float dt) {
  if (!counting_) {
    return;
  }
  left_ = std::max(0.0f, left_ - dt);
  // Rounding up keeps a second on show until it is used up: 9.7 left shows 10, 9.0 shows 9, and 0
  // comes only at the very end. The 0 then stays until hideCountdown.
  const int whole = static_cast<int>(std::ceil(left_));
  // Update runs far more often than the number changes, and each redraw builds new sprites and may
  // play a sound.
  if (whole != shown_) {
    updateCountdownNumber(whole);
  }
}

void PlayerNode::updateCountdownNumber(int value) {
  shown_ = value;
  if (number_) {
    number_->RemoveFromParent();
  }
  // The digits hang on one node at the frame's middle, so the scaling below makes them grow
  // together about that point.
  number_ = engine::Node::Create();
  const engine::Size frame = headFrame_->ContentSize();
  number_->SetPosition(frame.width / 2, frame.height / 2);
  headFrame_->AddChild(number_, 3);
  const bool warn = value <= kWarnSeconds;
  const auto digit = [&](int d, float x) {
    if (auto sprite = engine::Sprite::Create(KDB_resPathFormat("player/cd_%d.png", d))) {
      sprite->SetPosition(x, 0);
      if (warn) {
        sprite->SetColor(kWarnRed);
      }
      number_->AddChild(sprite);
    }
  };
  const int shownValue = std::max(0, value);
  // 37 puts the 3 at -16 and the 7 at 16. Only two digits are drawn, so 125 shows as 25.
  if (shownValue >= 10) {
    digit((shownValue / 10) % 10, -kDigitOffset);
    digit(shownValue % 10, kDigitOffset);
  } else {
    digit(shownValue, 0);
  }
  // Each redraw in the last seconds starts the bounce and the sound again, so both come once a
  // second.
  if (warn) {
    number_->SetScale(0.5f);
    number_->RunAction(engine::Ease::ElasticOut(engine::ScaleTo::Create(0.7f, 1.0f)));
    sound_play("timer.mp3");
  }
}

engine::Vec2 PlayerNode::getHeadPosition() const {
  return ConvertToWorldSpace(headFrame_->Position());
}

engine::Vec2 PlayerNode::getLeaderIconPosition(int arm) const {
  if (!IsArm(arm)) {
    return ConvertToWorldSpace(kLeaderPlaces[0]);
  }
  // Arms count from 1 and the places from 0; IsArm above keeps the index in range.
  return ConvertToWorldSpace(kLeaderPlaces[arm - 1]);
}

void PlayerNode::markDeadOfLeader(int arm) {
  if (!IsArm(arm)) {
    return;
  }
  auto& cross = crosses_[arm - 1];
  // A second mark for the same arm replaces the cross, so one call to clear is enough to take it
  // off.
  if (cross) {
    cross->RemoveFromParent();
  }
  cross = Place(this, "player/cross.png", kLeaderPlaces[arm - 1], 2);
}

bool PlayerNode::isLeaderDead(int arm) const {
  return IsArm(arm) && crosses_[arm - 1] != nullptr;
}

void PlayerNode::OnEnter() {
  Node::OnEnter();
  SetSwallowsTouches(true);
  SetTouchPriority(0);
  SetTouchEnabled(true);
}

void PlayerNode::OnExit() {
  SetTouchEnabled(false);
  Node::OnExit();
}

bool PlayerNode::insideHead(const engine::Touch& touch) const {
  const engine::Vec2 p = ConvertTouchToNodeSpace(touch);
  // The frame is a child of this node, so its box and the converted point are in the same
  // coordinates.
  return headFrame_->BoundingBox().ContainsPoint(p);
}

bool PlayerNode::touchBegan(const engine::Touch& touch) {
  return IsVisibleOnScreen() && insideHead(touch);
}

void PlayerNode::touchEnded(const engine::Touch& touch) {
  // Sliding off the head before letting go cancels the click.
  if (insideHead(touch)) {
    Bus().DispatchEvent(kEventHeadClicked, view_, 0);
  }
}

}  // namespace Kardombel
