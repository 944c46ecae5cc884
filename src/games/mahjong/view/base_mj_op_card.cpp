#include "games/mahjong/view/base_mj_op_card.h"

#include "games/mahjong/rules/tile.h"
#include "games/mahjong/view/meld_layout.h"

namespace MJ {

bool BaseMJOPCard::init(int view, std::uint8_t tile, int code) {
  m_nViewId = view;
  m_cbCard = tile;
  m_nCode = code;
  std::vector<std::uint8_t> tiles = MeldTiles(code, tile);
  ProcessOpCard(tiles);
  if (tiles.empty() || view < 0 || view >= static_cast<int>(kMeldSteps.size())) {
    return false;
  }
  const MeldStep& layout = kMeldSteps[view];
  const std::vector<MeldSpot> spots = MeldSpots(tiles.size(), layout.step, layout.zStep, [&layout](MeldSpot here) {
    return MeldSpot{{layout.fourth.x == kKeep ? here.at.x : layout.fourth.x,
                     layout.fourth.y == kKeep ? here.at.y : layout.fourth.y},
                    layout.fourthZ};
  });
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    engine::Ref<BaseMJCard> card = CreateMJCard(tiles[i], view, BaseMJCard::kOper);
    if (card) {
      card->SetAnchorPoint({0, 0});
      card->SetPosition(spots[i].at);
      ApplyCardEffect(card.get());
      AddChild(card.get(), spots[i].z);
      m_vCards.push_back(card);
    }
  }
  if (m_vCards.empty()) {
    return false;
  }
  SetContentSize(m_vCards.front()->ContentSize());
  return true;
}

}  // namespace MJ
