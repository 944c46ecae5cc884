/*
 * Draws the stages that StageLadderWindow picks, moving x on past each node and link. The final x
 * becomes the content width, so the middle anchor centres the whole row.
 */
#include "match/stage_ladder.h"

#include <algorithm>
#include <string>

#include "engine/widget/label.h"
#include "util/clamp_to_int.h"

namespace match {

namespace {

constexpr engine::Color3B kNumberColour{74, 24, 5};

void AddPicture(engine::Sprite& ladder, const char* file, float x, int z) {
  if (auto picture = engine::Sprite::Create(file)) {
    picture->SetAnchorPoint({0, 0.5f});
    picture->SetPosition(x, 0);
    ladder.AddChild(picture, z);
  }
}

}  // namespace

LadderWindow StageLadderWindow(int n, int focus) {
  LadderWindow window;
  // With 8 stages and focus 6, min(4, 3) starts the window at 3 and shows 5; with 3 stages the
  // start of -2 is raised to 0. The long long keeps focus - 2 from overflowing.
  window.first = std::max(0, Tavik::ClampToInt(std::min<long long>(focus - 2LL, n - kLadderEntries)));
  window.count = std::max(0, std::min(kLadderEntries, n - window.first));
  return window;
}

engine::Ref<engine::Sprite> CreateStageLadder(const std::vector<int>& stages, int focus) {
  auto ladder = engine::Sprite::Create();
  const LadderWindow window = StageLadderWindow(static_cast<int>(stages.size()), focus);
  float x = 0;
  for (int i = window.first; i < window.first + window.count; ++i) {
    AddPicture(*ladder, "game/common/TableKMatch/matchStageBk.png", x, 0);
    if (i == focus) {
      AddPicture(*ladder, "game/common/TableKMatch/matchStageHighLight.png", x, 0);
    }
    if (auto number = engine::Label::Create(std::to_string(stages[static_cast<std::size_t>(i)]), "arial", 30)) {
      number->SetColor(kNumberColour);
      number->SetPosition(x + 34, 0);
      ladder->AddChild(number);
    }
    x += kLadderNodeWidth;
    // The last node gets no link, so five nodes are 5 * 65 + 4 * 67 = 593 wide.
    if (i + 1 < window.first + window.count) {
      AddPicture(*ladder, "game/common/TableKMatch/matchStageLink.png", x, 1);
      x += kLadderLinkWidth;
    }
  }
  ladder->SetContentSize({x, 0});
  ladder->SetAnchorPoint({0.5f, 0.5f});
  return ladder;
}

}  // namespace match
