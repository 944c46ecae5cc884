#include "games/banker/banker_seat.h"

#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/input/touch.h"
#include "games/common/screen.h"
#include "table/table_environment.h"

namespace games {

bool CBankerSeat::init() {
  SetTouchEnabled(true);
  SetSwallowsTouches(true);
  return true;
}

void CBankerSeat::SetLayers(engine::Node* dealLayer, engine::Node* cardLayer) {
  dealLayer_ = dealLayer;
  cardLayer_ = cardLayer;
}

int CBankerSeat::GetUserId() const {
  return player_ == nullptr ? 0 : player_->GetUserId();
}

int CBankerSeat::GetChairId() const {
  return player_ == nullptr ? -1 : player_->GetChairId();
}

bool CBankerSeat::IsMale() const {
  return player_ != nullptr && player_->IsMale();
}

bool CBankerSeat::IsVip() const {
  return player_ != nullptr && player_->IsVip();
}

engine::Ref<CBankerCard> CBankerSeat::NewCard(std::uint8_t card) const {
  return CBankerCard::CreateCard(card, false);
}

void CBankerSeat::RemoveHand() {
  for (const auto& card : hand_) {
    if (card) {
      card->RemoveFromParent();
    }
  }
  hand_.clear();
}

void CBankerSeat::Reset() {
  SetBanker(false);
  RemoveHand();
}

void CBankerSeat::OnUserLeave() {
  player_ = nullptr;
  headTouched_ = false;
  Drop(headBk_);
  Drop(ready_);
}

void CBankerSeat::SetIsReady(bool ready) {
  if (!ready) {
    Drop(ready_);
    return;
  }
  if (ready_) {
    return;
  }
  ready_ = engine::Sprite::Create(style_.readyPicture);
  if (ready_) {
    ready_->SetScale(style_.readyScale * S());
    ready_->SetPosition(GetReadyPos());
    AddChild(ready_);
  }
}

void CBankerSeat::SendHandCard(std::uint8_t card, float delay, int z) {
  engine::Node* deal = dealLayer_.get();
  engine::Node* cards = cardLayer_.get();
  if (deal == nullptr || cards == nullptr) {
    return;
  }
  auto sprite = NewCard(card);
  if (!sprite) {
    return;
  }
  const float s = S();
  const engine::Size win = Win();
  sprite->SetScale(style_.dealScale * s);
  sprite->SetPosition(win.width / 2 + static_cast<float>(z), win.height / 2 + style_.dealRise * s);
  deal->AddChild(sprite, z);
  sprite->Move(GetInitNextHandCardPos(), GetHandCardScale() * s, delay, cards);
  hand_.push_back(sprite);
  engine::WeakRef<CBankerSeat> self(this);
  RunAction(engine::Sequence::Create({engine::Delay::Create(delay), engine::Call::Create([self] {
                                        if (CBankerSeat* seat = self.get()) {
                                          seat->PlaySendCardEffect();
                                        }
                                      })}));
}

void CBankerSeat::PlaySendCardEffect() {
  TableEnvironment().PlaySndEffect(style_.dealSound);
}

void CBankerSeat::SendHandCard(const Cards& cards, int count) {
  engine::Node* layer = cardLayer_.get();
  if (layer == nullptr) {
    return;
  }
  const float s = S();
  for (int i = 0; i < count && i < static_cast<int>(cards.size()); ++i) {
    auto sprite = NewCard(cards[static_cast<std::size_t>(i)]);
    if (!sprite) {
      continue;
    }
    sprite->SetScale(GetHandCardScale() * s);
    sprite->SetPosition(GetInitNextHandCardPos());
    layer->AddChild(sprite);
    hand_.push_back(sprite);
  }
}

bool CBankerSeat::HitTestHead(engine::Vec2 world) const {
  if (player_ == nullptr || !headBk_) {
    return false;
  }
  const engine::Size size = headBk_->ContentSize();
  const float s = S();
  const engine::Vec2 at = headBk_->Position();
  const engine::Vec2 anchor = headBk_->AnchorPoint();
  const engine::Rect box{at.x - size.width * s * anchor.x, at.y - size.height * s * anchor.y, size.width * s,
                         size.height * s};
  return box.ContainsPoint(ConvertToNodeSpace(world));
}

bool CBankerSeat::touchBegan(const engine::Touch& touch) {
  headTouched_ = HitTestHead(touch.Location());
  return headTouched_;
}

void CBankerSeat::touchEnded(const engine::Touch& touch) {
  const bool inside = headTouched_ && HitTestHead(touch.Location());
  headTouched_ = false;
  if (inside && headClick_) {
    headClick_(view_);
  }
}

}  // namespace games
