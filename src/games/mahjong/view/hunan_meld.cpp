#include "games/mahjong/view/hunan_meld.h"

#include "games/mahjong/rules/tile.h"
#include "games/mahjong/view/meld_layout.h"

namespace MJ {

bool HunanMeld::init(const HunanFamily& family, int view, std::uint8_t tile, int code) {
  m_nViewId = view;
  m_cbCard = tile;
  m_nCode = code;
  return Lay(MeldTiles(code, tile, family.replacementKongs), true, 0);
}

bool HunanMeld::init(const HunanFamily& family, int view, const std::vector<std::uint8_t>& tiles) {
  m_nViewId = view;
  return Lay(tiles, false, family.tileListStep);
}

bool HunanMeld::Lay(const std::vector<std::uint8_t>& tiles, bool raised, float listStep) {
  if (tiles.empty() || m_nViewId < 0 || m_nViewId >= static_cast<int>(kMeldStepsWide.size())) {
    return false;
  }
  const MeldStep& layout = kMeldStepsWide[m_nViewId];
  // A tile list in the bottom view may walk by its own step.
  const engine::Vec2 step = !raised && m_nViewId == 0 && listStep > 0 ? engine::Vec2{listStep, 0} : layout.step;
  const std::vector<MeldSpot> spots = MeldSpots(tiles.size(), step, layout.zStep, [&layout, raised](MeldSpot here) {
    // Back onto the second tile's spot, raised above it for a kong.
    return raised ? MeldSpot{layout.fourth, layout.fourthZ} : MeldSpot{layout.step, here.z};
  });
  return LayMeldTiles(*this, m_vCards, tiles, spots,
                      [this](std::uint8_t t) { return HunanTile::create(t, m_nViewId, BaseMJCard::kOper); });
}

}  // namespace MJ
