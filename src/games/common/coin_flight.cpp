/*
 * Each coin gets its own random offset and delay, then runs one action sequence that waits, shows,
 * glides and hides. Nothing is kept here once the coins are in the layer.
 */
#include "games/common/coin_flight.h"

#include "engine/action/composite_actions.h"
#include "engine/action/ease.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/system/random.h"
#include "engine/widget/sprite.h"
#include "games/common/screen.h"

namespace games {

namespace {

constexpr long kHalfSpread = kCoinSpread / 2;

// An offset of -40 to 39 points, times s.
float Spread(float s) {
  const long offset = engine::Random::Next() % kCoinSpread - kHalfSpread;
  return static_cast<float>(offset) * s;
}

}  // namespace

void FlyCoins(engine::Node& layer, const char* picture, engine::Vec2 from, engine::Vec2 to, int count, float start) {
  const float s = S();
  for (int i = 0; i < count; ++i) {
    auto coin = engine::Sprite::Create(picture);
    if (!coin) {
      // All coins use the same picture, so a failed load ends the loop instead of trying again for
      // the rest.
      return;
    }
    coin->SetScale(s);
    // Hidden until its delay has passed, or the coins would lie in view at the source seat before
    // the flight.
    coin->SetVisible(false);
    const float dx = Spread(s);
    const float dy = Spread(s);
    coin->SetPosition(from.x + dx, from.y + dy);
    // With a start of 1 and a draw of 7 the coin appears after 1.07 s.
    const float wait = start + static_cast<float>(engine::Random::Next() % kCoinDelaySteps) / 100;
    layer.AddChild(coin);
    coin->RunAction(engine::Sequence::Create({
        engine::Delay::Create(wait),
        engine::Show::Create(),
        engine::Ease::Out(engine::MoveTo::Create(kCoinFlightSeconds, to).get(), 2),
        engine::Hide::Create(),
    }));
  }
}

}  // namespace games
