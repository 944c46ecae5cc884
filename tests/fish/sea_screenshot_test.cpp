// The sea as the pack draws it, at 4:3 and 16:9: every kind of fish on the tracks, the four cannons, bullets of the
// three looks, a lock, a capture's coins and tray, and a stage wipe half done; with no picture missing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/layer.h"
#include "engine/system/file_utils.h"
#include "engine/testing/test_host.h"
#include "games/fish/view/fire_manager.h"
#include "games/fish/view/fish_manager.h"
#include "games/fish/view/fish_profile.h"
#include "games/fish/view/my_data.h"
#include "games/fish/view/my_event.h"
#include "games/fish/view/pao_manager.h"
#include "games/fish/view/stage_manager.h"
#include "games/fish/view/track_data.h"
#include "services/user_interface.h"
#include "support/build_paths.h"
#include "support/stepped_clock.h"
#include "util/clock.h"

namespace Fish {
namespace {

// Feeds hand-built notices to MyData, lets the managers on one shared table layer react over many
// small frames, and saves what the window then shows as PNG files. The tests reach the managers
// through MyData and read fish_ only to pick a target or to count. The order of calls matters:
// seats are filled first, then fish are added, then enough frames run for the scene to reach the
// wanted moment before Shot. The pictures are saved, not compared with stored ones; what can fail
// is a missing resource, a count or the saving itself.
constexpr unsigned kLocalUser = 900;
const char* const kSheets[] = {"game/fish/img/panel.plist", "game/fish/img/fly_gold.plist", "game/fish/img/misc.plist",
                               "game/fish/shot/shot1.plist", "game/fish/img/match.plist"};

class SeaScreenshotTest : public ::testing::TestWithParam<engine::Size> {
 protected:
  SeaScreenshotTest() : host_(GetParam(), true) {
    engine::FileUtils::instance().SetSearchPaths({support::PackDir()});
    // The lambda holds this, so the destructor has to put the previous source back before clock_
    // is gone.
    previousClock_ = Tavik::set_time_source([this] { return clock_.now(); });
    for (const char* sheet : kSheets) {
      engine::SpriteFrameCache::instance().AddSheet(sheet);
    }
    IUser::shareLocalUser()->setId(kLocalUser);
    scene_ = host_.RunScene();
    table_ = engine::Layer::Create();
    scene_->AddChild(table_.get());
    // Both are singletons that outlive a test, so they are brought to a starting state before any
    // manager is built.
    MyEvent::instance().reset();
    MyData::instance().init();
    stages_ = std::make_unique<StageManager>(table_.get());
    pao_ = std::make_unique<PaoManager>(table_.get());
    fish_ = FishManager::create(table_.get());
    fire_ = FireManager::create(table_.get());
  }
  ~SeaScreenshotTest() override {
    // Managers go before the data is cleared. pao_ and stages_ are reset by hand because members
    // are otherwise destroyed after this body, when tracks, profiles and shared data are already
    // gone.
    fire_->RemoveFromParent();
    fish_->RemoveFromParent();
    pao_.reset();
    stages_.reset();
    TrackData::clear();
    FishProfile::clear();
    MyData::instance().clear();
    MyEvent::instance().reset();
    Tavik::set_time_source(previousClock_);
  }

  // The clock moves before the host, so each frame sees its new time. The host takes seconds: 16
  // ms becomes 0.016, and Frames(300) plays 4.8 seconds.
  void Frames(int count, int ms = 16) {
    for (int i = 0; i < count; ++i) {
      clock_.Step(ms);
      host_.Step(1, static_cast<float>(ms) / 1000);
    }
  }

  // A player on every seat, the local one on seat 0, with the cannon sizes by seat.
  static void SeatEveryone(const int (&sizes)[kSeatCount]) {
    plovex::MSG_TABLE_WELCOME_NOTIFY welcome;
    welcome.tableId = 3;
    for (int seat = 0; seat < kSeatCount; ++seat) {
      plovex::QVM_TABLE_PLAYER player;
      // Seat 0 gets the id set on the local user in the constructor, the others 701 to 703, so the
      // map keyed by id keeps one entry for each seat.
      player.userId = seat == 0 ? kLocalUser : 700 + static_cast<unsigned>(seat);
      player.chair = seat;
      player.gold = 50000;
      welcome.players[player.userId] = player;
    }
    MyData::instance().onTableWelcomeNotify(welcome);
    MSG_FISH_NOTIFY_WELCOME game;
    game.stage = 1;
    for (int size : {10, 50, 100, 500, 1000}) {
      game.sizes.push_back(size);
    }
    for (int seat = 0; seat < kSeatCount; ++seat) {
      game.seats[seat].size = sizes[seat];
    }
    MyData::instance().onWelcomNotify(game);
  }

  // The size is part of the file name, so the two window shapes don't overwrite each other: "fish"
  // gives sea_fish_1024x768.png and sea_fish_1365x768.png.
  void Shot(const std::string& name) {
    const engine::Size size = GetParam();
    const std::string path = support::ScreenshotDir("fish") + "/sea_" + name + "_" +
                             std::to_string(static_cast<int>(size.width)) + "x" +
                             std::to_string(static_cast<int>(size.height)) + ".png";
    EXPECT_TRUE(host_.Screenshot(path)) << path;
  }

