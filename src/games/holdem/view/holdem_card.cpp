/*
 * Draws a card as one face sprite inside a layer, so that moving and fading act on the layer while
 * turning over swaps the sprite within it. Move and ShowCard only queue actions and return; their
 * done callbacks run at the end of those sequences.
 */
#include "games/holdem/view/holdem_card.h"

#include <cstdio>
#include <utility>

#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"

namespace Holdem {

engine::Ref<CHoldemCard> CHoldemCard::CreateCard(Card card, bool) {
  auto sprite = engine::MakeRef<CHoldemCard>();
  if (!sprite->init(card)) {
    return nullptr;
  }
  return sprite;
}

std::string CHoldemCard::GetResId(Card card) {
  if (card == 0) {
    return "poker/PokerCard_0.png";
  }
  // Card 143, an ace of suit 3, becomes poker/PokerCard_201.png, and card 102 becomes
  // poker/PokerCard_110.png.
  const int suit = Suit(card) - 1;
  const int rank = Rank(card) == kAce ? 1 : Rank(card);
  char name[48];
  std::snprintf(name, sizeof name, "%s%d%02d.png", "poker/PokerCard_", suit, rank);
  return name;
}

bool CHoldemCard::init(Card card) {
  card_ = card;
  face_ = engine::Sprite::Create(GetResId(card));
  if (!face_) {
    return false;
  }
  const engine::Size size = face_->ContentSize();
  SetContentSize(size);
  // Placed by its anchor, like a sprite.
  SetIgnoreAnchorPointForPosition(false);
  SetAnchorPoint({0.5f, 0.5f});
  face_->SetPosition({size.width / 2, size.height / 2});
  AddChild(face_.get());
  // Move fades the layer, and the face sprite has to fade with it.
  SetCascadeOpacityEnabled(true);
  return true;
}

void CHoldemCard::Move(engine::Vec2 point, float scale, float rotation, std::uint8_t opacity, float duration,
                       float delay, Done done) {
  auto raise = engine::Call::Create([this] {
    // Leaving the parent may drop the last reference to the card, so one is held until it is added
    // again.
    engine::Ref<CHoldemCard> keep(this);
    // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): the kept node is this one, never null.
    if (engine::Node* parent = Parent()) {
      // Adding it again at the same order puts it after its siblings of that order. The order is
      // read before the card leaves.
      const int z = LocalZOrder();
      RemoveFromParent(false);
      parent->AddChild(this, z);
    }
  });
  auto together = engine::Parallel::Create({
      engine::MoveTo::Create(duration, point),
      engine::ScaleTo::Create(duration, scale),
      engine::RotateTo::Create(duration, rotation),
      engine::FadeTo::Create(duration, opacity),
  });
  auto finished = engine::Call::Create([done = std::move(done)] {
    if (done) {
      done();
    }
  });
  RunAction(engine::Sequence::Create({engine::Delay::Create(delay), raise, together, finished}));
}

void CHoldemCard::ShowCard(Card card, Done done) {
  auto next = engine::Sprite::Create(GetResId(card));
  // The old face and card_ stay as they are, but done still runs, at once, so a caller waiting for
  // it goes on.
  if (!next) {
    if (done) {
      done();
    }
    return;
  }
  card_ = card;
  auto old = face_;
  // card() and face() report the new card from here on, before the turn shows it.
  face_ = next;
  next->SetPosition(old->Position());
  next->SetVisible(false);
  AddChild(next.get());
  // The old face turns edge-on from 0 to 0.3 seconds and is removed; the new one, hidden until
  // then, turns in from 0.3 to 0.6, when done runs.
  old->RunAction(engine::Sequence::Create(
      {engine::OrbitTurn::Create(kTurnSeconds, 0, -90), engine::Hide::Create(), engine::RemoveNode::Create()}));
  next->RunAction(engine::Sequence::Create(
      {engine::Delay::Create(kTurnSeconds), engine::Show::Create(), engine::OrbitTurn::Create(kTurnSeconds, 90, -90)}));
  RunAction(
      engine::Sequence::Create({engine::Delay::Create(2 * kTurnSeconds), engine::Call::Create([done = std::move(done)] {
                                  if (done) {
                                    done();
                                  }
                                })}));
}

}  // namespace Holdem
