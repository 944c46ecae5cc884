/*
 * Keeps a card's byte, sort key and face together while the card is flipped, lifted or flown
 * across the table. A flip uses two sprites, the shown face and a hidden successor that takes its
 * place at the end. A flight first waits, then changes the card's parent, then moves, so its
 * target is a point in the new layer.
 */
#include "games/banker/banker_card.h"

#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/render/texture_cache.h"
#include "engine/system/log.h"
#include "games/common/poker_card.h"

namespace games {

namespace {

// The lift of a picked card at scale 1: 15 percent of a card's 150-point height.
constexpr float kLift = 150 * 0.15f;

engine::Ref<engine::Sprite> CentredPicture(std::uint8_t card, engine::Size in) {
  auto picture = engine::Sprite::Create(CBankerCard::GetResId(card));
  if (picture) {
    picture->SetPosition(in.width / 2, in.height / 2);
  }
  return picture;
}

}  // namespace

std::string CBankerCard::GetResId(std::uint8_t card) {
  return games::CardPicture(card);
}

engine::Ref<CBankerCard> CBankerCard::CreateCard(std::uint8_t card, bool flag) {
  auto sprite = engine::MakeRef<CBankerCard>();
  if (!sprite->Init(card, flag)) {
    return nullptr;
  }
  return sprite;
}

bool CBankerCard::Init(std::uint8_t card, bool flag) {
  card_ = card;
  sortKey_ = card;
  flag_ = flag;
  engine::Texture* texture = engine::TextureCache::instance().Add(GetResId(card));
  if (texture == nullptr) {
    return false;
  }
  SetContentSize(texture->ContentSize());
  // With the anchor honoured at the middle, a position means the card's centre, and scaling and
  // spinning turn about that point.
  SetIgnoreAnchorPointForPosition(false);
  SetAnchorPoint({0.5f, 0.5f});
  picture_ = CentredPicture(card, ContentSize());
  AddChild(picture_);
  return true;
}

void CBankerCard::ShowCard(std::uint8_t card) {
  // A key that followed the byte follows the face: a card dealt face down sorts by what it turns out to be.
  if (sortKey_ == card_) {
    sortKey_ = card;
  }
  card_ = card;
  // An earlier flip is still running: its new face is promoted at once and its closing call
  // stopped, so that call cannot swap sprites during the flip started below.
  if (next_) {
    next_->StopAllActions();
    if (picture_) {
      picture_->RemoveFromParent();
    }
    picture_ = next_;
    picture_->SetVisible(true);
    next_ = nullptr;
  }
  next_ = CentredPicture(card, ContentSize());
  if (!next_) {
    return;
  }
  next_->SetVisible(false);
  AddChild(next_);
  // The old face turns edge-on in the first 0.3 s and hides; the new one appears edge-on at 90
  // degrees then and turns flat by 0.6 s.
  if (picture_) {
    picture_->RunAction(
        engine::Sequence::Create({engine::OrbitTurn::Create(kFlipHalf, 0, -90), engine::Hide::Create()}));
  }
  // The action belongs to a child of the card, so a strong reference here would be a cycle that
  // keeps the card alive.
  engine::WeakRef<CBankerCard> self(this);
  next_->RunAction(
      engine::Sequence::Create({engine::Delay::Create(kFlipHalf), engine::Show::Create(),
                                engine::OrbitTurn::Create(kFlipHalf, 90, -90), engine::Call::Create([self] {
                                  CBankerCard* card = self.get();
                                  if (card == nullptr || !card->next_) {
                                    return;
                                  }
                                  if (card->picture_) {
                                    card->picture_->RemoveFromParent();
                                  }
                                  card->picture_ = card->next_;
                                  card->next_ = nullptr;
                                })}));
}

float CBankerCard::GetSelectYPos() const {
  return ScaleY() * kLift;
}

bool CBankerCard::SetIsSelect(bool select, bool) {
  if (select == selected_) {
    return false;
  }
  // The lift follows the current scale, 22.5 at scale 1 and 18 at 0.8, so the scale must be the
  // same when the card is lowered as when it was raised.
  const float lift = GetSelectYPos();
  engine::Log("Poker Move dis = %f", lift);
  selected_ = select;
  if (lifts_) {
    SetPositionY(PositionY() + (select ? lift : -lift));
  }
  return true;
}

// The position is not converted when the parent changes, so the old parent and `layer` need
// matching coordinates or the card jumps. If the layer is gone after the delay, the card flies in
// its old parent.
void CBankerCard::Move(engine::Vec2 point, float scale, float delay, engine::Node* layer, float seconds, bool spin) {
  layer_ = layer;
  engine::WeakRef<CBankerCard> self(this);
  RunAction(engine::Sequence::Create({
      engine::Delay::Create(delay),
      engine::Call::Create([self] {
        if (CBankerCard* card = self.get()) {
          card->ReaddCard();
        }
      }),
      engine::Parallel::Create({engine::MoveTo::Create(seconds, point),
                                spin ? engine::Ref<engine::TimedAction>(engine::RotateBy::Create(seconds, 360))
                                     : engine::Ref<engine::TimedAction>(engine::RotateTo::Create(seconds, 0)),
                                engine::ScaleTo::Create(seconds, scale)}),
  }));
}

void CBankerCard::ReaddCard() {
  engine::Node* layer = layer_.get();
  if (layer == nullptr || Parent() == layer) {
    return;
  }
  // The old parent may hold the last reference, so the card keeps itself alive until the new layer
  // has it.
  engine::Ref<CBankerCard> keep(this);
  // Leaving the old parent must not stop the flight that runs on the card.
  RemoveFromParent(false);
  layer->AddChild(this, 0);
}

engine::Rect CBankerCard::rect() const {
  return {0, 0, ContentSize().width, ContentSize().height};
}

bool CBankerCard::IsTouchInside(engine::Vec2 world) const {
  // The point is brought into the card's own space, where its scale and rotation are already
  // undone, so the plain content size is the right box.
  return rect().ContainsPoint(ConvertToNodeSpace(world));
}

}  // namespace games
