// Bullets and hit tests: how a shot starts, flies and bounces, which fish a local bullet hits and asks to capture,
// what a lock does to that, and what a capture notice shows.
#include <gtest/gtest.h>

#include "engine/scene/director.h"
#include "engine/system/random.h"
#include "fish/world_fixture.h"

namespace Fish::testing {
namespace {

class FishHitsTest : public WorldTest {
 protected:
  // The lower-left cannon's pivot on a 1365-wide table.
  static constexpr float kCannonX = 1365.0f / 2 - 1365.0f / 1024 * 190;
  static constexpr float kCannonY = 80;
};

TEST_F(FishHitsTest, AShotUpwardsStartsAboveTheCannonAndComesBackFromTheTopTurnedRound) {
  Seat(0);
  Fire(0, 1, 0);
  const Bullet* bullet = fish_->findBullet(1);
  ASSERT_NE(bullet, nullptr);
  EXPECT_NEAR(bullet->position().x, kCannonX, 0.01);
  EXPECT_NEAR(bullet->position().y, kCannonY + 50, 0.01);
  EXPECT_FLOAT_EQ(bullet->node()->Rotation(), 0);
  // (768 - 130) / 800 s = 0.7975 s: fifty frames of 16 ms reach the top.
  Frames(49);
  EXPECT_NEAR(bullet->position().y, 130 + 49 * 12.8f, 0.05);
  Frames(1);
  EXPECT_NEAR(bullet->position().y, 768 - (130 + 50 * 12.8f - 768), 0.05);
  EXPECT_EQ(bullet->angle(), 270);
  EXPECT_FLOAT_EQ(bullet->node()->Rotation(), -180);
  Frames(1);
  EXPECT_LT(bullet->position().y, 766);
}

TEST_F(FishHitsTest, ABulletCrossingACornerBouncesOffTheSideFirstAndTheTopNext) {
  Seat(0);
  Fire(0, 1, -60);  // up and to the left: 150 degrees from the right
  Frames(1, 2000);  // a pause taken as one step carries it past both edges
  const Bullet* bullet = fish_->findBullet(1);
  ASSERT_NE(bullet, nullptr);
  EXPECT_EQ(bullet->angle(), 30);
  EXPECT_GT(bullet->position().y, 768);
  Frames(1, 1);
  EXPECT_EQ(bullet->angle(), 330);
  EXPECT_LT(bullet->position().y, 768);
}

TEST_F(FishHitsTest, HitBoxesTurnWithTheFishAndShrinkForLargeKinds) {
  Seat(0);
  // On the one-point track a fish heads right and is drawn turned by 270: upright.
  AddStillFish(1, {600, 400});
  AddStillFish(2, {900, 400}, kLargeKind);
  Frames(1);
  struct Case {
    int fish;
    engine::Vec2 point;
    bool hit;
  };
  const Case cases[] = {
      {1, {600, 400 + 55}, true}, {1, {600, 400 + 65}, false}, {1, {600 + 20, 400}, true}, {1, {600 + 30, 400}, false},
      {2, {900, 400 + 80}, true}, {2, {900, 400 + 90}, false}, {2, {900 + 30, 400}, true}, {2, {900 + 40, 400}, false},
  };
  for (const Case& c : cases) {
    int out = -1;
    EXPECT_EQ(fish_->findFish(c.fish)->hitTest(c.point.x, c.point.y, out), c.hit)
        << "fish " << c.fish << " at " << c.point.x << ", " << c.point.y;
    EXPECT_EQ(out, 0);
  }
}

TEST_F(FishHitsTest, OnlyLocalBulletsAreTestedAndAHitAsksForTheCaptureOnce) {
  Seat(0, 100000, {3});
  AddStillFish(1, {kCannonX, 400});
  Fire(3, 10, 0);  // the upper-left player's bullet comes down over the fish
  Fire(0, 11, 0);
  Frames(40);
  EXPECT_EQ(captures_, (std::vector<std::pair<int, int>>{{11, 1}}));
  EXPECT_EQ(fish_->findBullet(11), nullptr) << "a bullet that hit is gone, its nets shown";
  EXPECT_NE(fish_->findBullet(10), nullptr);
  EXPECT_EQ(fish_->getBulletNumberOfLocal(), 0);
}

TEST_F(FishHitsTest, ABulletOverManyFishChoosesAmongTheFirstThreeFound) {
  Seat(0);
  for (int id = 1; id <= 4; ++id) {
    AddStillFish(id, {kCannonX, 400});
  }
  Frames(1);
  std::vector<int> order;
  for (const auto& [id, fish] : fish_->fishes()) {
    order.push_back(id);
  }
  engine::Random::Replace([] { return 5L; });  // 5 mod 3: the third candidate
  Fire(0, 1, 0);
  Frames(40);
  engine::Random::Restore();
  ASSERT_EQ(captures_.size(), 1u);
  EXPECT_EQ(captures_[0].second, order[2]);
}

TEST_F(FishHitsTest, WithALockBulletsTestOnlyTheLockedFish) {
  Seat(0);
  AddStillFish(1, {kCannonX, 300});
  AddStillFish(2, {kCannonX, 340});
  AddStillFish(3, {kCannonX, 600});
  Frames(1);
  fire_->onClickLock(true);
  fire_->tryLockFish({kCannonX, 600});
  ASSERT_EQ(fire_->getLocalLockTarget(), fish_->findFish(3));
  EXPECT_EQ(requests_.back(), (std::pair<int, long long>{64, 3}));
  Fire(0, 1, 0);
  Frames(24);  // past the first two fish
  EXPECT_TRUE(captures_.empty());
  EXPECT_NE(fish_->findBullet(1), nullptr);
  Frames(20);
  EXPECT_EQ(captures_, (std::vector<std::pair<int, int>>{{1, 3}}));
}

TEST_F(FishHitsTest, CaptureNoticesShowTrayAndShakeByTheirMultiplier) {
  Seat(0);
  struct Case {
    int multiplier;
    int gold;
    bool tray;
    bool shake;
  };
  const Case cases[] = {{39, 500, false, false}, {40, 500, true, false}, {40, 0, false, false}, {100, 500, true, true}};
  int id = 1;
  for (const Case& c : cases) {
    AddStillFish(id, {700, 400});
    Fire(0, id, 45);
    Frames(1);
    MSG_FISH_CAPTURE_NOTIFY capture;
    capture.seat = 0;
    capture.bulletId = id;
    capture.gold = c.gold;
    capture.multiplier = c.multiplier;
    auto& item = capture.fish.emplace_back();
    item.fishId = id;
    item.gold = c.gold;
    MyData::instance().onCaptureNotify(capture);
    EXPECT_EQ(fish_->findBullet(id), nullptr);
    EXPECT_EQ(host_.FindByPicture("bonus_tray.png") != nullptr, c.tray) << "multiplier " << c.multiplier;
    EXPECT_EQ(scene_->NumberOfRunningActions() > 0, c.shake) << "multiplier " << c.multiplier;
    EXPECT_NE(host_.FindByPicture("net_1.png"), nullptr);
    Frames(300);  // everything that capture showed is over
    EXPECT_EQ(host_.FindByPicture("bonus_tray.png"), nullptr);
    ++id;
  }
}

TEST_F(FishHitsTest, ATableWelcomeKeepsOwnBulletsOnAReconnectAndClearsAllForAnotherTable) {
  Seat(0, 100000, {1}, 7);
  AddStillFish(1, {700, 400});
  Fire(0, 1, 45);
  Fire(1, 2, 45);
  Seat(0, 100000, {1}, 7);
  EXPECT_NE(fish_->findBullet(1), nullptr);
  EXPECT_EQ(fish_->findBullet(2), nullptr);
  EXPECT_NE(fish_->findFish(1), nullptr);
  Fire(1, 3, 45);
  plovex::MSG_TABLE_PLAYER_LEAVE_NOTIFY leave;
  leave.chair = 1;
  leave.userId = 701;
  MyData::instance().onPlayerLeaveNotify(leave);
  EXPECT_EQ(fish_->findBullet(3), nullptr) << "a leaving player's bullets go";
  Seat(0, 100000, {1}, 8);
  EXPECT_TRUE(fish_->bullets().empty());
  EXPECT_TRUE(fish_->fishes().empty());
}

}  // namespace
}  // namespace Fish::testing
