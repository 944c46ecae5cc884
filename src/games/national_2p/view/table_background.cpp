#include "games/national_2p/view/table_background.h"

#include <string>

#include "games/common/screen.h"
#include "games/common/tiled_sprite.h"
#include "games/mahjong/view/table_parts.h"
#include "games/national_2p/view/mj_card.h"

namespace GB2PMJ {

namespace {

constexpr const char* kCloth = "game/gb2pmj/bk/tableBK.png";
constexpr const char* kLogo = "game/gb2pmj/bk/table_logo.png";
constexpr const char* kTimerFrame = "game/gb2pmj/bk/timerBK.png";
constexpr const char* kBaseGoldDigits = "game/gb2pmj/bk/baseGoldRes.png";
constexpr const char* kTimerDigits = "game/gb2pmj/bk/timerRes.png";
constexpr const char* kWallDigits = "game/common/mahjong/MJCard/remainCardNum.png";
constexpr std::array<const char*, 2> kLights = {"game/gb2pmj/bk/light_0.png", "game/gb2pmj/bk/light_1.png"};

}  // namespace

engine::Ref<TableBackground> TableBackground::create() {
  auto background = engine::MakeRef<TableBackground>();
  if (!background->init()) {
    return nullptr;
  }
  return background;
}

bool TableBackground::init() {
  const float s = games::S();
  const engine::Size w = games::Win();
  if (auto cloth = games::TiledSprite(kCloth, {0, 0, w.width, w.height})) {
    cloth->SetAnchorPoint({0, 0});
    cloth->SetPosition(0, 0);
    AddChild(cloth.get());
  }
  MJ::AddPicture(this, kLogo, {w.width / 2, w.height / 2}, s);
  const engine::Vec2 c{w.width / 2, w.height / 2 + 50 * s};
  MJ::AddPicture(this, kTimerFrame, c, s);
  // The stake sits beside the centre by unscaled offsets.
  baseGold_ = MJ::AddDigits(this, kBaseGoldDigits, 13, 20, "0", {w.width / 2 + 11, w.height / 2 - 60}, s, {0, 0.5f});
  timer_ = MJ::AddDigits(this, kTimerDigits, 25, 37, "00", c, s, {0.5f, 0.5f});
  for (std::size_t i = 0; i < lights_.size(); ++i) {
    lights_[i] = MJ::AddPicture(this, kLights[i], c, s);
    if (lights_[i]) {
      lights_[i]->SetVisible(false);
      MJ::Pulse(lights_[i].get());
    }
  }
  ScheduleUpdate();
  return true;
}

void TableBackground::Update(float dt) {
  if (countdown_ > 0) {
    countdown_ -= dt;
    if (countdown_ < 0) {
      countdown_ = 0;
    }
  }
  char text[16];
  std::snprintf(text, sizeof text, "%02d", static_cast<int>(countdown_));
  if (timer_ && timer_->String() != text) {
    timer_->SetString(text);
  }
}

void TableBackground::SetBaseGold(int gold) {
  if (baseGold_) {
    baseGold_->SetString(std::to_string(gold));
  }
}

void TableBackground::SetCurPlayer(int view) {
  for (std::size_t i = 0; i < lights_.size(); ++i) {
    if (lights_[i]) {
      lights_[i]->SetVisible(static_cast<int>(i) == view);
    }
  }
}

void TableBackground::StartTimer(float seconds) {
  countdown_ = seconds;
}

void TableBackground::OnStartGame(int tilesLeft, std::uint8_t) {
  const float s = games::S();
  const engine::Size w = games::Win();
  MJ::Drop(wallTile_);
  MJ::Drop(wallLabel_);
  if (auto tile = MJCard::create(0, 1, MJ::BaseMJCard::kOper)) {
    tile->SetScale(s);
    tile->SetAnchorPoint(MJ::kWallTileAnchor);
    tile->SetPosition(28 * s, w.height - 108 * s);
    AddChild(tile.get());
    wallTile_ = tile;
  }
  wallLabel_ = MJ::AddDigits(this, kWallDigits, 16, 19, std::to_string(tilesLeft), {28 * s, w.height - 102 * s}, s,
                             {0.5f, 0.5f});
}

void TableBackground::UpdateRemainCard(int tilesLeft) {
  if (wallLabel_) {
    wallLabel_->SetString(std::to_string(tilesLeft));
  }
}

void TableBackground::OnGameEnd() {
  MJ::Drop(wallTile_);
  MJ::Drop(wallLabel_);
  countdown_ = 0;
  if (timer_) {
    timer_->SetString("00");
  }
  SetCurPlayer(-1);
}

}  // namespace GB2PMJ
