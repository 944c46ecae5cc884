// What the national result panels share: the half-dark veil they stand on, which covers the window and takes every
// touch, and the winner's tile row on a result card: its melds, then its hand in order, then the winning tile after
// a gap.
#pragma once

#include "engine/scene/layer.h"
#include "games/mahjong/view/national_seat.h"

namespace MJ {

class ResultVeil : public engine::ColorLayer {
 public:
  ResultVeil();

  bool init();
  bool touchBegan(const engine::Touch& touch) override;
};

// Where a card lays the row, in its own units.
struct WinnerRowPlaces {
  float firstMeldX;
  float y;
  float meldStep;
  float handStep;
  float winningGap;
};

// At most four melds (a meld whose code lays no tiles takes no place) and the first fourteen hand tiles, half size,
// in the game's back colour.
void LayWinnerTiles(engine::Node* card, const WinnerRowPlaces& places, int style, const NationalOffers& melds,
                    const NationalTiles& hand, int winningTile);

}  // namespace MJ
