// The coins that fly between two seats when a banker game settles: each starts a little apart from the source seat,
// waits a little beyond the start time, and glides to the target seat.
#pragma once

#include "engine/scene/geometry.h"
#include "engine/scene/node.h"

namespace games {

// How long one coin glides, and how far its start and delay are spread.
inline constexpr float kCoinFlightSeconds = 0.6f;
inline constexpr int kCoinSpread = 80;
inline constexpr int kCoinDelaySteps = 20;

// Adds `count` hidden coins of the picture to the layer at `from`, each shown after `start` seconds plus up to 0.19 s,
// flying to `to` with an ease-out of rate 2 and hidden again; they stay in the layer until it is cleared.
void FlyCoins(engine::Node& layer, const char* picture, engine::Vec2 from, engine::Vec2 to, int count, float start);

}  // namespace games
