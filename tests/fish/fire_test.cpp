// The local player's firing and the locks: the shot rate on the stepped clock, the gold and bullet limits, the aim,
// what a touch does without a seat or without gold, the four seats' locks, and the cannons' size requests and sound.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/touch.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/system/file_utils.h"
#include "fish/world_fixture.h"
#include "games/fish/view/my_kmatch.h"
#include "support/build_paths.h"
#include "table/table_environment.h"
#include "ui/button.h"

namespace Fish::testing {
namespace {

// Adds helpers to the shared world fixture. The tests seat players, step frames of a given number
// of milliseconds and read what the game asked for from requests_, pairs of an event number and a
// value; clearing requests_ starts a new count of shots.
class FireTest : public WorldTest {
 protected:
  // About 429.2, the x of seat 0's cannon: a touch straight above it gives angle 0 in the aim
  // test.
  static constexpr float kCannonX = 1365.0f / 2 - 1365.0f / 1024 * 190;
  // The dialog showing the text is there; it is taken away, as its button would.
  void Dismiss(const char* text) {
    // Finding the text doubles as the check that the dialog is shown; a failed assertion leaves
    // only this helper, not the calling test.
    engine::Node* node = host_.FindByText(text);
    ASSERT_NE(node, nullptr) << text;
    // Climbs from the text to the dialog's outermost node, the direct child of scene_; the text
    // must lie below scene_ for the climb to end.
    while (node->Parent() != scene_) {
      node = node->Parent();
    }
    node->RemoveFromParent();
  }
  std::vector<long long> Angles() const {
    std::vector<long long> angles;
    for (const auto& [event, a] : requests_) {
      // Event 60 carries the shot's angle as its value; other events are passed over.
      if (event == 60) {
        angles.push_back(a);
      }
    }
    return angles;
  }
};

TEST_F(FireTest, AHeldTouchFiresEvery300MsAndFastFireEvery150) {
  Seat(0);
  host_.TouchDown({700, 500});
  Frames(100, 10);        // one second
  EXPECT_EQ(Shots(), 4);  // at 10, 310, 610 and 910 ms
  host_.TouchUp({700, 500});
  // Half a second also lets the firing interval run out, so the next touch can fire on its first
  // frame.
  Frames(50, 10);
  EXPECT_EQ(Shots(), 4);

  requests_.clear();
  MyEvent::instance().DispatchEvent(kEventClickSpeed, 1, 0);
  host_.TouchDown({700, 500});
  Frames(100, 10);
  // At 10, 160, 310, 460, 610, 760 and 910 ms.
  EXPECT_EQ(Shots(), 7);
  host_.TouchUp({700, 500});
}

TEST_F(FireTest, ATapFiresOneShotEvenWhenItEndsBeforeTheNextFrame) {
  Seat(0);
  host_.Tap({700, 500});
  // 600 ms leaves room for a second shot at 310 ms, which would show if the tap were taken for a
  // held touch.
  Frames(60, 10);
  EXPECT_EQ(Shots(), 1);
}

TEST_F(FireTest, AutomaticFireStopsAtTwentyLocalBulletsAndWithoutGold) {
  Seat(0, 10);
  for (int id = 1; id <= 20; ++id) {
    Fire(0, id, 10);
  }
  MyEvent::instance().DispatchEvent(kEventClickAuto, 1, 0);
  Frames(60, 10);
  EXPECT_EQ(Shots(), 0);
  // Ending bullet 5 leaves 19 of the 20, and the firing interval has long passed, so the very next
  // frame fires.
  MSG_FISH_CAPTURE_NOTIFY miss;
  miss.seat = 0;
  miss.bulletId = 5;
  MyData::instance().onCaptureNotify(miss);
  Frames(1, 10);
  EXPECT_EQ(Shots(), 1);
  // Gold below the cannon size: no shot, however long.
  MyData::instance().onPlayerGoldChanged(0, 9);
  Frames(100, 10);
  EXPECT_EQ(Shots(), 1);
}

TEST_F(FireTest, TheAimTurnsTheCannonAndLevelOrLowerTargetsGiveNinety) {
  Seat(0);
  struct Case {
    engine::Vec2 touch;
    int angle;
  };
  // 176.7 / 300 is the tangent of 30.5 degrees: the angle is cut to whole degrees towards 0.
  const Case cases[] = {{{kCannonX, 600}, 0},       {{kCannonX + 176.7f, 380}, 30}, {{kCannonX - 176.7f, 380}, -30},
                        {{kCannonX + 100, 80}, 90}, {{kCannonX + 100, 20}, 90},     {{kCannonX - 100, 20}, -90}};
  for (const Case& c : cases) {
    requests_.clear();
    host_.Tap(c.touch);
    // One frame of 400 ms exceeds the 300 ms interval, so the tap in the next case is not held
    // back.
    Frames(1, 400);
    ASSERT_EQ(Angles().size(), 1u);
    EXPECT_EQ(Angles()[0], c.angle) << c.touch.x << ", " << c.touch.y;
    EXPECT_FLOAT_EQ(pao_->getPao(0)->barrelRotation(), static_cast<float>(c.angle));
  }
}

TEST_F(FireTest, WithoutASeatATouchIsLeftToWhatLiesBehind) {
  bool behind = false;
  struct Behind : engine::Node {
    bool* reached = nullptr;
    bool touchBegan(const engine::Touch&) override {
      *reached = true;
      return true;
    }
  };
  auto back = engine::MakeRef<Behind>();
  back->reached = &behind;
  // Lower numbers are asked first, so 100 puts this node late in the order, where a swallowed
  // claim in front of it would leave behind false.
  back->SetTouchPriority(100);
  back->SetTouchEnabled(true);
  scene_->AddChild(back.get(), -1);
  host_.Tap({700, 500});
  Frames(30, 10);
  EXPECT_TRUE(behind);
  EXPECT_EQ(Shots(), 0);
  EXPECT_EQ(host_.FindByText("您的金币不足，\r\n是否需要快速充值？"), nullptr);
}

TEST_F(FireTest, ATouchWithoutGoldAsksToTopUpAndInAMatchTellsOfTheBullets) {
  Seat(0, 5);
  host_.Tap({700, 500});
  Frames(30, 10);
  EXPECT_EQ(Shots(), 0);
  Dismiss("您的金币不足，\r\n是否需要快速充值？");

  MyKmatch::instance().init();
  plovex::MSG_KMATCH_NOTIFY_RULES rules;
  rules.timeLimit = 5;
  MyKmatch::instance().onNotifyRules(rules);
  // Gold is still 5, below the cannon size of 10 but not 0, so the advice is a smaller cannon; at
  // 0 the text says the bullets are used up.
  host_.Tap({700, 500});
  Frames(1, 10);
  Dismiss("您的子弹不足，请切换\r\n成小炮再试！");
  MyData::instance().onPlayerGoldChanged(0, 0);
  host_.Tap({700, 500});
  Frames(1, 10);
  Dismiss("您的子弹已用尽，无法开炮，\r\n请耐心等待比赛结束！");
  EXPECT_EQ(Shots(), 0);
  // The match object is shared by the whole process, so its match state is cleared for the tests
  // that follow.
  MyKmatch::instance().clear();
  MyKmatch::instance().init();
}

TEST_F(FireTest, ALockFiresByItselfAtItsFish) {
  Seat(0);
  AddStillFish(1, {kCannonX + 176.7f, 380});
  Frames(1);
  MyEvent::instance().DispatchEvent(kEventClickLock, 1, 0);
  host_.Tap({kCannonX + 176.7f, 380});
  Frames(1, 10);
  // Drops the first shot, fired at 10 ms; the next second then holds those at 310, 610 and 910 ms.
  requests_.clear();
  Frames(100, 10);
  EXPECT_EQ(Angles(), (std::vector<long long>{30, 30, 30}));
  // Switching lock mode off lets go and tells the server once.
  MyEvent::instance().DispatchEvent(kEventClickLock, 0, 0);
  EXPECT_EQ(requests_.back(), (std::pair<int, long long>{64, 0}));
  EXPECT_EQ(fire_->getLocalLockTarget(), nullptr);
  // No fish is locked this time, so switching on and off must send nothing.
  requests_.clear();
  MyEvent::instance().DispatchEvent(kEventClickLock, 1, 0);
  MyEvent::instance().DispatchEvent(kEventClickLock, 0, 0);
  EXPECT_TRUE(requests_.empty());
}

TEST_F(FireTest, LocksOfOtherSeatsFollowTheirNoticesAndLetGoWhenTheFishCannotBeFollowed) {
  Seat(0, 100000, {1, 2, 3});
  AddStillFish(1, {700, 400});
  AddStillFish(2, {-30, 400});
  AddStillFish(3, {-50, 400});
  AddStillFish(4, {900, 300});
  Frames(1);
  const auto lock = [](int seat, int fish) {
    MSG_FISH_LOCK_NOTIFY notice;
    notice.seat = seat;
    notice.fishId = fish;
    MyData::instance().onLockNotify(notice);
  };
  lock(1, 1);
  lock(2, 2);
  lock(3, 3);
  EXPECT_EQ(fire_->lockNode(1).fishId(), 1);
  EXPECT_NE(fire_->lockNode(1).marker(), nullptr);
  EXPECT_EQ(fire_->lockNode(2).fishId(), 2) << "within two thirds of the marker beyond the edge";
  EXPECT_EQ(fire_->lockNode(3).fishId(), 0) << "further out";
  // The dots run from the seat's cannon to the fish.
  const engine::Vec2 from = pao_->getPaoPosition(1);
  // Index 7 is the eighth dot, at 8/9 of the way from cannon to fish.
  const engine::Vec2 dot = fire_->lockNode(1).dot(8 - 1)->Position();
  const float to = fish_->findFish(1)->getPosition().x;
  EXPECT_NEAR(dot.x, from.x + (to - from.x) * 8 / 9, 0.01);

  lock(1, 4);
  EXPECT_EQ(fire_->lockNode(1).fishId(), 4);
  lock(1, 0);
  EXPECT_EQ(fire_->lockNode(1).fishId(), 0);
  EXPECT_EQ(fire_->lockNode(1).marker(), nullptr);
  lock(0, 1);
  EXPECT_EQ(fire_->lockNode(0).fishId(), 0) << "the local seat's lock is set by its own touch";

  lock(1, 1);
  RaiseEvent(kEventDeleteFish, 1);
  EXPECT_EQ(fire_->lockNode(1).fishId(), 0);
}

TEST_F(FireTest, AWelcomeForAnotherTableClearsEveryLockAndAReconnectKeepsThem) {
  Seat(0, 100000, {1}, 7);
  AddStillFish(1, {700, 400});
  AddStillFish(2, {900, 400});
  Frames(1);
  MSG_FISH_LOCK_NOTIFY notice;
  notice.seat = 1;
  notice.fishId = 2;
  MyData::instance().onLockNotify(notice);
  fire_->onClickLock(true);
  fire_->tryLockFish({700, 400});
  ASSERT_EQ(fire_->lockNode(0).fishId(), 1);
  // The last argument is the table: 7 again is a reconnect, 8 below is another table.
  Seat(0, 100000, {1}, 7);
  EXPECT_EQ(fire_->lockNode(0).fishId(), 1);
  EXPECT_EQ(fire_->lockNode(1).fishId(), 2);
  Seat(0, 100000, {1}, 8);
  EXPECT_EQ(fire_->lockNode(0).fishId(), 0);
  EXPECT_EQ(fire_->lockNode(1).fishId(), 0);
  EXPECT_EQ(host_.FindByPicture("lock_point.png"), nullptr);
  Frames(10);
  EXPECT_EQ(Shots(), 0) << "no shot at a fish of the old table";
}

TEST_F(FireTest, EveryCannonsSizeNumberReadsUprightAlsoAfterAChange) {
  // The number needs the pack's digits and frames.
  const auto folders = engine::FileUtils::instance().SearchPaths();
  // Search paths and sheets are process-wide, so the old paths are kept and put back at the end.
  engine::FileUtils::instance().SetSearchPaths({support::PackDir()});
  ASSERT_TRUE(engine::SpriteFrameCache::instance().AddSheet("game/fish/img/misc.plist"));
  Seat(0, 100000, {1, 2, 3});
  const auto upright = [this](int seat) {
    PaoNode* cannon = pao_->getPao(seat);
    if (cannon == nullptr || cannon->sizeLabel() == nullptr) {
      return false;
    }
    // The turns of cannon and number add up, so 180 + 180 = 360 leaves 0 and reads upright.
    const float turn = std::fmod(cannon->Rotation() + cannon->sizeLabel()->Rotation(), 360.0f);
    return turn == 0;
  };
  for (int seat = 0; seat < 4; ++seat) {
    EXPECT_TRUE(upright(seat)) << "seat " << seat;
  }
  EXPECT_EQ(pao_->getPao(2)->Rotation(), 180) << "an upper seat's cannon is turned over";
  MSG_FISH_ADJUST_PAO_NOTIFY adjust;
  adjust.seat = 3;
  adjust.size = 50;
  MyData::instance().onAdjustPaoNotify(adjust);
  EXPECT_EQ(pao_->getPao(3)->size(), 50);
  EXPECT_TRUE(upright(3));
  // The cannons go first, because their numbers use the frames of the sheet removed next.
  pao_.reset();
  engine::SpriteFrameCache::instance().RemoveSheet("game/fish/img/misc.plist");
  engine::FileUtils::instance().SetSearchPaths(folders);
}

TEST_F(FireTest, SizeRequestsAreThrottledAndTheClickSoundComesBackWhenTheCannonsGo) {
  Seat(0, 100000, {1});
  PaoNode* cannon = pao_->getPao(0);
  ASSERT_NE(cannon, nullptr);
  EXPECT_FALSE(ui::CButton::IsBtnClickSndEnabled());
  cannon->onClickedPlus();
  cannon->onClickedPlus();
  // The first plus asks for 20 and starts a 300 ms pause; the second plus and the minus at 299 ms
  // are dropped. The minus at 300 ms goes through and asks for 500, since stepping down from 10
  // wraps round.
  Frames(1, 299);
  cannon->onClickedMinus();
  Frames(1, 1);
  cannon->onClickedMinus();
  const std::vector<std::pair<int, long long>> expected{{50, 20}, {50, 500}};
  EXPECT_EQ(requests_, expected);
  // The size changes only with the server's notice.
  EXPECT_EQ(cannon->size(), 10);
  MSG_FISH_ADJUST_PAO_NOTIFY adjust;
  adjust.seat = 0;
  adjust.size = 500;
  MyData::instance().onAdjustPaoNotify(adjust);
  EXPECT_EQ(cannon->size(), 500);
  EXPECT_NE(host_.FindByPicture("pao_1_3.png"), nullptr);

  TableEnvironment().SetSndEffectMute(false);
  pao_.reset();
  EXPECT_TRUE(ui::CButton::IsBtnClickSndEnabled());
}

}  // namespace
}  // namespace Fish::testing
