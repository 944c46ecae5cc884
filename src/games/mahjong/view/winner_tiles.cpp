/*
 * Lays the winner's tiles on a result card and provides the dim layer that stops touches. One
 * running x goes from left to right through the melds, the sorted hand and the winning tile, so
 * each group starts where the one before it ended.
 */
#include "games/mahjong/view/winner_tiles.h"

#include <algorithm>

#include "games/common/screen.h"
#include "games/mahjong/rules/tile_set.h"
#include "games/mahjong/view/national_tile.h"

namespace MJ {

namespace {

constexpr engine::Color4B kDim{0, 0, 0, 127};
constexpr float kTileScale = 0.5f;

}  // namespace

ResultVeil::ResultVeil() : engine::ColorLayer(kDim) {}

bool ResultVeil::init() {
  SetContentSize(games::Win());
  SetTouchEnabled(true);
  SetSwallowsTouches(true);
  return true;
}

bool ResultVeil::touchBegan(const engine::Touch&) {
  return true;
}

void LayWinnerTiles(engine::Node* card, const WinnerRowPlaces& places, int style, const NationalOffers& melds,
                    const NationalTiles& hand, int winningTile) {
  float x = places.firstMeldX;
  std::size_t laid = 0;
  for (const MJ_OPERATE& meld : melds) {
    // Only melds that were really made are counted, so a skipped one does not use up a place.
    if (laid >= kMostMelds) {
      break;
    }
    auto made = NationalMeld::create(0, static_cast<std::uint8_t>(meld.tile), meld.code, style);
    if (!made) {
      continue;
    }
    made->SetScale(kTileScale);
    made->SetPosition(x, places.y);
    card->AddChild(made);
    x += places.meldStep;
    ++laid;
  }
  // The cut comes before the sort: a hand that is too long loses its last tiles as recorded, not
  // its highest.
  NationalTiles sorted(hand.begin(), hand.begin() + static_cast<std::ptrdiff_t>(std::min(hand.size(), kMostTiles)));
  std::sort(sorted.begin(), sorted.end());
  for (const std::uint8_t tile : sorted) {
    if (auto made = NationalTile::create(tile, 0, BaseMJCard::kOper, style)) {
      made->SetScale(kTileScale);
      made->SetPosition(x, places.y);
      card->AddChild(made);
    }
    // Unlike a meld, a hand tile that cannot be made still takes its step and leaves a hole.
    x += places.handStep;
  }
  if (auto winning = NationalTile::create(static_cast<std::uint8_t>(winningTile), 0, BaseMJCard::kOper, style)) {
    winning->SetScale(kTileScale);
    winning->SetPosition(x + places.winningGap, places.y);
    card->AddChild(winning);
  }
}

}  // namespace MJ
