/*
 * Turns a capture's coin value into a small grid of gold and silver sprites that pop up at the
 * fish and fly to the catcher's cannon, with the gain shown above them. The world points given by
 * the caller are converted to table points once, and the later steps work in table points. The
 * class keeps no state: the table owns the sprites, and each one removes itself at the end of its
 * action sequence.
 */
#include "games/fish/view/flying_gold.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/action/animate.h"
#include "engine/action/composite_actions.h"
#include "engine/action/ease.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/widget/digit_label.h"
#include "engine/widget/sprite.h"
#include "games/fish/view/effects.h"
#include "games/fish/view/my_data.h"
#include "games/fish/view/pao_manager.h"
#include "games/fish/view/world.h"

namespace Fish {
namespace {

// The game table removes these two cached animations by the same names when it is torn down, so a
// name changed here must change there too.
constexpr char kGoldAnimation[] = "fish_FlyingGold";
constexpr char kSilverAnimation[] = "fish_FlyingSilver";
constexpr char kLocalDigits[] = "game/fish/img/fly_gold_num_2.png";
constexpr char kOtherDigits[] = "game/fish/img/fly_gold_num_1.png";
constexpr int kDigitWidth = 28;
constexpr int kDigitHeight = 38;
constexpr int kCoinFrames = 7;
constexpr float kCoinDelay = 0.1f;
constexpr float kCoinSpacing = 50;
// One row of coins up to this many.
constexpr int kOneRowCoins = 7;

}  // namespace

// 37 coins give 7 gold and 2 silver, 9 in all, laid out in 2 rows of 5 columns. 97 give 19 gold
// and 2 silver, one over the limit, so one silver is dropped; from 100 on it is 20 gold. Six
// sprites stand in one row and seven already take two. Zero gives no columns, so no coin is made.
FlyingGold::Batch FlyingGold::batchOf(int coins) {
  Batch batch;
  batch.gold = coins / 5;
  batch.silver = coins % 5;
  if (batch.gold > kMaxCoins - 1) {
    batch.gold = kMaxCoins;
    batch.silver = 0;
  }
  if (batch.gold + batch.silver > kMaxCoins) {
    batch.silver = kMaxCoins - batch.gold;
  }
  const int total = batch.gold + batch.silver;
  batch.rows = total < kOneRowCoins ? 1 : 2;
  batch.columns = batch.rows == 1 ? total : (total + 1) / 2;
  return batch;
}

// Centres the grid on `from`. With 4 columns the x offsets run from -75 to 75 in steps of 50; a
// single row lies at offset 0 and two rows at 25 and -25.
engine::Vec2 FlyingGold::coinPosition(const Batch& batch, engine::Vec2 from, int column, int row) {
  const float halfRow = static_cast<float>(batch.columns) * kCoinSpacing / 2;
  const float x = from.x + (static_cast<float>(column) + 0.5f) * kCoinSpacing - halfRow;
  const float top = batch.rows == 1 ? 25 : 50;
  const float y = from.y + top - (static_cast<float>(row) + 0.5f) * kCoinSpacing;
  return {x, y};
}

void FlyingGold::createBatch(engine::Node* table, int seat, engine::Vec2 from, int coins, int gain) {
  if (table == nullptr) {
    return;
  }
  PaoManager* cannons = world().pao;
  // Without a cannon manager the target is the starting point, so the coins end where they began.
  const engine::Vec2 to = table->ConvertToNodeSpace(cannons != nullptr ? cannons->getPaoPosition(seat) : from);
  const engine::Vec2 at = table->ConvertToNodeSpace(from);
  const Batch batch = batchOf(coins);
  const int total = batch.gold + batch.silver;
  for (int column = 0; column < batch.columns; ++column) {
    for (int row = 0; row < batch.rows; ++row) {
      // Numbers the cells from 1 along the first row, then the second, so gold fills up before
      // silver. With 7 coins in 2 rows of 4, cell 8 is skipped.
      const int k = column + 1 + row * batch.columns;
      if (k > total) {
        continue;
      }
      // Both rows of a column start together and later columns follow a little after: column 0 at
      // once, column 9 at about 0.43 s.
      const float delay = std::sin(0.05f * static_cast<float>(column));
      createOne(table, coinPosition(batch, at, column, row), to, k <= batch.gold, delay);
    }
  }
  createNumber(table, seat, at, gain);
}

void FlyingGold::createOne(engine::Node* table, engine::Vec2 from, engine::Vec2 to, bool gold, float delay) {
  engine::Animation* animation = createAnimation(gold);
  if (animation == nullptr || table == nullptr) {
    return;
  }
  auto coin = engine::Sprite::CreateWithFrame(animation->Frames().front().get());
  coin->RunAction(engine::RepeatForever::Create(engine::Animate::Create(animation)));
  coin->SetPosition(from.x, from.y - 50);
  coin->SetScale(0);
  // After its delay a coin takes 1.3 s: it grows while rising from 50 below its place to 50 above,
  // settles, rests, then flies off. The removal must stay last, as it also ends the endless spin
  // started above.
  coin->RunAction(engine::Sequence::Create({
      engine::Delay::Create(delay),
      engine::Parallel::Create(
          {engine::ScaleTo::Create(0.2f, 1.5f), engine::MoveTo::Create(0.2f, {from.x, from.y + 50})}),
      engine::Ease::BackInOut(engine::MoveTo::Create(0.4f, from)),
      engine::Delay::Create(0.3f),
      engine::MoveTo::Create(0.4f, to),
      engine::RemoveNode::Create(),
  }));
  table->AddChild(coin.get(), kZOrder);
}

void FlyingGold::createNumber(engine::Node* table, int seat, engine::Vec2 at, int gain) {
  if (table == nullptr) {
    return;
  }
  // The player's own gains use a different digit picture from those of the other seats.
  const bool local = seat == MyData::instance().localSeat();
  auto label = engine::DigitLabel::Create("+" + std::to_string(gain), local ? kLocalDigits : kOtherDigits, kDigitWidth,
                                          kDigitHeight, '+');
  if (!label) {
    return;
  }
  label->SetAnchorPoint({0.5f, 0.5f});
  label->SetPosition(at.x, at.y + 50);
  label->SetScale(0);
  // The number lasts 0.9 s, so it is gone before the coins reach the cannon.
  label->RunAction(engine::Sequence::Create({engine::Ease::BackInOut(engine::ScaleTo::Create(0.2f, 1.2f)),
                                             engine::Delay::Create(0.5f), engine::FadeOut::Create(0.2f),
                                             engine::RemoveNode::Create()}));
  table->AddChild(label.get(), kZOrder);
}

engine::Animation* FlyingGold::createAnimation(bool gold) {
  return effect_cachedAnimation(gold ? kGoldAnimation : kSilverAnimation, gold ? "fly_gold_2_" : "fly_gold_1_",
                                kCoinFrames, kCoinDelay);
}

}  // namespace Fish
