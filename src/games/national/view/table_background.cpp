/*
 * Places two independent wind displays over the base mahjong background. The seat winds are the
 * base's four chair sprites, moved and shown or hidden in place, while the round wind is a sprite
 * made anew on each valid call and held in roundWind_.
 */
#include "games/national/view/table_background.h"

#include <array>
#include <cstdio>

#include "games/common/screen.h"
#include "games/mahjong/view/table_parts.h"
#include "games/national/rules/result_text.h"
#include "games/national/view/mj_card.h"

namespace GBMJ {

namespace {

// Below, right of, above and left of the centre, unscaled.
constexpr float kWindStep = 56;
constexpr float kCentreRise = 50;
// Counter-clockwise from the bottom, with y growing upwards. ShowQuanFeng also takes its upper
// bound from this array's size.
constexpr std::array<engine::Vec2, 4> kWindPlaces = {engine::Vec2{0, -kWindStep}, engine::Vec2{kWindStep, 0},
                                                     engine::Vec2{0, kWindStep}, engine::Vec2{-kWindStep, 0}};
constexpr engine::Vec2 kRoundWindFromCentre{300, 0};
// Measured from the bottom of the screen, unlike the x offset, which counts from the centre.
constexpr float kRoundWindY = 130;

}  // namespace

engine::Ref<MJ::BaseMJCard> TableBackground::CreateMJCard(std::uint8_t tile, int view,
                                                          MJ::BaseMJCard::CardType type) const {
  return MJCard::create(tile, view, type);
}

engine::Vec2 TableBackground::PosBaseGold() const {
  const engine::Size w = games::Win();
  return {w.width / 2 + 9, w.height / 2 - 56};
}

// Also undoes HideMenFeng. With bankerView 3, picture 0 goes to the left place and picture 1 wraps
// round to the one below.
void TableBackground::SetDirect(int bankerView) {
  const engine::Size w = games::Win();
  const engine::Vec2 centre{w.width / 2, w.height / 2 + kCentreRise};
  for (int i = 0; i < 4; ++i) {
    if (m_pChairs[i]) {
      m_pChairs[i]->SetVisible(true);
      m_pChairs[i]->SetPosition(centre + kWindPlaces[WindPlace(bankerView, i)]);
    }
  }
}

// Null when init fails, so callers must check.
engine::Ref<TableBackground> TableBackground::create() {
  auto background = engine::MakeRef<TableBackground>();
  if (!background->init()) {
    return nullptr;
  }
  return background;
}

void TableBackground::HideMenFeng() {
  for (const auto& wind : m_pChairs) {
    if (wind) {
      wind->SetVisible(false);
    }
  }
}

// Clearing comes before the range check, so an invalid wind leaves none shown rather than the
// previous one.
void TableBackground::ShowQuanFeng(int roundWind) {
  ClearQuanFeng();
  // The winds are 0 to 3; another has no picture (and one past the int range would not even make a name).
  if (roundWind < 0 || roundWind >= static_cast<int>(kWindPlaces.size())) {
    return;
  }
  char file[40];
  std::snprintf(file, sizeof file, "game/gbmj/Feng%d.png", roundWind + 1);
  const engine::Size w = games::Win();
  roundWind_ = MJ::AddPicture(this, file, {w.width / 2 + kRoundWindFromCentre.x, kRoundWindY}, 1, {0.5f, 0});
}

void TableBackground::ClearQuanFeng() {
  MJ::Drop(roundWind_);
}

}  // namespace GBMJ
