// Fish on their tracks: when they show up, how fast they swim before and after a stage change, how mirroring and
// turning place them, how they fade out at the end, and which fish are dropped instead of shown.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "fish/world_fixture.h"

namespace Fish::testing {
namespace {

constexpr float kStep = 8 * 1365.0f / 1136;  // one step of the long track, in play points
constexpr float kCx = 1365.0f / 2;
constexpr float kCy = 768.0f / 2;

class FishMotionTest : public WorldTest {};

TEST_F(FishMotionTest, StartDelayIsCountedInStepsAtTheFishSpeed) {
  Seat(0);
  AddFish({{.id = 1, .delay = 3, .speed = 2}});
  Fish* fish = fish_->findFish(1);
  ASSERT_NE(fish, nullptr);
  Frames(1, 1490);
  EXPECT_FALSE(fish->hasSprite());
  Frames(1, 20);
  ASSERT_TRUE(fish->hasSprite());
  EXPECT_NEAR(fish->getPosition().x, 0, 0.3);
  EXPECT_NEAR(fish->getPosition().y, kCy, 0.01);
  // Head first: the track heads right (90), the picture is turned by heading + 180.
  EXPECT_FLOAT_EQ(fish->sprite()->body()->Rotation(), 270);
  Frames(1, 240);
  EXPECT_NEAR(fish->getPosition().x, 0.5f * kStep, 0.01);
}

TEST_F(FishMotionTest, OldFishLeaveSixTimesFasterAfterAStageChange) {
  Seat(0);
  AddFish({{.id = 1, .speed = 10}});
  Frames(1, 100);
  MSG_FISH_NOTIFY_STAGE_CHANGED stage;
  stage.stage = 2;
  MyData::instance().onChangeStageNotify(stage);
  AddFish({{.id = 2, .speed = 10}});
  Frames(1, 100);
  Frames(1, 100);
  // Fish 1: one step, then six a frame; fish 2: its first frame starts it, then one step.
  EXPECT_NEAR(fish_->findFish(1)->getPosition().x, 13 * kStep, 0.05);
  EXPECT_NEAR(fish_->findFish(2)->getPosition().x, 2 * kStep, 0.05);
}

TEST_F(FishMotionTest, MirroringTurningAndOffsetsPlaceTheTrack) {
  Seat(0);
  struct Case {
    int flags;
    int angle;
    engine::Vec2 point;
    engine::Vec2 expected;
    float heading;
    float rotation;
  };
  const Case cases[] = {
      {1, 0, {kCx + 100, kCy}, {kCx - 100 + 5, kCy - 7}, 90, -270},
      {1, 180, {kCx + 100, kCy}, {kCx + 100 + 5, kCy - 7}, 90, -90},
      {2, 0, {kCx, kCy + 50}, {kCx + 5, kCy - 50 - 7}, 0, 0},
      {0, 90, {kCx + 100, kCy}, {kCx + 5, kCy - 100 - 7}, 0, 270},
      {3, 0, {kCx + 10, kCy + 20}, {kCx - 10 + 5, kCy - 20 - 7}, 30, 390},
  };
  for (const Case& c : cases) {
    Fish fish;
    ASSERT_TRUE(fish.init(fish_.get(), 1, kSmallKind, 0, 1, kLongTrack, 0, 1, 5, -7, c.angle, c.flags));
    const engine::Vec2 at = fish.convertPoint(c.point);
    EXPECT_NEAR(at.x, c.expected.x, 0.01) << "flags " << c.flags << " angle " << c.angle;
    EXPECT_NEAR(at.y, c.expected.y, 0.01) << "flags " << c.flags << " angle " << c.angle;
    EXPECT_FLOAT_EQ(fish.convertAngle(c.heading), c.rotation) << "flags " << c.flags << " angle " << c.angle;
  }
}

TEST_F(FishMotionTest, UpperSeatsTurnTheTracksRound) {
  Seat(2);
  AddFish({{.id = 1, .speed = 0}});
  Frames(1);
  // The first point (0, Cy) turned by 180 about the centre.
  EXPECT_NEAR(fish_->findFish(1)->getPosition().x, 1365, 0.01);
  EXPECT_NEAR(fish_->findFish(1)->getPosition().y, kCy, 0.01);
}

TEST_F(FishMotionTest, AtItsLastPointAFishFadesOverTwoStepsAndGoes) {
  Seat(0);
  std::vector<long long> deleted;
  MyEvent::instance().AddListener(
      71, [&deleted](int, int, long long a, long long) { deleted.push_back(a); }, 0);
  AddFish({{.id = 1, .track = kShortTrack, .speed = 4}});
  Frames(1, 500);  // two steps, and the fade-in is over
  Frames(1, 250);  // at the last point
  const std::size_t nodes = fish_->ChildCount();
  const Fish* fish = fish_->findFish(1);
  ASSERT_NE(fish, nullptr);
  EXPECT_EQ(fish->sprite()->body()->Opacity(), 255);
  EXPECT_EQ(fish->sprite()->shadow()->Opacity(), 150);
  Frames(1, 250);
  EXPECT_EQ(fish->sprite()->body()->Opacity(), 127);
  EXPECT_EQ(fish->sprite()->shadow()->Opacity(), 74) << "the shadow fades from its own opacity, never darker";
  Frames(1, 248);
  EXPECT_LE(fish->sprite()->body()->Opacity(), 2);
  EXPECT_TRUE(deleted.empty());
  Frames(1, 4);
  EXPECT_EQ(fish_->findFish(1), nullptr);
  EXPECT_EQ(deleted, std::vector<long long>{1});
  EXPECT_EQ(fish_->ChildCount(), nodes - 2) << "its body and shadow go with it";
}

TEST_F(FishMotionTest, FishThatCannotBeShownAreDroppedAndDuplicatesKeepTheFirst) {
  Seat(0);
  AddFish({{.id = 1, .track = kMissingTrack},
           {.id = 2, .track = kEmptyTrack},
           {.id = 3, .kind = kNoPictureKind},
           {.id = 4, .speed = 3},
           {.id = 4, .speed = 50}});
  EXPECT_EQ(fish_->fishes().size(), 1u);
  Frames(1, 1000);
  EXPECT_NEAR(fish_->findFish(4)->getPosition().x, 3 * kStep, 0.05);
}

TEST_F(FishMotionTest, ACaughtFishDiesForTwoSecondsAndAFishNotYetStartedDiesWithoutPictures) {
  Seat(0);
  AddFish({{.id = 1, .speed = 1}, {.id = 2, .delay = 100}});
  Frames(1);
  MSG_FISH_CAPTURE_NOTIFY capture;
  capture.seat = 0;
  capture.bulletId = 77;
  capture.gold = 30;
  capture.multiplier = 2;
  for (int id : {1, 2}) {
    auto& item = capture.fish.emplace_back();
    item.fishId = id;
    item.gold = 15;
  }
  MyData::instance().onCaptureNotify(capture);
  const engine::Vec2 at = fish_->findFish(1)->getPosition();
  EXPECT_TRUE(fish_->findFish(1)->isDying());
  EXPECT_TRUE(fish_->findFish(2)->isDying());
  EXPECT_EQ(fish_->findFish(1)->sprite()->shadow(), nullptr);
  Frames(60, 16);
  EXPECT_EQ(fish_->findFish(1)->getPosition().x, at.x) << "a dying fish stands still";
  Frames(70, 16);
  EXPECT_TRUE(fish_->fishes().empty());
}

// Which fish carry a halo, and where it stands: a child of its own fish's body, centred on it, beneath it. Nothing of
// it needs drawing.
TEST_F(FishMotionTest, ASpecialFishCarriesItsHaloAsAChildBeneathItsBody) {
  Seat(0);
  struct Case {
    int kind;
    int variant;
    const char* halo;  // null: none
  };
  const Case cases[] = {
      {kSmallKind, 0, nullptr},
      {kLargeKind, 2, "fish_effect_2.png"},
      {kLargeKind, 3, "fish_effect_1.png"},
      {FishProfile::kBombKind, 0, "halo_1.png"},
  };
  int id = 0;
  for (const Case& c : cases) {
    ++id;
    AddStillFish(id, {300.0f + 150.0f * static_cast<float>(id), 384}, c.kind, c.variant);
  }
  Frames(5);
  id = 0;
  for (const Case& c : cases) {
    const Fish* fish = fish_->findFish(++id);
    ASSERT_NE(fish, nullptr);
    ASSERT_TRUE(fish->hasSprite()) << c.kind;
    engine::Sprite* body = fish->sprite()->body();
    if (c.halo == nullptr) {
      EXPECT_EQ(body->ChildCount(), 0u) << c.kind;
      continue;
    }
    ASSERT_EQ(body->ChildCount(), 1u) << c.kind << "/" << c.variant;
    const engine::Node* halo = body->Children()[0].get();
    EXPECT_EQ(halo->PictureName(), c.halo);
    EXPECT_EQ(halo->LocalZOrder(), -1) << "beneath its fish";
    EXPECT_FLOAT_EQ(halo->Position().x, body->ContentSize().width / 2);
    EXPECT_FLOAT_EQ(halo->Position().y, body->ContentSize().height / 2);
  }
}

class FishHaloTest : public WorldTest {
 protected:
  FishHaloTest() : WorldTest(true) {
    // A solid red halo, large enough to reach past its fish.
    auto texture = engine::Texture::FromPixels(kHaloSide, kHaloSide, RedPixels());
    engine::SpriteFrameCache::instance().Add(
        kHalo, engine::SpriteFrame::Create(texture.get(), {0, 0, kHaloSide, kHaloSide}, kHalo).get());
  }
  ~FishHaloTest() override { engine::SpriteFrameCache::instance().Remove(kHalo); }

