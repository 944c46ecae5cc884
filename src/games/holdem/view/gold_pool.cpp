/*
 * Shows a pot as a plaque with a text and a small pile of chips, all children of one node. init
 * loads the plaque and makes the label, then leaves the rest to setGold, which can be called again
 * whenever the amount changes.
 */
#include "games/holdem/view/gold_pool.h"

#include <algorithm>
#include <array>

#include "games/common/gold_text.h"
#include "games/holdem/view/chips.h"

namespace Holdem {

namespace {

constexpr float kLargeFont = 26;
constexpr float kSmallFont = 20;
constexpr engine::Vec2 kLargeChip{30, 18};
constexpr engine::Vec2 kSmallChip{25, 15};
constexpr float kChipRise = 3;

// The main pot above the middle, side pots in two rows of four below it.
constexpr std::array<engine::Vec2, 9> kPotOffsets{{
    {0, 110},
    {-201, 71},
    {-67, 71},
    {67, 71},
    {201, 71},
    {-201, -60},
    {-67, -60},
    {67, -60},
    {201, -60},
}};

}  // namespace

engine::Vec2 PotOffset(int index) {
  // Indexes outside the table take the nearest end: -1 gives the main pot's place, 12 the last
  // side pot's.
  return kPotOffsets[std::clamp(index, 0, static_cast<int>(kPotOffsets.size()) - 1)];
}

engine::Ref<CHoldemGoldPool> CHoldemGoldPool::create(int amount, bool small) {
  auto pool = engine::MakeRef<CHoldemGoldPool>();
  if (!pool->init(amount, small)) {
    return nullptr;
  }
  return pool;
}

bool CHoldemGoldPool::init(int amount, bool small) {
  small_ = small;
  auto plaque =
      engine::Sprite::Create(small ? "game/holdem/bk/table_chip_bk2.png" : "game/holdem/bk/table_chip_bk.png");
  if (!plaque) {
    return false;
  }
  // Placed by its anchor, like a sprite.
  SetIgnoreAnchorPointForPosition(false);
  plaque->SetAnchorPoint({0, 0});
  AddChild(plaque.get());
  const engine::Size size = plaque->ContentSize();
  SetContentSize(size);
  label_ = engine::Label::Create("", "arial", small ? kSmallFont : kLargeFont);
  label_->SetPosition({15 + size.width / 2, size.height / 2});
  AddChild(label_.get(), 2);
  // Comes last, as setGold needs small_ and the label.
  setGold(amount);
  return true;
}

void CHoldemGoldPool::setGold(int amount) {
  gold_ = amount;
  for (auto& chip : chips_) {
    // Clearing the list alone would leave the old chips on screen, since the pot still holds them
    // as children.
    chip->RemoveFromParent();
  }
  chips_.clear();
  label_->SetString(games::GetGoldText(amount));
  CreateChips(this, chips_, amount);
  const engine::Vec2 base = small_ ? kSmallChip : kLargeChip;
  for (std::size_t k = 0; k < chips_.size(); ++k) {
    // Each chip lies 3 higher than the one before: three chips on a large pot stand at y 18, 21
    // and 24.
    chips_[k]->SetPosition({base.x, base.y + kChipRise * static_cast<float>(k)});
  }
}

}  // namespace Holdem
