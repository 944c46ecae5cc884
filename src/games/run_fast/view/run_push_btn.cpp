/*
 * Sets up a play bar of two buttons, hint at offset -140 and play at 140, so they stand evenly
 * about the middle; a failed init gives null.
 */
#include "games/run_fast/view/run_push_btn.h"

#include <array>

namespace PaoDeKuai {

namespace {

constexpr std::array<shedding::PlayBar::Button, 2> kPlayBarButtons = {{
    {shedding::PlayBar::kHint, "game/hunanpaodekuai/btn/lord_tip_btn.png", -140},
    {shedding::PlayBar::kPlay, "game/hunanpaodekuai/btn/lord_push_btn.png", 140},
}};

}  // namespace

CHuNanRunPushBtn::CHuNanRunPushBtn() : shedding::PlayBar(kPlayBarButtons) {}

engine::Ref<CHuNanRunPushBtn> CHuNanRunPushBtn::Create() {
  auto bar = engine::MakeRef<CHuNanRunPushBtn>();
  if (!bar->init()) {
    return nullptr;
  }
  return bar;
}

}  // namespace PaoDeKuai