  static std::vector<std::uint8_t> RedPixels() {
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < kHaloSide * kHaloSide; ++i) {
      pixels.insert(pixels.end(), {255, 0, 0, 255});
    }
    return pixels;
  }
  static bool Red(engine::Color4B pixel) { return pixel.r > 240 && pixel.g < 20 && pixel.b < 20; }

  static constexpr const char* kHalo = "fish_effect_2.png";
  static constexpr int kHaloSide = 300;
};

TEST_F(FishHaloTest, AHaloLiesBeneathItsOwnFishAndOverTheFishDrawnBeforeIt) {
  if (!host_.CanDraw()) {
    GTEST_SKIP() << "no GL ES 2 context";
  }
  Seat(0);
  // A small fish inside the halo of a large special fish beside it; both stand upright, the large one 96 wide.
  const engine::Vec2 small{500, 384};
  const engine::Vec2 large{620, 384};
  AddStillFish(1, small);
  AddStillFish(2, large, kLargeKind, 2);
  Frames(40);
  const FishSprite* sprite = fish_->findFish(2)->sprite();
  ASSERT_NE(sprite, nullptr);
  EXPECT_TRUE(Red(host_.PixelAt(small))) << "the halo covers the fish of a lower kind";
  EXPECT_FALSE(Red(host_.PixelAt(large))) << "its own fish lies over it";
  EXPECT_TRUE(Red(host_.PixelAt({large.x + 130, large.y})));
  ASSERT_EQ(sprite->body()->ChildCount(), 1u);
  EXPECT_EQ(sprite->body()->Children()[0]->LocalZOrder(), FishSprite::kHaloZOrder);
}

}  // namespace
}  // namespace Fish::testing
