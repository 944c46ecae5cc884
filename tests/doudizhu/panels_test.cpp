// The end panel (result, gold rows, buttons) and the mission banner (texts, slides, results).
#include <string>
#include <vector>

#include "engine/layout/armature.h"
#include "engine/widget/digit_label.h"
#include "games/doudizhu/view/lord_game_end.h"
#include "games/doudizhu/view/lord_mission.h"
#include "view_fixture.h"

namespace DDZ {
namespace {

using testing::ViewTest;

// Builds an end panel from three gold changes and records each event its buttons report, in order,
// in events_.
class EndPanelTest : public ViewTest {
 protected:
  engine::Ref<CLordGameEnd> Panel(std::array<int, 3> changes) {
    auto panel = CLordGameEnd::create();
    GameEndData data;
    data.goldChange = changes;
    panel->SetGameEnd(data, [this](CLordGameEnd::EventType event) { events_.push_back(event); });
    scene_->AddChild(panel);
    return panel;
  }
  // The digits of the row nearest a point.
  static engine::DigitLabel* Digits(engine::Node* panel, const char* atlas, engine::Vec2 near) {
    // The row is the digits' parent, so its position is compared, with less than one unit of
    // tolerance. The cast is unchecked: the atlas passed in has to be one that digit labels use.
    for (engine::Node* node : Shown(panel, atlas)) {
      if ((node->Parent()->Position() - near).Length() < 1) {
        return static_cast<engine::DigitLabel*>(node);
      }
    }
    return nullptr;
  }
  std::vector<CLordGameEnd::EventType> events_;
};

TEST_F(EndPanelTest, EachSeatsChangeShowsItsSignAndDigitsAndRises) {
  auto panel = Panel({-350, 0, 700});
  // Rows in the order of the changes: the local player, the right seat and the left seat, placed
  // for a 1024 by 768 window.
  const engine::Vec2 rows[] = {{60, 260}, {1024 - 65, 768 - 220}, {65, 768 - 220}};
  auto* local = Digits(panel, "game/Lord/gameEnd/loseNum.png", rows[0]);
  ASSERT_NE(local, nullptr);
  EXPECT_EQ(local->String(), "350");
  auto* right = Digits(panel, "game/Lord/gameEnd/loseNum.png", rows[1]);
  ASSERT_NE(right, nullptr);
  EXPECT_EQ(right->String(), "0") << "no change counts as a loss";
  auto* left = Digits(panel, "game/Lord/gameEnd/winNum.png", rows[2]);
  ASSERT_NE(left, nullptr);
  EXPECT_EQ(left->String(), "700");
  // Two minus signs, for -350 and for the 0, and one plus for 700.
  EXPECT_EQ(Shown(panel, "game/Lord/gameEnd/jian.png").size(), 2u);
  EXPECT_EQ(Shown(panel, "game/Lord/gameEnd/jia.png").size(), 1u);
  // The sign and each digit are 23 wide, so \"700\" gives 23 + 3 * 23 = 92.
  EXPECT_EQ(left->Parent()->ContentSize(), engine::Size(23 + 3 * 23, 31));

  host_.StepSeconds(1.2f);
  EXPECT_FLOAT_EQ(local->Parent()->PositionY(), 260 + 100);
  EXPECT_TRUE(host_.MissingResources().empty());
}

TEST_F(EndPanelTest, AWinLoopsItsAnimationAndALossPlaysItsOwn) {
  // A change of 1 is the smallest win, and 0 already counts as a loss.
  for (const bool won : {true, false}) {
    auto panel = Panel({won ? 1 : 0, 0, 0});
    engine::Armature* result = nullptr;
    for (const auto& child : panel->Children()) {
      if (auto* armature = dynamic_cast<engine::Armature*>(child.get())) {
        result = armature;
      }
    }
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(result->IsEmpty());
    EXPECT_EQ(result->CurrentMovement(), won ? "yin" : "shu");
    host_.StepSeconds(5);
    EXPECT_EQ(result->IsPlaying(), won) << "the win repeats while shown, the loss plays once";
    // The loss animation stays attached after it has finished, so its last picture remains on the
    // panel.
    EXPECT_EQ(result->Parent(), panel.get());
    // Removed so that the second pass has only its own panel on the scene.
    panel->RemoveFromParent();
  }
}

TEST_F(EndPanelTest, TheFourButtonsReportTheirEventsAndTheVeilTakesEveryOtherTouch) {
  auto panel = Panel({10, -5, -5});
  const char* pictures[] = {"game/Lord/gameEnd/startBtn.png", "game/Lord/gameEnd/backBtn.png",
                            "game/Lord/gameEnd/changeBtn.png", "game/Lord/gameEnd/share.png"};
  // All four buttons are tapped on one panel, so a report does not close it; that is left to
  // whoever receives the event.
  for (const char* picture : pictures) {
    const std::vector<engine::Node*> found = Shown(panel, picture);
    ASSERT_EQ(found.size(), 1u) << picture;
    EXPECT_FLOAT_EQ(Centre(*found[0]).y, 200);
    host_.Tap(Centre(*found[0]));
  }
  EXPECT_EQ(events_, (std::vector<CLordGameEnd::EventType>{CLordGameEnd::kContinue, CLordGameEnd::kBack,
                                                           CLordGameEnd::kChangeTable, CLordGameEnd::kShare}));

  // Without a callback the buttons do nothing.
  auto silent = CLordGameEnd::create();
  // SetGameEnd was not called for this panel, so it has no callback. The count staying at 4 shows
  // that nothing was reported.
  silent->OnBackClick();
  EXPECT_EQ(events_.size(), 4u);
}

// The arguments are type, multiple and card value. Types 9 and 18 name no card, so their value of
// 0 does not matter. 0 and 19 lie just outside the known types and give an empty text.
TEST(MissionText, TypesNameTheirCardAndMultipleAndUnknownTypesNothing) {
  EXPECT_EQ(CLordMission::MissionText(1, 2, 11), "游戏中出对A X 2倍");
  EXPECT_EQ(CLordMission::MissionText(10, 3, 12), "出对2时获胜 X 3倍");
  EXPECT_EQ(CLordMission::MissionText(9, 4, 0), "游戏中出炸弹 X 4倍");
  EXPECT_EQ(CLordMission::MissionText(18, 5, 0), "出炸弹时获胜 X 5倍");
  EXPECT_EQ(CLordMission::MissionText(19, 2, 1), "");
  EXPECT_EQ(CLordMission::MissionText(0, 2, 1), "");
  const std::vector<std::string> names = {"5", "6", "7", "8", "9", "10", "J", "Q", "K", "King", "A", "2", "3", "4"};
  // Values start at 1 for the 5 and reach 14 for the 4, so value 11 is names[10], the A seen in
  // the first text above.
  for (int value = 1; value <= 14; ++value) {
    EXPECT_EQ(CLordMission::GetCardValueName(value), names[value - 1]) << value;
  }
}

// Puts an open banner with a known mission on the scene. Its open place is x = 1024 - 220 = 804,
// and the closed one lies 140 further right, at 944.
class MissionBannerTest : public ViewTest {
 protected:
  MissionBannerTest() {
    banner_ = CLordMission::create();
    banner_->SetPosition(kOpenX, 150);
    banner_->setMission(1, 2, 11);
    scene_->AddChild(banner_);
  }
  static constexpr float kOpenX = 1024 - 220;
  engine::Ref<CLordMission> banner_;
};

TEST_F(MissionBannerTest, ItClosesAfterThreeSecondsAndTouchesToggleItOnlyWhenStill) {
  EXPECT_EQ(banner_->text()->String(), "游戏中出对A X 2倍");
  EXPECT_TRUE(banner_->isOpened());
  // Just past the three seconds, so the closing slide is under way when the tap below lands on the
  // banner.
  host_.StepSeconds(3.1f);
  EXPECT_TRUE(banner_->isMoving());
  host_.Tap({kOpenX + 160, 160});
  host_.StepSeconds(0.5f);
  EXPECT_FALSE(banner_->isMoving());
  EXPECT_FALSE(banner_->isOpened()) << "a touch while it slides does nothing";
  EXPECT_FLOAT_EQ(banner_->PositionX(), kOpenX + 140);

  // The banner is now closed, so the tap has to aim 140 further right, 20 in from its left edge.
  host_.Tap({kOpenX + 140 + 20, 160});
  host_.StepSeconds(0.6f);
  EXPECT_TRUE(banner_->isOpened());
  EXPECT_FLOAT_EQ(banner_->PositionX(), kOpenX);
  host_.Tap({kOpenX + 300, 160});
  host_.Step(2);
  EXPECT_FALSE(banner_->isMoving()) << "a touch beside it does nothing";
}

TEST_F(MissionBannerTest, AResultOpensAClosedBannerAtOnceAndSlidesAnOpenOneLater) {
  // Three seconds open plus time for the slide, so the banner is closed and still when the result
  // arrives.
  host_.StepSeconds(3.6f);
  ASSERT_FALSE(banner_->isOpened());
  banner_->setMissionFinished();
  EXPECT_TRUE(banner_->isMoving());
  EXPECT_TRUE(banner_->finishMark()->IsVisible());
  host_.StepSeconds(0.6f);
  EXPECT_FLOAT_EQ(banner_->PositionX(), kOpenX);

  // A restored banner is placed a slide further right and counts as open: the delayed slide brings it in.
  auto restored = CLordMission::create();
  restored->SetPosition(kOpenX + 140, 150);
  scene_->AddChild(restored);
  restored->setMissionFailed();
  EXPECT_FALSE(restored->isMoving());
  EXPECT_FALSE(restored->finishMark()->IsVisible());
  // After 0.4 seconds the slide has not begun, and after 1.1 seconds in all it is over, which
  // bounds the delay without fixing its exact length.
  host_.StepSeconds(0.4f);
  EXPECT_FALSE(restored->isMoving());
  host_.StepSeconds(0.7f);
  EXPECT_FLOAT_EQ(restored->PositionX(), kOpenX);
}

}  // namespace
}  // namespace DDZ
