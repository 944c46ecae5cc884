/*
 * Adds Changsha's own pictures to the Hunan table background: the bird tile at the timer's centre,
 * a marker that flies towards a seat, and the ask picture. Tile pictures are children of the
 * background while markers belong to the node passed in, so they are kept in separate lists. Both
 * gather over repeated calls until OnGameEnd clears them.
 */
#include "games/changsha/view/table_background.h"

#include <array>

#include "engine/action/composite_actions.h"
#include "engine/action/interval_actions.h"
#include "games/mahjong/view/screen.h"
#include "games/mahjong/view/table_parts.h"

namespace CSMJ {

namespace {

constexpr MJ::HunanBackgroundLook kLook = {
    .folder = "game/csmj/",
    .baseGold = {12, -70},
    .wallX = 66,
    .warningSound = TableBackground::kTimerSound,
    .clearsCountdown = true,
    .showsStartTiles = true,
};

// Where the bird marker flies, by seat view.
constexpr std::array<engine::Vec2, 4> kBirdFlights = {{{0, -260}, {412, 0}, {0, 260}, {-412, 0}}};
constexpr int kBirdZ = 200;
constexpr int kBirderZ = 4;

}  // namespace

TableBackground::TableBackground() : HunanBackground(kLook) {}

void TableBackground::ShowBirdCard(engine::Node* parent, std::uint8_t tile, int view) {
  const float s = MJ::S();
  const engine::Vec2 c = TimerCentre();
  if (auto bg = MJ::AddPicture(this, "game/common/mahjong/MJCard/pushcardBg.png", c, s, {0.5f, 0.5f}, kBirdZ)) {
    if (auto card = MJCard::create(tile, 0, MJ::BaseMJCard::kOper)) {
      card->SetAnchorPoint({0.5f, 0.5f});
      card->SetPosition(53, 68);
      bg->AddChild(card.get());
    }
    m_vBirdBgs.push_back(bg);
  }
  // Checked only after the tile is up, so a missing parent or a view outside 0 to 3 costs just the
  // marker.
  if (parent == nullptr || view < 0 || view >= static_cast<int>(kBirdFlights.size())) {
    return;
  }
  if (auto birder = MJ::AddPicture(parent, "game/csmj/operBtn/birder.png", c, 0.01f, {0.5f, 0.5f}, kBirderZ)) {
    // The marker grows from almost nothing for one second and then flies for another. At scale
    // 0.5, view 1 ends 206 to the right of the centre.
    birder->RunAction(engine::Sequence::Create(
                          {engine::ScaleTo::Create(1.0f, s), engine::MoveTo::Create(1.0f, c + kBirdFlights[view] * s)})
                          .get());
    m_vBirders.emplace_back(birder);
  }
}

void TableBackground::showAskHaiPai() {
  // Dropping first keeps a repeated call from leaving two pictures up.
  MJ::Drop(m_pAskHaiPai);
  const engine::Size w = MJ::Win();
  m_pAskHaiPai = MJ::AddPicture(this, "game/csmj/bk/haidipaisel.png", {w.width / 2, w.height / 2 - 34}, 1);
}

void TableBackground::hideAskHaiPai() {
  MJ::Drop(m_pAskHaiPai);
}

void TableBackground::OnGameEnd() {
  for (auto& bg : m_vBirdBgs) {
    MJ::Drop(bg);
  }
  m_vBirdBgs.clear();
  // The markers belong to the table's layer, which may have gone already.
  for (auto& birder : m_vBirders) {
    if (engine::Sprite* marker = birder.get()) {
      marker->RemoveFromParent(true);
    }
  }
  m_vBirders.clear();
  MJ::Drop(m_pAskHaiPai);
  HunanBackground::OnGameEnd();
}

}  // namespace CSMJ
