// The sprite of one card of a shedding game: face up from its card byte, or the game's own back for byte 0. The Look
// names the game's picture folder, which holds the back.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/render/texture_cache.h"
#include "engine/scene/layer.h"
#include "engine/system/log.h"
#include "engine/widget/sprite.h"
#include "games/shedding/rules/card_byte.h"

namespace shedding {

// The number printed on the face: three to king are 03 to 13, the ace 01, the two 02, a joker 14.
constexpr int FaceNumber(int rank) {
  if (rank >= 1 && rank <= 11) {
    return rank + 2;
  }
  if (rank == 12) {
    return 1;
  }
  if (rank == 13) {
    return 2;
  }
  return rank;
}

template <class Look>
class CardSpriteT : public engine::Sprite {
 public:
  // Null when the card's picture cannot be loaded; callers skip such a card. The flag has no effect.
  static engine::Ref<CardSpriteT> CreateCard(std::uint8_t card, bool flag = false);
  // The picture of a card byte: the back for 0, else "poker/PokerCard_" + suit + two-digit face + ".png".
  static std::string GetResId(std::uint8_t card);

  std::uint8_t card() const { return card_; }
  int sortKey() const { return sortKey_; }
  void setSortKey(int key) { sortKey_ = key; }
  bool isSelected() const { return selected_; }

  // The card's own rectangle, from its lower-left corner.
  engine::Rect rect() const { return {0, 0, ContentSize().width, ContentSize().height}; }
  // Whether a world point lies on the card.
  bool IsTouchInside(engine::Vec2 world) const { return rect().ContainsPoint(ConvertToNodeSpace(world)); }
  // How far a selected card stands above the others: 15% of the card's height.
  float GetSelectYPos() const { return 150 * 0.15f * ScaleY(); }
  // Lifts or lowers the card by the selection distance; false, and nothing moves, when the state is unchanged.
  bool SetIsSelect(bool selected, bool flag = false);
  // The dark veil over a card being slid across.
  void showShadow() { shadow_->SetVisible(true); }
  void hideShadow() { shadow_->SetVisible(false); }
  bool isShadowShown() const { return shadow_->IsVisible(); }

 private:
  std::uint8_t card_ = 0;
  int sortKey_ = 0;
  bool selected_ = false;
  engine::Ref<engine::ColorLayer> shadow_;
};

template <class Look>
std::string CardSpriteT<Look>::GetResId(std::uint8_t card) {
  if (card == kFaceDown) {
    return std::string(Look::kFolder) + "background.png";
  }
  char name[48];
  std::snprintf(name, sizeof name, "poker/PokerCard_%d%02d.png", card & 0x0F, FaceNumber(CardRank(card)));
  return name;
}

template <class Look>
engine::Ref<CardSpriteT<Look>> CardSpriteT<Look>::CreateCard(std::uint8_t card, bool) {
  constexpr engine::Color4B kShadowColour{0, 0, 0, 100};
  const std::string picture = GetResId(card);
  engine::Texture* texture = engine::TextureCache::instance().Add(picture);
  if (texture == nullptr) {
    return nullptr;
  }
  auto sprite = engine::MakeRef<CardSpriteT>();
  sprite->SetTexture(texture, {0, 0, texture->ContentSize().width, texture->ContentSize().height}, picture);
  sprite->card_ = card;
  sprite->sortKey_ = card;
  sprite->shadow_ =
      engine::ColorLayer::Create(kShadowColour, sprite->ContentSize().width, sprite->ContentSize().height);
  sprite->shadow_->SetIgnoreAnchorPointForPosition(false);
  sprite->shadow_->SetAnchorPoint({0, 0});
  sprite->shadow_->SetPosition(0, 0);
  sprite->shadow_->SetVisible(false);
  sprite->AddChild(sprite->shadow_);
  return sprite;
}

template <class Look>
bool CardSpriteT<Look>::SetIsSelect(bool selected, bool) {
  if (selected == selected_) {
    return false;
  }
  const float lift = GetSelectYPos();
  engine::Log("Poker Move dis = %f", lift);
  selected_ = selected;
  SetPositionY(PositionY() + (selected ? lift : -lift));
  return true;
}

}  // namespace shedding
