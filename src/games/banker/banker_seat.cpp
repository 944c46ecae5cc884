/*
 * Runs one seat at a banker table: the player's head and badges, the ready sign, the banker marks,
 * the dealt cards and clicks on the head. Showing a player first clears the previous one, then
 * draws the parts and keeps them for later updates. Cards are children of the table's layers, not
 * of the seat, so the layers must be set before dealing; the hand list records the cards in order,
 * and its size decides where the next one goes. Pictures, scales and timings come from the seat's
 * style.
 */
#include "games/banker/banker_seat.h"

#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/input/touch.h"
#include "engine/layout/armature.h"
#include "games/common/screen.h"
#include "table/table_environment.h"
#include "util/short_name.h"

namespace games {

namespace {

constexpr engine::Color3B kVipNameColour{255, 0, 0};
constexpr float kNameFontSize = 20;
constexpr float kRemoveAnimationAfter = 0.01f;

}  // namespace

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

// The hand's size is the index of the next card, so ask before adding the card. With 4 cards, a
// step of 30 and s at 0.5, the result is 60 to the right of the first place.
engine::Vec2 CBankerSeat::NextInRow(const TablePlace& first, float step) const {
  const float s = S();
  const engine::Vec2 at = first.At(Win(), s, SW());
  return {at.x + step * s * static_cast<float>(hand_.size()), at.y};
}

void CBankerSeat::RemoveHand() {
  for (const auto& card : hand_) {
    if (card) {
      card->RemoveFromParent();
    }
  }
  hand_.clear();
}

// Clears the round but keeps the player and the head on show.
void CBankerSeat::Reset() {
  SetBanker(false);
  Drop(selectMark_);
  RemoveHand();
}

void CBankerSeat::SetBanker(bool banker) {
  banker_ = banker;
  ShowBankerBadge(banker, style_.bankerBadge, MarkPlace());
}

void CBankerSeat::ShowSelectBanker(bool show, bool animate) {
  ShowSelectMark(show, style_.selectMark, MarkPlace());
  if (animate) {
    PlaySelectBankerAnimation(MarkPlace(), style_.selectionNamesBanker);
  }
}

// Removes what belongs to the player. The cards in hand_ and the banker_ flag stay as they are;
// Reset clears those.
void CBankerSeat::OnUserLeave() {
  player_ = nullptr;
  headTouched_ = false;
  Drop(headBk_);
  Drop(ready_);
  Drop(head_);
  Drop(vip_);
  Drop(gold_);
  Drop(name_);
  Drop(bankerBadge_);
  Drop(selectMark_);
}

namespace {

// A mark's sprite, scaled s at `place` plus its offset, on the seat or its parent; null without a picture or parent.
engine::Ref<engine::Sprite> AddMark(engine::Node& seat, const BankerMarkLook& look, engine::Vec2 place) {
  // A mark on the table is a child of the seat's parent, so it needs the seat to be in the scene
  // already. On null the member stays empty and the next call tries again.
  engine::Node* parent = look.onTable ? seat.Parent() : &seat;
  if (parent == nullptr) {
    return nullptr;
  }
  auto mark = engine::Sprite::Create(look.picture);
  if (mark) {
    const float s = S();
    mark->SetScale(s);
    mark->SetPosition(place.x + look.fromPlace.x * s, place.y + look.fromPlace.y * s);
    parent->AddChild(mark, look.z);
  }
  return mark;
}

}  // namespace

void CBankerSeat::ShowBankerBadge(bool banker, const BankerMarkLook& look, engine::Vec2 place) {
  if (!banker) {
    Drop(bankerBadge_);
    return;
  }
  // A badge already on show keeps its look and place; drop it first to apply others.
  if (!bankerBadge_) {
    bankerBadge_ = AddMark(*this, look, place);
  }
}

void CBankerSeat::ShowSelectMark(bool show, const BankerMarkLook& look, engine::Vec2 place) {
  // The mark is made even when `show` is false and is then hidden, so later calls only switch its
  // visibility.
  if (!selectMark_) {
    selectMark_ = AddMark(*this, look, place);
  }
  if (selectMark_) {
    selectMark_->SetVisible(show);
  }
}

void CBankerSeat::PlaySelectBankerAnimation(engine::Vec2 at, bool thenBanker) {
  auto animation = engine::Armature::Create("selbankerAnimation");
  animation->SetScale(S());
  animation->SetPosition(at);
  engine::WeakRef<CBankerSeat> self(this);
  animation->SetMovementListener(
      [self, thenBanker](engine::Armature* played, engine::MovementEvent event, const std::string&) {
        if (event != engine::MovementEvent::kComplete) {
          return;
        }
        played->Stop();
        // Removal runs as an action 0.01 s later, so the armature is not taken away inside its own
        // listener.
        played->RunAction(
            engine::Sequence::Create({engine::Delay::Create(kRemoveAnimationAfter), engine::RemoveNode::Create()}));
        CBankerSeat* seat = self.get();
        // The seat becomes banker only when the animation completes, and only if it still exists
        // by then.
        if (thenBanker && seat != nullptr) {
          seat->SetBanker(true);
        }
      });
  AddChild(animation);
  animation->Play("playAnimation", 0);
}

// The gold and the name keep their colours. Parts created after this call start untinted, so the
// tint has to be applied again.
void CBankerSeat::TintHead(engine::Color3B colour) {
  for (engine::Node* node : {static_cast<engine::Node*>(headBk_.get()), static_cast<engine::Node*>(head_.get()),
                             static_cast<engine::Node*>(vip_.get()), static_cast<engine::Node*>(bankerBadge_.get())}) {
    if (node != nullptr) {
      node->SetColor(colour);
    }
  }
}

// Each part is optional: one that cannot be created stays null in the result, and the others are
// still added. The caller gets the references and must remove the parts from the node itself.
DrawnHead DrawHead(engine::Node& node, ITablePlayer& player, const BankerHeadLook& look, engine::Vec2 plateAt,
                   engine::Vec2 headAt) {
  const float s = S();
  // Offsets are scaled but the head's place is not: a head at x 100 with an offset of 40 and s at
  // 0.5 gives 120.
  const auto from = [&](engine::Vec2 offset) { return engine::Vec2{headAt.x + offset.x * s, headAt.y + offset.y * s}; };
  DrawnHead drawn;
  drawn.plate = engine::Sprite::Create(look.plate);
  if (drawn.plate) {
    drawn.plate->SetScale(look.plateScale * s);
    drawn.plate->SetPosition(plateAt);
    node.AddChild(drawn.plate);
  }
  drawn.head = ui::CAsynUserHead::create(player.GetHead(),
                                         player.GetLocalHead().empty() ? nullptr : player.GetLocalHead().c_str());
  if (drawn.head) {
    drawn.head->SetScale(look.headScaleTimesS ? look.headScale * s : look.headScale);
    drawn.head->SetPosition(headAt);
    node.AddChild(drawn.head);
  }
  drawn.vip = engine::Sprite::Create(look.vipBadge);
  if (drawn.vip) {
    drawn.vip->SetScale(s);
    drawn.vip->SetPosition(from(look.vipFromHead));
    // The badge is built for every player and only hidden for those who are not VIP.
    drawn.vip->SetVisible(player.IsVip());
    node.AddChild(drawn.vip);
  }
  drawn.gold = ui::CGameHeadGold::create();
  if (drawn.gold) {
    // A window-sized layer centred on its origin: it scales about that point.
    drawn.gold->SetAnchorPoint({0, 0});
    drawn.gold->SetScale(look.goldScale * s);
    drawn.gold->SetAlign(look.goldAlign);
    drawn.gold->SetPosition(from(look.goldFromHead));
    drawn.gold->SetNum(player.GetGold(), true);
    node.AddChild(drawn.gold);
  }
  drawn.name = engine::Label::Create(NameToShortName(player.GetNickName().c_str()), "arial", kNameFontSize * s);
  if (drawn.name) {
    drawn.name->SetAnchorPoint(look.nameAnchor);
    drawn.name->SetColor(player.IsVip() ? kVipNameColour : look.nameColour);
    drawn.name->SetPosition(from(look.nameFromHead));
    node.AddChild(drawn.name);
  }
  return drawn;
}

void CBankerSeat::ShowHead(ITablePlayer* player, const BankerHeadLook& look, engine::Vec2 plateAt,
                           engine::Vec2 headAt) {
  // This also drops the ready sign and both banker marks, so even when the same player is shown
  // again the caller has to restore them.
  OnUserLeave();
  player_ = player;
  if (player_ == nullptr) {
    return;
  }
  DrawnHead drawn = DrawHead(*this, *player_, look, plateAt, headAt);
  headBk_ = std::move(drawn.plate);
  head_ = std::move(drawn.head);
  vip_ = std::move(drawn.vip);
  gold_ = std::move(drawn.gold);
  name_ = std::move(drawn.name);
}

void CBankerSeat::UpdateGold(int gold) {
  if (gold_) {
    gold_->SetNum(gold);
  }
}

void CBankerSeat::SetIsReady(bool ready) {
  if (!ready) {
    Drop(ready_);
    return;
  }
  // Repeated ready messages keep the one sign instead of stacking new ones.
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
  // `z` is both the drawing order and a sideways shift: the card with z 3 starts 3 to the right of
  // the middle, which fans out the pile.
  sprite->SetPosition(win.width / 2 + static_cast<float>(z), win.height / 2 + style_.dealRise * s);
  deal->AddChild(sprite, z);
  // The target is taken before the card joins the hand. It joins at once, not on landing, so the
  // next card dealt during the flight aims one place further.
  sprite->Move(GetInitNextHandCardPos(), GetHandCardScale() * s, delay, cards, style_.flySeconds, style_.flySpins);
  hand_.push_back(sprite);
  engine::WeakRef<CBankerSeat> self(this);
  // The sound waits on the seat for the same delay as the card, so it plays as the flight begins.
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
  // The count is capped by the size of `cards`, and a negative one adds nothing. A card that
  // cannot be made leaves no gap, since places follow the hand's size.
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
  // The plate, not the head picture, is the touch area. It is a child of the seat, so the point is
  // converted to the seat's space.
  return ScaledBox(*headBk_, S()).ContainsPoint(ConvertToNodeSpace(world));
}

bool CBankerSeat::touchBegan(const engine::Touch& touch) {
  // Only a touch on the head is claimed; others are refused, so swallowing does not block them.
  headTouched_ = HitTestHead(touch.Location());
  return headTouched_;
}

void CBankerSeat::touchEnded(const engine::Touch& touch) {
  // A click needs both press and release on the head. A player leaving in between clears the flag,
  // so the release does nothing.
  const bool inside = headTouched_ && HitTestHead(touch.Location());
  headTouched_ = false;
  if (inside && headClick_) {
    headClick_(view_);
  }
}

}  // namespace games
