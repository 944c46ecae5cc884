// Fish kinds: layers and shadow offset, the frames an animation takes from its sheet and lets go again, the toad's
// blink, the bomb, and the frame delays by kind.
#include "games/fish/view/fish_profile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

#include "engine/render/sprite_frame_cache.h"
#include "engine/system/file_utils.h"
#include "engine/testing/test_host.h"
#include "support/build_paths.h"

namespace Fish {
namespace {

class FishProfileTest : public ::testing::Test {
 protected:
  FishProfileTest() : host_({1365, 768}, true) {
    dir_ = std::filesystem::temp_directory_path() / ("fish_kinds_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_ / "game/fish/fish");
    engine::FileUtils::instance().SetSearchPaths({dir_.string(), support::PackDir()});
    FishProfile::clear();
  }
  ~FishProfileTest() override {
    FishProfile::clear();
    // The sheets written here must not stand in for the pack's in a later test of the process.
    for (const int kind : {7, 25}) {
      engine::SpriteFrameCache::instance().RemoveSheet(FishProfile::sheetName(kind));
    }
    std::filesystem::remove_all(dir_);
  }

  // A sheet of the kind with the given frame numbers, cut from a picture of the pack.
  void WriteSheet(int kind, std::initializer_list<int> numbers) const {
    engine::SpriteFrameCache::instance().RemoveSheet(FishProfile::sheetName(kind));
    std::ofstream out(dir_ / FishProfile::sheetName(kind));
    out << "<sheet texture=\"common/coinAni/coinAni.png\">\n";
    for (const int number : numbers) {
      out << "<frame name=\"" << FishProfile::frameName(kind, number) << "\" x=\"0\" y=\"0\" w=\"" << number
          << "\" h=\"8\"/>\n";
    }
    out << "</sheet>\n";
  }

  engine::testing::TestHost host_;
  std::filesystem::path dir_;
};

TEST_F(FishProfileTest, NumberingStopsAtTheFirstGap) {
  WriteSheet(7, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15});
  const auto profile = FishProfile::find(7);
  EXPECT_EQ(profile->kind, 7);
  EXPECT_EQ(profile->bodyZOrder, 70);
  EXPECT_EQ(profile->shadowZOrder, 69);
  EXPECT_EQ(profile->shadowOffsetX, 50);
  EXPECT_EQ(profile->shadowOffsetY, -40);
  ASSERT_TRUE(profile->hasFrames());
  EXPECT_EQ(profile->animation->Frames().size(), 12u);
  EXPECT_EQ(profile->firstFrame(), engine::SpriteFrameCache::instance().Find("fish_7_01.png"));
  EXPECT_FLOAT_EQ(profile->animation->DelayPerFrame(), 0.083f);
  EXPECT_NE(profile->createSwimAction(), nullptr);
  EXPECT_EQ(FishProfile::find(7), profile) << "made once";
  // Leaving the table lets the kind's sheet go with the profiles, so that visits of many kinds hold nothing.
  FishProfile::clear();
  EXPECT_EQ(engine::SpriteFrameCache::instance().Find("fish_7_01.png"), nullptr);
}

TEST_F(FishProfileTest, TheToadBlinksItsThreePicturesInFifteenFrames) {
  WriteSheet(25, {1, 2, 3});
  const auto profile = FishProfile::find(25);
  ASSERT_TRUE(profile->hasFrames());
  const auto& frames = profile->animation->Frames();
  ASSERT_EQ(frames.size(), 15u);
  EXPECT_FLOAT_EQ(profile->animation->DelayPerFrame(), 0.1f);
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const char* name = i == 1 ? "fish_25_02.png" : i == 2 ? "fish_25_03.png" : "fish_25_01.png";
    EXPECT_EQ(frames[i]->Name(), name) << i;
  }
}

TEST_F(FishProfileTest, TheBombAndAKindWithoutPicturesHaveNoAnimation) {
  for (const int kind : {100, 55}) {
    const auto profile = FishProfile::find(kind);
    EXPECT_EQ(profile->bodyZOrder, kind * 10);
    EXPECT_FALSE(profile->hasFrames()) << kind;
    EXPECT_EQ(profile->firstFrame(), nullptr);
    EXPECT_EQ(profile->createSwimAction(), nullptr);
  }
}

TEST(FishProfileDelayTest, SlowKindsBeatTheirFinsSlowly) {
  const struct {
    int kind;
    float delay;
  } cases[] = {{5, 0.04f},   {30, 0.04f},  {1, 0.04f},   {25, 0.04f},  {15, 0.083f}, {6, 0.083f}, {10, 0.083f},
               {11, 0.125f}, {18, 0.125f}, {24, 0.125f}, {14, 0.166f}, {19, 0.166f}, {21, 0.166f}};
  for (const auto& c : cases) {
    FishProfile profile;
    profile.kind = c.kind;
    EXPECT_FLOAT_EQ(profile.getAnimationDelay(), c.delay) << c.kind;
  }
}

}  // namespace
}  // namespace Fish
