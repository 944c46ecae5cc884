// Chip sprites for an amount, made in the layer that shows them (the table, a pot or a seat's parent).
#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/widget/sprite.h"

namespace Holdem {

// One chip of picture 1-6, added to owner; null when the picture is missing.
engine::Ref<engine::Sprite> CreateChip(engine::Node* owner, int picture);

// The chips of an amount's stack (rules/chip_stack.h), each added to owner, appended to list.
void CreateChips(engine::Node* owner, std::vector<engine::Ref<engine::Sprite>>& list, int amount);

}  // namespace Holdem
