/*
 * Shows the hand's mission as a small panel at the right of the window, and later marks it done.
 * init places the fixed parts and fails for an unknown type, which makes create return null.
 * SetComplete adds the finish stamp and an arrow that tells which player did it, replacing those
 * of an earlier call.
 */
#include "games/national_2p/view/mission_panel.h"

#include <string>

#include "engine/action/composite_actions.h"
#include "engine/action/interval_actions.h"
#include "games/common/screen.h"
#include "games/mahjong/rules/mj_operate.h"
#include "games/mahjong/view/table_parts.h"
#include "games/national_2p/rules/mission.h"
#include "games/national_2p/view/mj_card.h"

namespace GB2PMJ {

namespace {

constexpr const char* kBackground = "game/gb2pmj/mission/BG.png";
constexpr const char* kDigits = "game/gb2pmj/mission/Number.png";
constexpr const char* kFinish = "game/gb2pmj/mission/Finish.png";
constexpr const char* kArrowDown = "game/gb2pmj/mission/ArrowDown.png";
constexpr const char* kArrowUp = "game/gb2pmj/mission/ArrowUp.png";
constexpr float kTileScale = 0.662f;
constexpr float kStampScale = 3;
constexpr float kStampSeconds = 0.5f;
constexpr float kArrowJump = 5;
constexpr float kArrowSeconds = 2;

}  // namespace

engine::Ref<MissionPanel> MissionPanel::create(int type, std::uint8_t tile, int multiple) {
  auto panel = engine::MakeRef<MissionPanel>();
  if (!panel->init(type, tile, multiple)) {
    return nullptr;
  }
  return panel;
}

bool MissionPanel::init(int type, std::uint8_t tile, int multiple) {
  const char* picture = MissionPicture(type);
  if (picture == nullptr) {
    return false;
  }
  if (auto background = MJ::AddPicture(this, kBackground, {0, 0}, 1, {0, 0})) {
    SetContentSize(background->ContentSize());
  }
  // Tile 0 stands for a mission without a particular tile, so no card is added.
  if (tile != 0) {
    if (auto card = MJCard::create(tile, 0, MJ::BaseMJCard::kHand)) {
      card->SetScale(kTileScale);
      card->SetAnchorPoint({0, 0});
      card->SetPosition(72, 80);
      AddChild(card.get());
    }
  }
  MJ::AddDigits(this, kDigits, 15, 23, std::to_string(multiple), {86, 37}, 1, {0, 0});
  MJ::AddPicture(this, picture, type == MJ::MJ_OP_TING ? engine::Vec2{71, 101} : engine::Vec2{47, 101}, 1);
  const engine::Size w = games::Win();
  // Anchored at the middle of its right side, the panel ends 5 short of the window's edge: at a
  // width of 1280 its right side is at 1275.
  SetAnchorPoint({1, 0.5f});
  SetPosition(w.width - 5, w.height / 2 + 90);
  return true;
}

void MissionPanel::SetComplete(bool byLocalPlayer, bool atOnce) {
  MJ::Drop(finish_);
  MJ::Drop(arrow_);
  // The stamp normally starts at three times its size and shrinks to 1 in half a second; atOnce
  // puts it there at full rest.
  finish_ = MJ::AddPicture(this, kFinish, {73, 65}, atOnce ? 1 : kStampScale);
  if (finish_ && !atOnce) {
    finish_->RunAction(engine::ScaleTo::Create(kStampSeconds, 1).get());
  }
  const engine::Size size = ContentSize();
  // The arrow sits 10 below the panel for the local player and 10 above it for the opponent,
  // matching the sides where the two are seated.
  if (byLocalPlayer) {
    arrow_ = MJ::AddPicture(this, kArrowDown, {size.width / 2, -10}, 1, {0.5f, 1});
  } else {
    arrow_ = MJ::AddPicture(this, kArrowUp, {size.width / 2, size.height + 10}, 1, {0.5f, 0});
  }
  if (arrow_) {
    // The jump has no displacement, so each round ends where it began and the endless repeat does
    // not make the arrow drift.
    arrow_->RunAction(
        engine::RepeatForever::Create(engine::JumpBy::Create(kArrowSeconds, {0, 0}, kArrowJump, 1).get()).get());
  }
}

}  // namespace GB2PMJ
