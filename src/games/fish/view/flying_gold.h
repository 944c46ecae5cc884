// The coins of a capture: gold and silver coins that jump up where the fish died and fly to the catcher's cannon,
// and the gain that rises above them.
#pragma once

#include "engine/render/animation.h"
#include "engine/scene/node.h"

namespace Fish {

class FlyingGold {
 public:
  static constexpr int kZOrder = 2;
  // Coins in one batch at most.
  static constexpr int kMaxCoins = 20;

  // How a capture's coin value is shown: a gold coin for every five, a silver one for the rest, twenty at most.
  struct Batch {
    int gold = 0;
    int silver = 0;
    int columns = 0;
    int rows = 0;
  };
  static Batch batchOf(int coins);
  // Where coin k (from 1) of the batch stands, from the point the coins come from.
  static engine::Vec2 coinPosition(const Batch& batch, engine::Vec2 from, int column, int row);

  // The batch of a fish of `coins` value caught by the seat at `from` (world points), and its gain.
  static void createBatch(engine::Node* table, int seat, engine::Vec2 from, int coins, int gain);
  // One coin, on the table at z-order 2, from `from` to `to` (table points) after the delay.
  static void createOne(engine::Node* table, engine::Vec2 from, engine::Vec2 to, bool gold, float delay);
  // The gain, "+N", rising at `at` (table points).
  static void createNumber(engine::Node* table, int seat, engine::Vec2 at, int gain);
  // The coin's spinning animation, made once and kept in the animation cache; null without its frames.
  static engine::Animation* createAnimation(bool gold);
};

}  // namespace Fish
