/*
 * Runs AnimatePacker against the shipped coin table and a small table written to a scratch folder,
 * checking what a load puts into the shared frame and animation caches and what a free takes out.
 * The fixture lists the scratch folder before the pack directory in the search paths, so tests
 * name files from either by relative path. The caches are process-wide singletons, so no test
 * leaves a load without a matching free.
 */
#include "ui/animate_packer.h"
#include "support/build_paths.h"

#include <fstream>

#include "engine/render/animation.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/scratch_folder.h"
#include "engine/widget/sprite.h"
#include "ui_fixture.h"

namespace ui {
namespace {

constexpr const char* kCoins = "common/coinAni/coinAni.xml";

class AnimatePackerTest : public testing::UiTest {
 protected:
  AnimatePackerTest() : folder_("ui_animate_packer") {
    // An ofstream does not create missing directories, so both levels must exist before Write is
    // called below.
    std::filesystem::create_directories(folder_.path() / "fx" / "sheets");
    engine::FileUtils::instance().SetSearchPaths({folder_.path().string(), support::PackDir()});
    Picture("fx/dots.png", 40, 20);
    Write("fx/sheets/dots.plist", R"(<sheet texture="fx/dots.png">
  <frame name="dot_a.png" x="0" y="0" w="20" h="20"/>
  <frame name="dot_b.png" x="20" y="0" w="20" h="20"/>
</sheet>)");
  }
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // next line can load it.
  void Write(const std::string& name, const std::string& text) { std::ofstream(folder_.File(name)) << text; }

  AnimatePacker packer_;
  engine_test::ScratchFolder folder_;
};

TEST_F(AnimatePackerTest, CoinShowerLoadsPlaysAndUnloads) {
  packer_.loadAnimations(kCoins);
  ASSERT_TRUE(packer_.IsLoadedAnimations(kCoins));
  for (int i = 0; i <= 6; ++i) {
    EXPECT_TRUE(packer_.getAnimate("coinAni" + std::to_string(i))) << i;
  }
  EXPECT_NE(engine::SpriteFrameCache::instance().Find("coinAni3_00.png"), nullptr);
  engine::Animation* animation = engine::AnimationCache::instance().Find("coinAni0");
  ASSERT_NE(animation, nullptr);
  EXPECT_FLOAT_EQ(animation->DelayPerFrame(), 0.06f);
  EXPECT_EQ(animation->Frames().size(), 8u);

  auto coin = engine::Sprite::Create();
  scene_->AddChild(coin);
  coin->RunAction(packer_.getSequence("coinAni0"));
  // At 0.06 s a frame, 0.2 s falls between 0.18 and 0.24, which is index 3 counting from 0. The
  // eight frames last 0.48 s, so the animation has not wrapped yet.
  host_.StepSeconds(0.2f);
  EXPECT_EQ(coin->DisplayFrame()->Name(), "coinAni0_03.png");

  packer_.freeAnimations(kCoins);
  EXPECT_FALSE(packer_.IsLoadedAnimations(kCoins));
  EXPECT_FALSE(packer_.getAnimate("coinAni0"));
  EXPECT_FALSE(packer_.getSequence("coinAni0"));
  EXPECT_EQ(engine::SpriteFrameCache::instance().Find("coinAni3_00.png"), nullptr);
}

TEST_F(AnimatePackerTest, ATableReplacedByATableKeepsTheAnimationsItShares) {
  packer_.loadAnimations(kCoins);
  packer_.loadAnimations(kCoins);
  // Loads are counted per table: two loads need two frees, and the animations stay until the count
  // drops from 1 to 0.
  EXPECT_EQ(packer_.LoadCount(kCoins), 2);
  // The old table goes after the new one loaded: the new one still plays.
  packer_.freeAnimations(kCoins);
  EXPECT_TRUE(packer_.IsLoadedAnimations(kCoins));
  EXPECT_TRUE(packer_.getAnimate("coinAni2"));
  packer_.freeAnimations(kCoins);
  EXPECT_FALSE(packer_.IsLoadedAnimations(kCoins));
  EXPECT_FALSE(packer_.getAnimate("coinAni2"));
  // Freeing what is not loaded is harmless.
  packer_.freeAnimations(kCoins);
  // The extra free must leave the count at 0 rather than -1, or the next load would not register
  // as one.
  EXPECT_EQ(packer_.LoadCount(kCoins), 0);
}

TEST_F(AnimatePackerTest, ElementsTextAndMirroringAsTheFileSaysThem) {
  // The root's name does not matter, and the plist path is taken from the XML's own folder, fx. A
  // name outside an animation element creates nothing, while a spriteFrame nested in a group still
  // counts.
  Write("fx/dots.xml", R"(<?xml version="1.0"?>
<whatever>
  <name>stray</name>
  <plist>sheets/dots.plist</plist>
  <animation>
    ignored text
    <name>mirrored</name>
    <delay>0.25</delay>
    <flipX>true</flipX>
    <flipY>TRUE</flipY>
    <spriteFrame>dot_a.png</spriteFrame>
    <spriteFrame>dot_missing.png</spriteFrame>
    <spriteFrame>dot_b.png</spriteFrame>
  </animation>
  <animation>
    <name>plain</name>
    <delay>soon</delay>
    <group><spriteFrame>dot_b.png</spriteFrame></group>
  </animation>
</whatever>)");
  packer_.loadAnimations("fx/dots.xml");
  ASSERT_TRUE(packer_.IsLoadedAnimations("fx/dots.xml"));
  engine::Animation* mirrored = engine::AnimationCache::instance().Find("mirrored");
  ASSERT_NE(mirrored, nullptr);
  EXPECT_FLOAT_EQ(mirrored->DelayPerFrame(), 0.25f);
  // Three frames are listed, but the one the sheet lacks is dropped without failing the animation.
  EXPECT_EQ(mirrored->Frames().size(), 2u);
  engine::Animation* plain = engine::AnimationCache::instance().Find("plain");
  ASSERT_NE(plain, nullptr);
  EXPECT_FLOAT_EQ(plain->DelayPerFrame(), 0);
  EXPECT_EQ(plain->Frames().size(), 1u);
  EXPECT_EQ(engine::AnimationCache::instance().Find("stray"), nullptr);

  auto dot = engine::Sprite::Create();
  scene_->AddChild(dot);
  dot->RunAction(packer_.getSequence("mirrored"));
  host_.Step(1);
  EXPECT_TRUE(dot->IsFlippedX());
  EXPECT_FALSE(dot->IsFlippedY());
  auto other = engine::Sprite::Create();
  // The sprite starts flipped to show that playing an animation without flipX clears the flag
  // instead of leaving the old state.
  other->SetFlippedX(true);
  scene_->AddChild(other);
  other->RunAction(packer_.getSequence("plain"));
  host_.Step(1);
  EXPECT_FALSE(other->IsFlippedX());
  EXPECT_EQ(other->DisplayFrame()->Name(), "dot_b.png");

  // Chained left to right: the durations add up.
  auto chained = packer_.createSequence(
      {packer_.getAnimate("mirrored"), packer_.getAnimate("mirrored"), packer_.getAnimate("mirrored")});
  ASSERT_TRUE(chained);
  // Two frames at 0.25 s make 0.5 s, and three of those in a row make 1.5 s.
  EXPECT_FLOAT_EQ(chained->Duration(), 1.5f);
  EXPECT_FALSE(packer_.getSequence("unknown"));
  packer_.freeAnimations("fx/dots.xml");
  EXPECT_EQ(engine::SpriteFrameCache::instance().Find("dot_a.png"), nullptr);
}

}  // namespace
}  // namespace ui
