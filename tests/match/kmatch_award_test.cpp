/*
 * Walks the prize screen through its timeline: the packet appears, a touch opens it, the prize
 * lines fly in and the buttons follow. The fixture records each reported event as an integer, and
 * the tests step the host to just before and just after a moment to pin it down.
 */
#include "match/kmatch_award.h"

#include <gtest/gtest.h>

#include "match_fixture.h"
#include "ui/screen_scale.h"

namespace match {
namespace {

class KMatchAwardTest : public testing::MatchTest {
 protected:
  // The scene keeps the award alive once the local reference is gone, so the returned pointer is
  // good only while the award stays in the scene.
  CKMatchAward* Open(std::vector<MATCH_COIN> coins) {
    KMATCH_RULE rule;
    rule.name = "周末大奖赛";
    auto award = CKMatchAward::create(rule, coins, 1);
    award->setCallback([this](CKMatchAward::Event event, engine::Node*) { events_.push_back(event); });
    scene_->AddChild(award);
    host_.Step(1);
    return award.get();
  }
  void TouchScreen() {
    host_.Tap({512, 384});
    host_.Step(1);
  }
  bool Buttons() const { return ShowsPicture("game/common/TableKMatch/matchBtnPlay.png"); }

  std::vector<int> events_;
};

// A voucher amount is in hundredths, so 150 reads 1.50 and 200 reads 2.00; other coins print the
// amount unchanged.
TEST(KMatchAwardTexts, VouchersAlwaysShowTwoDecimals) {
  EXPECT_EQ(CKMatchAward::CoinText({.name = "栩栩券", .unit = "张", .amount = 150}), "1.50  张栩栩券");
  EXPECT_EQ(CKMatchAward::CoinText({.name = "栩栩券", .unit = "", .amount = 200}), "2.00  栩栩券");
  EXPECT_EQ(CKMatchAward::CoinText({.name = "金币", .unit = "个", .amount = 5000}), "5000  个金币");
}

TEST_F(KMatchAwardTest, PacketOpensOnceAfterItShowsAndPrizesFlyIn) {
  CKMatchAward* award = Open({{.name = "金币", .unit = "", .amount = 5000},
                              {.name = "栩栩券", .unit = "", .amount = 150},
                              {.name = "金币", .unit = "", .amount = 7}});
  EXPECT_TRUE(Shows("    恭喜您在  周末大奖赛  中荣获"));
  EXPECT_TRUE(Shows("1"));
  // A touch before the packet has appeared is ignored, so the state is still not shown.
  TouchScreen();
  EXPECT_TRUE(award->notShown());
  host_.StepSeconds(0.7f);
  EXPECT_FALSE(award->notShown());
  EXPECT_TRUE(ShowsPicture("game/common/TableMatch/hongbao.png"));
  TouchScreen();
  EXPECT_TRUE(award->opening());
  // A second touch during the opening must not restart it; the opening still ends within the next
  // 1.5 s.
  TouchScreen();
  host_.StepSeconds(1.0f);
  EXPECT_TRUE(ShowsPicture("game/common/TableMatch/hongbao02.png"));
  EXPECT_FALSE(ShowsPicture("game/common/TableMatch/hongbao.png"));
  host_.StepSeconds(0.5f);
  EXPECT_FALSE(award->opening());

  // Each prize arrives 0.2 s after the one before, a line lower; the buttons 1.1 s after the packet opened.
  host_.StepSeconds(0.95f);
  const float s = ui::ScreenScale();
  const char* lines[] = {"5000  金币", "1.50  栩栩券", "7  金币"};
  for (int i = 0; i < 3; ++i) {
    engine::Node* line = host_.FindByText(lines[i]);
    ASSERT_NE(line, nullptr) << lines[i];
    // At scale 1 the three lines rest at y 284, 234 and 184, with x at 162.
    EXPECT_NEAR(line->PositionY(), 384 - 100 * s - 50 * s * static_cast<float>(i), 0.5f);
    EXPECT_NEAR(line->PositionX(), 512 - 350 * s, 0.5f);
  }
  EXPECT_FALSE(Buttons());
  host_.StepSeconds(0.2f);
  ASSERT_TRUE(Buttons());
  ASSERT_TRUE(TapPicture("game/common/TableKMatch/matchBtnShare.png"));
  ASSERT_TRUE(TapPicture("game/common/TableKMatch/matchBtnPlay.png"));
  EXPECT_NE(award->Parent(), nullptr);
  ASSERT_TRUE(TapPicture("game/common/TableKMatch/matchBtnReturn.png"));
  // Events follow the order of the taps: share 1, play 2, return 0. Only return takes the prizes
  // off the screen.
  EXPECT_EQ(events_, (std::vector<int>{1, 2, 0}));
  EXPECT_EQ(host_.FindByText("5000  金币"), nullptr);
}

TEST_F(KMatchAwardTest, WithoutPrizesTheButtonsFollowHalfASecondAfterOpening) {
  Open({});
  host_.StepSeconds(0.75f);
  TouchScreen();
  host_.StepSeconds(1.5f);
  host_.StepSeconds(0.45f);
  EXPECT_FALSE(Buttons());
  // This brackets the buttons between about 1.95 s and 2.05 s after the touch: 1.5 s of opening
  // and the half second.
  host_.StepSeconds(0.1f);
  EXPECT_TRUE(Buttons());
}

}  // namespace
}  // namespace match
