// The sprite of one card on the Dou Di Zhu table: face up from its card byte, or the game's own back for byte 0.
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/layer.h"
#include "engine/widget/sprite.h"

namespace DDZ {

class CLordCard : public engine::Sprite {
 public:
  // Null when the card's picture cannot be loaded; callers skip such a card. The flag has no effect.
  static engine::Ref<CLordCard> CreateCard(std::uint8_t card, bool flag = false);
  // The picture of a card byte: the back for 0, else "poker/PokerCard_" + suit + two-digit face + ".png".
  static std::string GetResId(std::uint8_t card);

  std::uint8_t card() const { return card_; }
  int sortKey() const { return sortKey_; }
  void setSortKey(int key) { sortKey_ = key; }
  bool isSelected() const { return selected_; }

  // The card's own rectangle, from its lower-left corner.
  engine::Rect rect() const;
  // Whether a world point lies on the card.
  bool IsTouchInside(engine::Vec2 world) const;
  // How far a selected card stands above the others.
  float GetSelectYPos() const;
  // Lifts or lowers the card by the selection distance; nothing when the state is unchanged.
  void SetIsSelect(bool selected, bool flag = false);
  // The dark veil over a card being slid across.
  void showShadow();
  void hideShadow();
  bool isShadowShown() const;

 private:
  std::uint8_t card_ = 0;
  int sortKey_ = 0;
  bool selected_ = false;
  engine::Ref<engine::ColorLayer> shadow_;
};

}  // namespace DDZ
