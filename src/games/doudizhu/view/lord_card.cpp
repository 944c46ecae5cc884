/*
 * Builds a card's sprite from its byte: the byte picks a picture name, the name a cached texture,
 * and the sprite takes its size from that texture. A dark layer lies hidden over the face until
 * asked for, and selecting a card shifts the sprite vertically.
 */
#include "games/doudizhu/view/lord_card.h"

#include <cstdio>

#include "engine/render/texture_cache.h"
#include "engine/system/log.h"
#include "games/doudizhu/rules/card.h"

namespace DDZ {

namespace {

constexpr const char* kCardBack = "game/Lord/background.png";
constexpr engine::Color4B kShadowColour{0, 0, 0, 100};

// The number printed on the face: three to king are 03 to 13, the ace 01, the two 02, a joker 14.
int FaceNumber(int value) {
  // For example, value 1 gives 3 and value 11 gives 13, the king.
  if (value >= 1 && value <= 11) {
    return value + 2;
  }
  if (value == kValueAce) {
    return 1;
  }
  if (value == kValueTwo) {
    return 2;
  }
  return value;
}

}  // namespace

std::string CLordCard::GetResId(std::uint8_t card) {
  if (card == kFaceDown) {
    return kCardBack;
  }
  char name[48];
  // The suit comes first, then the face in two digits: suit 2 with value 1 gives
  // poker/PokerCard_203.png.
  std::snprintf(name, sizeof name, "poker/PokerCard_%d%02d.png", CardSuit(card), FaceNumber(CardValue(card)));
  return name;
}

engine::Ref<CLordCard> CLordCard::CreateCard(std::uint8_t card, bool) {
  const std::string picture = GetResId(card);
  engine::Texture* texture = engine::TextureCache::instance().Add(picture);
  // Without a texture there is no sprite, so callers must expect null.
  if (texture == nullptr) {
    return nullptr;
  }
  auto sprite = engine::MakeRef<CLordCard>();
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

engine::Rect CLordCard::rect() const {
  return {0, 0, ContentSize().width, ContentSize().height};
}

bool CLordCard::IsTouchInside(engine::Vec2 world) const {
  return rect().ContainsPoint(ConvertToNodeSpace(world));
}

// The lift follows the card's scale: 22.5 at scale 1, 18 at 0.8.
float CLordCard::GetSelectYPos() const {
  return 150 * 0.15f * ScaleY();
}

void CLordCard::SetIsSelect(bool selected, bool) {
  // Position changes are relative, so a repeated call must not add the lift twice. The card
  // returns to its old height only if its scale is the same when raised and lowered.
  if (selected == selected_) {
    return;
  }
  const float lift = GetSelectYPos();
  engine::Log("Poker Move dis = %f", lift);
  selected_ = selected;
  SetPositionY(PositionY() + (selected ? lift : -lift));
}

void CLordCard::showShadow() {
  shadow_->SetVisible(true);
}

void CLordCard::hideShadow() {
  shadow_->SetVisible(false);
}

bool CLordCard::isShadowShown() const {
  return shadow_->IsVisible();
}

}  // namespace DDZ