  // Declared first and so destroyed last: the table and the managers below are released while the
  // host still stands.
  engine::testing::TestHost host_;
  support::SteppedClock clock_;
  Tavik::TimeSource previousClock_;
  engine::Scene* scene_ = nullptr;
  engine::Ref<engine::Layer> table_;
  std::unique_ptr<StageManager> stages_;
  std::unique_ptr<PaoManager> pao_;
  engine::Ref<FishManager> fish_;
  engine::Ref<FireManager> fire_;
};

TEST_P(SeaScreenshotTest, EveryKindCannonsBulletsLockAndACapture) {
  const int sizes[] = {10, 50, 500, 1000};
  SeatEveryone(sizes);

  MSG_FISH_NOTIFY_ADD_FISH fish;
  for (int kind = 1; kind <= 26; ++kind) {
    auto& item = fish.fish.emplace_back();
    item.fishId = kind;
    // The 26th round stands for the bomb kind, so the ids run on from 1 to 26 whatever number that
    // kind has.
    item.kind = kind == 26 ? kBombKind : kind;
    item.variant = kind == 4 ? 2 : kind == 9 ? 3 : 0;
    item.value = kind * 3;
    // 7 and 30 share no factor, so the 26 fish get 26 different tracks within 1 to 30: kind 1
    // takes track 8, kind 5 track 6, the bomb track 3.
    item.trackId = 1 + (kind * 7) % 30;
    item.speed = 10;
    // Sideways shifts run from -60 to 60 in steps of 30: kind 5 gives -60, kind 7 gives 0, kind 4
    // gives 60.
    item.dx = (kind % 5) * 30 - 60;
  }
  MyData::instance().onAddFishNotify(fish);
  Frames(300);  // the fish swim in from the edges
  for (int seat = 0; seat < kSeatCount; ++seat) {
    MSG_FISH_FIRE_NOTIFY shot;
    shot.seat = seat;
    shot.bulletId = 100 + seat;
    shot.size = sizes[seat];
    shot.angle = 25 - seat * 15;
    MyData::instance().onFireNotify(shot);
  }
  MSG_FISH_LOCK_NOTIFY lock;
  lock.seat = 2;
  // Reads the first entry, so at least one fish must still be swimming after the 4.8 seconds
  // above.
  lock.fishId = static_cast<int>(fish_->fishes().begin()->first);
  MyData::instance().onLockNotify(lock);
  Frames(10);
  EXPECT_TRUE(host_.MissingResources().empty());
  Shot("fish");

  // A big catch by the local player: coins, the gain and the tray.
  const Fish* caught = nullptr;
  for (const auto& [id, one] : fish_->fishes()) {
    // The fish must be more than 100 from the left and right edges, which keeps the capture inside
    // the picture.
    if (one.isTargetable() && one.getPosition().x > 100 && one.getPosition().x < GetParam().width - 100) {
      caught = &one;
      break;
    }
  }
  ASSERT_NE(caught, nullptr);
  MSG_FISH_CAPTURE_NOTIFY capture;
  capture.seat = 0;
  capture.bulletId = 100;
  capture.gold = 2400;
  capture.multiplier = 60;
  auto& item = capture.fish.emplace_back();
  // caught points into the manager's container, so the id is copied before the capture is told and
  // the fish can go.
  item.fishId = caught->id();
  item.gold = 2400;
  MyData::instance().onCaptureNotify(capture);
  Frames(30);
  MSG_FISH_NOTIFY_STAGE_CHANGED stage;
  stage.stage = 2;
  MyData::instance().onChangeStageNotify(stage);
  // The coins had 480 ms before the stage changed; 1.92 seconds more show them together with the
  // unfinished wipe.
  Frames(120);
  EXPECT_TRUE(host_.MissingResources().empty());
  Shot("capture_and_wipe");
}

// Two special fish whose halos overlap, a small fish under the lower one's halo and a large one over the upper's:
// each halo lies just beneath its own fish.
TEST_P(SeaScreenshotTest, OverlappingHalosLieEachBeneathItsOwnFish) {
  SeatEveryone({10, 50, 500, 1000});
  const engine::Size window = GetParam();
  struct Still {
    int kind;
    int variant;
    engine::Vec2 at;  // in parts of the window
  };
  const Still stills[] = {
      {3, 0, {0.36f, 0.5f}}, {9, 3, {0.42f, 0.5f}}, {12, 2, {0.55f, 0.55f}}, {17, 0, {0.63f, 0.5f}}};
  MSG_FISH_NOTIFY_ADD_FISH fish;
  for (const Still& still : stills) {
    auto& item = fish.fish.emplace_back();
    // Taken after the item is added, so the ids are 1 to 4.
    item.fishId = static_cast<int>(fish.fish.size());
    item.kind = still.kind;
    item.variant = still.variant;
    item.value = 5;
    item.trackId = 1;
    item.speed = 0;
    // Standing at the track's first point, moved to the place.
    const TrackPoint first = TrackData::find(1)->points.front();
    // Places are parts of the window, so gaps grow with it: 0.36 and 0.42 lie about 61 apart at
    // width 1024 and 82 at 1365. The cast drops the fraction.
    item.dx = static_cast<int>(still.at.x * window.width - first.x);
    item.dy = static_cast<int>(still.at.y * window.height - first.y);
  }
  MyData::instance().onAddFishNotify(fish);
  Frames(40);
  EXPECT_EQ(fish_->fishes().size(), std::size(stills));
  EXPECT_TRUE(host_.MissingResources().empty());
  Shot("halos");
}

INSTANTIATE_TEST_SUITE_P(Screens, SeaScreenshotTest,
                         ::testing::Values(engine::Size{1024, 768}, engine::Size{1365, 768}));

}  // namespace
}  // namespace Fish
