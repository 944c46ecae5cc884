/*
 * Makes one sprite for each chip that ChipStack picks, in its order: 1700 gives pictures 2, 1 and
 * 6.
 */
#include "games/holdem/view/chips.h"

#include <string>

#include "games/holdem/rules/chip_stack.h"

namespace Holdem {

engine::Ref<engine::Sprite> CreateChip(engine::Node* owner, int picture) {
  auto chip = engine::Sprite::Create("game/holdem/chip/chip" + std::to_string(picture) + ".png");
  // Without an owner the chip is still returned, only without a parent.
  if (chip && owner) {
    owner->AddChild(chip.get());
  }
  return chip;
}

void CreateChips(engine::Node* owner, std::vector<engine::Ref<engine::Sprite>>& list, int amount) {
  for (const Chip& chip : ChipStack(amount)) {
    if (auto sprite = CreateChip(owner, chip.picture)) {
      list.push_back(std::move(sprite));
    }
  }
}

}  // namespace Holdem
