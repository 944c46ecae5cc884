// Stage backgrounds and their wipe, the coins of a capture, and a long run of fish, shots, captures and stage changes
// after which nothing is left on the table.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/widget/clipping_node.h"
#include "fish/world_fixture.h"
#include "games/fish/view/flying_gold.h"
#include "games/fish/view/stage_manager.h"

namespace Fish::testing {
namespace {

class StageTest : public WorldTest {
 protected:
  void Stage(int stage) {
    MSG_FISH_NOTIFY_STAGE_CHANGED notice;
    notice.stage = stage;
    MyData::instance().onChangeStageNotify(notice);
  }
  std::size_t Nodes(engine::Node* node) {
    std::size_t count = 1;
    for (const auto& child : node->Children()) {
      count += Nodes(child.get());
    }
    return count;
  }
  int Clips() {
    int clips = 0;
    for (const auto& child : table_->Children()) {
      clips += dynamic_cast<engine::ClippingNode*>(child.get()) != nullptr ? 1 : 0;
    }
    return clips;
  }
};

TEST_F(StageTest, TheFirstStageAfterATableIsPutUpAtOnceAndLaterOnesAreWipedIn) {
  StageManager stages(table_.get());
  const engine::Ref<engine::Sprite> first(stages.background());
  ASSERT_NE(first, nullptr);
  EXPECT_FLOAT_EQ(first->ScaleY(), 768.0f / 48);
  Seat(0);  // the game welcome raises stage 1 again: no wipe
  EXPECT_NE(stages.background(), first);
  EXPECT_EQ(Clips(), 0);
  EXPECT_EQ(first->Parent(), nullptr);
  Stage(2);
  EXPECT_EQ(Clips(), 1);
  EXPECT_NE(host_.FindByPicture("stage_surf.png"), nullptr);
  Frames(260, 16);
  EXPECT_EQ(Clips(), 0);
  EXPECT_EQ(host_.FindByPicture("stage_surf.png"), nullptr);
  // A stage without a picture changes nothing.
  const engine::Sprite* second = stages.background();
  Stage(4);
  EXPECT_EQ(stages.background(), second);
  EXPECT_EQ(Clips(), 0);
}

TEST_F(StageTest, CoinsOfACaptureAreGoldForFivesAndSilverForTheRest) {
  struct Case {
    int coins;
    int gold;
    int silver;
    int columns;
    int rows;
  };
  const Case cases[] = {{13, 2, 3, 5, 1}, {35, 7, 0, 4, 2}, {150, 20, 0, 10, 2}, {98, 19, 1, 10, 2}, {3, 0, 3, 3, 1}};
  for (const Case& c : cases) {
    const FlyingGold::Batch batch = FlyingGold::batchOf(c.coins);
    EXPECT_EQ(batch.gold, c.gold) << c.coins;
    EXPECT_EQ(batch.silver, c.silver) << c.coins;
    EXPECT_EQ(batch.columns, c.columns) << c.coins;
    EXPECT_EQ(batch.rows, c.rows) << c.coins;
  }
  // Seven coins: the upper row from (from.x - 75, from.y + 25), 50 apart.
  const FlyingGold::Batch seven = FlyingGold::batchOf(35);
  const engine::Vec2 first = FlyingGold::coinPosition(seven, {500, 300}, 0, 0);
  EXPECT_FLOAT_EQ(first.x, 500 + 25 - 100);
  EXPECT_FLOAT_EQ(first.y, 300 + 50 - 25);
  EXPECT_FLOAT_EQ(FlyingGold::coinPosition(seven, {500, 300}, 3, 1).y, 300 + 50 - 75);
}

TEST_F(StageTest, ALongRunWithStageWipesLeavesNoNodesBehind) {
  StageManager stages(table_.get());
  Seat(0, 1000000, {1, 2, 3});
  Frames(300);
  const std::size_t before = Nodes(table_.get());
  int fishId = 1;
  int bulletId = 1;
  for (int round = 0; round < 12; ++round) {
    for (int i = 0; i < 10; ++i) {
      AddFish({{.id = fishId, .speed = 20 + i},
               {.id = fishId + 1, .kind = kLargeKind, .speed = 15, .flags = 1},
               {.id = fishId + 2, .kind = kBombKind, .track = kShortTrack, .speed = 5, .variant = 2}});
      fishId += 3;
      for (int seat = 0; seat < 4; ++seat) {
        Fire(seat, bulletId++, 20 * i - 90);
      }
      Frames(20);
    }
    // Every bullet ends: captures for the even ones, misses for the odd ones.
    std::vector<std::pair<int, int>> flying;
    for (const auto& [id, bullet] : fish_->bullets()) {
      flying.emplace_back(id, bullet.seat());
    }
    for (const auto& [id, seat] : flying) {
      MSG_FISH_CAPTURE_NOTIFY capture;
      capture.seat = seat;
      capture.bulletId = id;
      if (id % 2 == 0 && fish_->findFish(fishId - 3) != nullptr) {
        capture.gold = 400;
        capture.multiplier = 120;
        auto& item = capture.fish.emplace_back();
        item.fishId = fishId - 3;
        item.gold = 400;
      }
      MyData::instance().onCaptureNotify(capture);
    }
    Stage(1 + round % 3);
    Frames(300);
  }
  // Long enough for every fish to swim out and every effect to end.
  Frames(3000, 16);
  EXPECT_TRUE(fish_->fishes().empty());
  EXPECT_TRUE(fish_->bullets().empty());
  EXPECT_EQ(Nodes(table_.get()), before);
  EXPECT_EQ(Clips(), 0);
}

}  // namespace
}  // namespace Fish::testing
