// The top bar of the Dou Di Zhu table: the three bottom cards with their type badge, the base score and the multiple.
#pragma once

#include <array>
#include <functional>

#include "engine/scene/layer.h"
#include "engine/widget/label.h"
#include "games/doudizhu/rules/card.h"
#include "games/doudizhu/view/lord_card.h"

namespace DDZ {

// What the bar could report to its handler; it shows no buttons, so it never reports one.
struct CLordTopEvent {
  enum Type : int {
    kBack = 0,
    kSettings = 1,
  };
  int type = kBack;
};

// The bottom-card type, 1 to 7, shown as a badge; any other value shows none.
using DeepCardType = int;

class CLordTop : public engine::Layer {
 public:
  using EventHandler = std::function<void(const CLordTopEvent&)>;
  static constexpr int kBottomCards = 3;

  static engine::Ref<CLordTop> create();
  virtual bool init();

  // Three card backs, no badge, base score 0 and multiple 1.
  virtual void reset();
  virtual void SetBaseScore(int score);
  virtual void SetMultiple(int multiple);
  // Shows the bottom cards (a card missing from the list is face-down) and the badge of the type.
  virtual void SetDeepCard(const Cards& cards, DeepCardType type);
  void SetEvent(EventHandler handler) { handler_ = std::move(handler); }

  // The card sprites shown, null where a card could not be drawn, and the badge (null when none).
  CLordCard* bottomCard(int i) const { return cards_[i].get(); }
  engine::Sprite* badge() const { return badge_.get(); }
  engine::Label* baseScoreLabel() const { return baseScore_.get(); }
  engine::Label* multipleLabel() const { return multiple_.get(); }

 private:
  std::array<engine::Ref<CLordCard>, kBottomCards> cards_;
  engine::Ref<engine::Sprite> badge_;
  engine::Ref<engine::Label> baseScore_;
  engine::Ref<engine::Label> multiple_;
  EventHandler handler_;
};

}  // namespace DDZ
