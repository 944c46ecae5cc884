// A Hold'em playing card on the table: its face (or back), moving and turning face up.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/layer.h"
#include "engine/widget/sprite.h"
#include "games/holdem/rules/card.h"

namespace Holdem {

class CHoldemCard : public engine::Layer {
 public:
  using Done = std::function<void()>;

  static constexpr float kTurnSeconds = 0.3f;

  // The face of the card byte (0: the back); null when the picture is missing.
  static engine::Ref<CHoldemCard> CreateCard(Card card, bool flag = false);
  // "poker/PokerCard_<suit index><rank>.png", suits 1-4 as 0-3 and the ace drawn as 1; 0 gives the back.
  static std::string GetResId(Card card);

  bool init(Card card);
  Card card() const { return card_; }
  engine::Sprite* face() const { return face_.get(); }

  // After delay the card comes on top of its parent, then moves, scales, turns and fades to the targets together.
  void Move(engine::Vec2 point, float scale, float rotation, std::uint8_t opacity, float duration, float delay,
            Done done = {});
  // The face turns edge-on and the new face turns in; done runs once it faces up.
  void ShowCard(Card card, Done done = {});

 private:
  Card card_ = 0;
  engine::Ref<engine::Sprite> face_;
};

}  // namespace Holdem
