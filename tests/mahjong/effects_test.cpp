/*
 * Runs the table's short-lived and standing visuals against the host's clock: the armature
 * animation for an operation, the picture effect that flashes at a seat, and the table background
 * with its countdown, wall count, seat lights and wild tile. Time moves only through Step and
 * StepSeconds, so completion, hiding and self-removal are observed by stepping past their end. The
 * small subclasses supply just the resource names and the card factory that the base classes ask
 * for.
 */
#include <gtest/gtest.h>

#include "engine/layout/armature_data.h"
#include "games/mahjong/view/base_mj_bk.h"
#include "games/mahjong/view/base_mj_effect.h"
#include "games/mahjong/view/cpg_animation.h"
#include "mahjong/widget_fixture.h"

namespace MJ::testing {
namespace {

class TestEffect : public BaseMJEffect {
 public:
  const char* ResPathFormat() const override { return "game/csmj/effect/Bu%d.png"; }
};

class EffectsTest : public WidgetTest {
 protected:
  // The armature library is shared by the whole process while a fixture is built anew for each
  // test, so the file is added and removed in a pair to leave nothing behind for the next one.
  EffectsTest() { engine::ArmatureLibrary::instance().AddFile(CPGAnimation::kFile); }
  ~EffectsTest() override { engine::ArmatureLibrary::instance().RemoveFile(CPGAnimation::kFile); }
};

TEST_F(EffectsTest, EveryMovementShowsCompletesOnceAndHides) {
  auto animation = CPGAnimation::create();
  ASSERT_TRUE(animation);
  scene_->AddChild(animation.get());
  int completed = 0;
  animation->m_fnComplete = [&] { ++completed; };
  for (int type = CPGAnimation::kChi; type <= CPGAnimation::kXiao; ++type) {
    animation->Play(type);
    EXPECT_TRUE(animation->armature()->IsVisible());
    EXPECT_EQ(animation->armature()->CurrentMovement(), CPGAnimation::MovementOf(type));
    host_.StepSeconds(3);
    EXPECT_FALSE(animation->armature()->IsVisible()) << type;
    // The counter runs on across the loop, so type + 1 holds only if the types count up from 0 and
    // each play completes exactly once. The three seconds stepped above must outlast the longest
    // movement.
    EXPECT_EQ(completed, type + 1);
  }
  EXPECT_EQ(CPGAnimation::MovementOf(8), "");
}

TEST_F(EffectsTest, ASecondPlaySwitchesAndCompletesOnce) {
  auto animation = CPGAnimation::create();
  scene_->AddChild(animation.get());
  int completed = 0;
  animation->m_fnComplete = [&] { ++completed; };
  animation->Play(CPGAnimation::kPeng);
  host_.StepSeconds(0.3f);
  // Cuts in while the first movement is still running; its completion is dropped, so the total
  // below is one and not two.
  animation->Play(CPGAnimation::kHu);
  EXPECT_EQ(animation->armature()->CurrentMovement(), "hu");
  host_.StepSeconds(3);
  EXPECT_EQ(completed, 1);
}

TEST_F(EffectsTest, AnOperationCodeAnnouncesItsKindAndOnlyTheTablesThatAnnounceATingShowIt) {
  struct Case {
    int code;
    bool announcesTing;
    const char* movement;  // empty: nothing shows
  };
  // Codes are matched whole: 1, 2 and 4 each show "chi", but 3, which joins two of them, shows
  // nothing, and neither does 0x8008 despite its pung bit. 256 depends on the flag, while 128
  // shows nothing even with the flag set.
  const Case cases[] = {
      {1, false, "chi"},   {2, false, "chi"},   {4, false, "chi"},   {8, false, "peng"}, {16, false, "gang"},
      {32, false, "gang"}, {64, false, "gang"}, {256, true, "ting"}, {256, false, ""},   {128, true, ""},
      {3, false, ""},      {0x8008, true, ""},  {0, true, ""},       {512, false, ""},
  };
  for (const Case& c : cases) {
    // A new animation for each case keeps an earlier movement's name from being read where nothing
    // should play.
    auto animation = CPGAnimation::create();
    ASSERT_TRUE(animation);
    scene_->AddChild(animation.get());
    animation->PlayOperation(c.code, c.announcesTing);
    EXPECT_EQ(animation->armature()->IsVisible(), *c.movement != '\0') << c.code;
    EXPECT_EQ(animation->armature()->CurrentMovement(), c.movement) << c.code;
    animation->RemoveFromParent();
  }
}

TEST_F(EffectsTest, FlashPlacesBySeatAndRemovesItself) {
  auto effect = CreateEffect<TestEffect>();
  ASSERT_TRUE(effect);
  EXPECT_EQ(effect->ChildCount(), 4u);
  effect->ApplyDefaultPosition(1);
  EXPECT_EQ(effect->Position(), (engine::Vec2{1024 - 200, 768 / 2 + 50}));
  // An index of 4 leaves the effect at seat 1's place, 824 by 434 in this window.
  effect->ApplyDefaultPosition(4);
  EXPECT_EQ(effect->Position(), (engine::Vec2{1024 - 200, 768 / 2 + 50}));
  scene_->AddChild(effect.get());
  host_.StepSeconds(1.3f);
  EXPECT_EQ(effect->Parent(), scene_);
  host_.StepSeconds(0.2f);
  // The effect has left the scene between 1.3 and 1.5 seconds; the local Ref keeps it alive so
  // that its parent can still be read.
  EXPECT_EQ(effect->Parent(), nullptr);
  EXPECT_TRUE(host_.MissingResources().empty());
}

// A background with no side, corner or wild-tile pictures.
class PlainBK : public BaseMJBK {
 public:
  // The background makes its wild tile through this factory, so the tile is of the game's own card
  // class.
  engine::Ref<BaseMJCard> CreateMJCard(std::uint8_t tile, int view, BaseMJCard::CardType type) const override {
    return TestCard::create(tile, view, type);
  }
  std::string ResTableBK() const override { return "game/csmj/bk/tableBK.png"; }
  std::string ResTableLogo() const override { return "game/csmj/bk/table_logo.png"; }
  std::string ResTableTimerBK() const override { return "game/csmj/bk/timerBK.png"; }
  std::string ResTableBaseGold() const override { return "game/csmj/bk/baseGoldRes.png"; }
  std::string ResTableTimerRes() const override { return "game/csmj/bk/timerRes.png"; }
  std::string ResLight0() const override { return "game/csmj/bk/light_0.png"; }
  std::string ResLight1() const override { return "game/csmj/bk/light_1.png"; }
  std::string ResLight2() const override { return "game/csmj/bk/light_2.png"; }
  std::string ResLight3() const override { return "game/csmj/bk/light_3.png"; }
  // Shifted by one against the getters, as a game may name them.
  std::string ResChair0() const override { return "game/csmj/bk/chair_3.png"; }
  std::string ResChair1() const override { return "game/csmj/bk/chair_0.png"; }
  std::string ResChair2() const override { return "game/csmj/bk/chair_1.png"; }
  std::string ResChair3() const override { return "game/csmj/bk/chair_2.png"; }
  int BaseGoldItemWidth() const override { return 15; }
  int BaseGoldItemHeight() const override { return 20; }
  engine::Vec2 PosBaseGold() const override { return {500, 300}; }
};

class WildBK : public PlainBK {
 public:
  // Naming this picture is what turns the wild tile on: PlainBK gets the same OnStartGame call and
  // shows none.
  std::string ResLaiZiBG() const override { return "game/csmj/remainCard/bg.png"; }
};

TEST_F(EffectsTest, BackgroundCountdownWallAndWildTile) {
  auto bk = engine::MakeRef<PlainBK>();
  ASSERT_TRUE(bk->init());
  scene_->AddChild(bk.get());
  // Before a game starts there is no label to update, and the call must pass without creating one.
  bk->UpdateRemainCard(50);
  EXPECT_FALSE(bk->m_pRemainLabel);
  bk->StartTimer(10);
  host_.Step(1);
  // The clock drops fractions and pads to two digits: one frame into ten seconds it already reads
  // 09. Stepping eleven seconds more goes past the end, where it must hold at 00 and not turn
  // negative.
  EXPECT_EQ(bk->m_pTimer->String(), "09");
  host_.StepSeconds(11);
  EXPECT_EQ(bk->m_pTimer->String(), "00");

  bk->OnStartGame(83, 0x15);
  EXPECT_EQ(bk->m_pRemainLabel->String(), "83");
  EXPECT_FALSE(bk->m_pLaiZiBg);
  bk->UpdateRemainCard(82);
  EXPECT_EQ(bk->m_pRemainLabel->String(), "82");
  // Light i and chair i are the pictures their getters name.
  EXPECT_EQ(bk->m_pLights[1]->PictureName(), bk->ResLight1());
  EXPECT_EQ(bk->m_pLights[3]->PictureName(), bk->ResLight3());
  EXPECT_EQ(bk->m_pChairs[0]->PictureName(), bk->ResChair0());
  EXPECT_EQ(bk->m_pChairs[2]->PictureName(), bk->ResChair2());
  bk->SetCurPlayer(2);
  EXPECT_TRUE(bk->m_pLights[2]->IsVisible());
  EXPECT_FALSE(bk->m_pLights[0]->IsVisible());
  bk->SetDirect(1);
  // With direction 1 a chair moves back one place, wrapping round: chair 1 goes to place 0 and
  // chair 0 to place 3.
  EXPECT_EQ(bk->m_pChairs[1]->Position(), bk->ChairPosition(0));
  EXPECT_EQ(bk->m_pChairs[0]->Position(), bk->ChairPosition(3));
  // Ending the game drops the wall label, which OnStartGame had created, and puts out the light of
  // the seat on turn.
  bk->OnGameEnd();
  EXPECT_FALSE(bk->m_pRemainLabel);
  EXPECT_FALSE(bk->m_pLights[2]->IsVisible());

  auto wild = engine::MakeRef<WildBK>();
  ASSERT_TRUE(wild->init());
  scene_->AddChild(wild.get());
  wild->OnStartGame(83, 0x15);
  ASSERT_TRUE(wild->m_pLaiZiCard);
  EXPECT_EQ(wild->m_pLaiZiCard->m_cbCard, 0x15);
  EXPECT_TRUE(host_.MissingResources().empty());
}

}  // namespace
}  // namespace MJ::testing
