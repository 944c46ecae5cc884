/*
 * Sets up the shared play bar with this game's three buttons and lets callers register handlers
 * that receive the bar as a CLordPushBtn.
 */
#include "games/doudizhu/view/lord_push_btn.h"

#include <array>

namespace DDZ {

namespace {

constexpr std::array<shedding::PlayBar::Button, 3> kPlayBarButtons = {{
    {shedding::PlayBar::kPass, "game/Lord/btn/lord_pass_btn.png", -200},
    {shedding::PlayBar::kHint, "game/Lord/btn/lord_tip_btn.png", 0},
    {shedding::PlayBar::kPlay, "game/Lord/btn/lord_push_btn.png", 200},
}};

}  // namespace

CLordPushBtn::CLordPushBtn() : shedding::PlayBar(kPlayBarButtons) {}

engine::Ref<CLordPushBtn> CLordPushBtn::Create() {
  auto bar = engine::MakeRef<CLordPushBtn>();
  if (!bar->init()) {
    return nullptr;
  }
  return bar;
}

void CLordPushBtn::SetCallBack(int type, Handler handler) {
  // An empty handler must go on as null: wrapped in the lambda below it would look set, and
  // calling it would throw std::bad_function_call.
  if (!handler) {
    shedding::PlayBar::SetCallBack(type, nullptr);
    return;
  }
  shedding::PlayBar::SetCallBack(
      type, [handler = std::move(handler)](shedding::PlayBar* bar) { handler(static_cast<CLordPushBtn*>(bar)); });
}

}  // namespace DDZ
