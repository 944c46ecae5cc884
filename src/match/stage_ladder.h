// The stage ladder of the knockout-match start and tip screens: up to five stage sizes in a row, one highlighted.
#pragma once

#include <vector>

#include "engine/scene/ref.h"
#include "engine/widget/sprite.h"

namespace match {

struct LadderWindow {
  int first = 0;  // index of the first stage shown
  int count = 0;  // stages shown
};

inline constexpr int kLadderEntries = 5;
inline constexpr float kLadderNodeWidth = 65;
inline constexpr float kLadderLinkWidth = 67;
inline constexpr float kLadderY = 200;

// The stages shown for n stages around the focus index c (from 0): the window keeps c in its third place where it
// can, and never runs past either end.
LadderWindow StageLadderWindow(int n, int focus);

// The ladder, centred on its anchor; the focus entry is highlighted when it is shown.
engine::Ref<engine::Sprite> CreateStageLadder(const std::vector<int>& stages, int focus);

}  // namespace match
