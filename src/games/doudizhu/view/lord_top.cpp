/*
 * Draws the bottom cards, their badge and two labels at offsets from the window's top centre.
 * SetDeepCard builds cards and badge afresh on each call, and init and reset give it an empty list
 * to show card backs. The labels are made once in init and afterwards only get new text, so init
 * must run before reset, SetBaseScore or SetMultiple.
 */
#include "games/doudizhu/view/lord_top.h"

#include <string>

#include "games/doudizhu/view/screen.h"
#include "games/doudizhu/view/texts.h"

namespace DDZ {

namespace {

constexpr engine::Color3B kLabelColour{255, 240, 190};
constexpr float kLabelFontSize = 18;
constexpr float kCardScale = 0.38f;
constexpr int kFirstBadge = 1;
constexpr int kLastBadge = 7;

// The badge pictures, named once for the life of the process.
const std::array<std::string, kLastBadge + 1>& BadgeNames() {
  // Slot 0 stays empty so that a badge type indexes its own name directly.
  static const std::array<std::string, kLastBadge + 1> names = [] {
    std::array<std::string, kLastBadge + 1> built;
    for (int type = kFirstBadge; type <= kLastBadge; ++type) {
      built[type] = "game/Lord/top/lord_deepcard_" + std::to_string(type) + ".png";
    }
    return built;
  }();
  return names;
}

engine::Ref<engine::Label> TopLabel(const char* text, engine::Vec2 position) {
  const float s = S();
  auto label = engine::Label::Create(text, "arial", kLabelFontSize * s);
  label->SetColor(kLabelColour);
  label->SetAnchorPoint({0, 0.5f});
  label->SetScale(s);
  label->SetPosition(position);
  return label;
}

}  // namespace

engine::Ref<CLordTop> CLordTop::create() {
  auto top = engine::MakeRef<CLordTop>();
  if (!top->init()) {
    return nullptr;
  }
  return top;
}

bool CLordTop::init() {
  SetDeepCard({}, 0);
  const float s = S();
  const engine::Size w = Win();
  baseScore_ = TopLabel("0", {w.width / 2 - 138 * s, w.height - 48 * s});
  AddChild(baseScore_);
  multiple_ = TopLabel(MultipleText(0).c_str(), {w.width / 2 + 95 * s, w.height - 48 * s});
  AddChild(multiple_);
  return true;
}

void CLordTop::reset() {
  SetDeepCard({}, 0);
  SetBaseScore(0);
  SetMultiple(1);
}

void CLordTop::SetBaseScore(int score) {
  baseScore_->SetString(std::to_string(score));
}

void CLordTop::SetMultiple(int multiple) {
  multiple_->SetString(MultipleText(multiple));
}

void CLordTop::SetDeepCard(const Cards& cards, DeepCardType type) {
  // The old sprites must leave the layer as well: clearing the references alone would keep them as
  // children under the new ones.
  for (auto& card : cards_) {
    if (card) {
      card->RemoveFromParent();
    }
    card = nullptr;
  }
  if (badge_) {
    badge_->RemoveFromParent();
    badge_ = nullptr;
  }
  const float s = S();
  const engine::Size w = Win();
  for (int i = 0; i < kBottomCards; ++i) {
    // A short list is filled up with card backs, and entries past the third are ignored.
    const std::uint8_t byte = i < static_cast<int>(cards.size()) ? cards[i] : kFaceDown;
    cards_[i] = CLordCard::CreateCard(byte);
    if (!cards_[i]) {
      continue;
    }
    cards_[i]->SetScale(kCardScale * s);
    // The three centres fall 50 scaled points left of the middle, on it and 50 right.
    cards_[i]->SetPosition(w.width / 2 - 50 * s + 50 * s * i, w.height - 32 * s);
    AddChild(cards_[i]);
  }
  // The range check also guards the array lookup below; type 0, which init and reset pass, shows
  // no badge.
  if (type >= kFirstBadge && type <= kLastBadge) {
    badge_ = engine::Sprite::Create(BadgeNames()[type]);
    if (badge_) {
      badge_->SetScale(s);
      badge_->SetPosition(w.width / 2, w.height - 45);
      AddChild(badge_);
    }
  }
}

}  // namespace DDZ
