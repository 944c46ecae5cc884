// The timed match's prize popup: prize texts, the red packet's timeline under touches, and the share.
#include "match/match_award.h"

#include <string>
#include <vector>

#include "match/screenshot_share.h"
#include "panel_fixture.h"

namespace match {
namespace {

using match_test::PanelShotTest;
using match_test::PanelTest;

MATCH_COIN Coin(const char* name, const char* unit, int amount) {
  MATCH_COIN coin;
  coin.name = name;
  coin.unit = unit;
  coin.amount = amount;
  return coin;
}

MATCH_PERSONAL_STATE Standing() {
  MATCH_PERSONAL_STATE standing;
  standing.name = "茶客";
  standing.rank = 2;
  return standing;
}

// Voucher amounts are in hundredths, so 250 stands for 2.50 and 300 for 3; the gold amount is
// taken as it is.
const std::vector<MATCH_COIN> kPrizes{Coin("栩栩券", "张", 250), Coin("栩栩券", "张", 300), Coin("金币", "个", 5000)};

// 250 is not a whole number of vouchers and keeps both decimals, while 300 drops them. Vouchers
// end in a blank; gold has two blanks between amount and unit. Game 5001 gives the game's name in
// the share text.
TEST(MatchAwardText, VouchersShowWholeOrWithTwoDecimalsAndOtherCoinsKeepTwoBlanks) {
  EXPECT_EQ(CMatchAward::CoinText(kPrizes[0]), "2.50张栩栩券 ");
  EXPECT_EQ(CMatchAward::CoinText(kPrizes[1]), "3张栩栩券 ");
  EXPECT_EQ(CMatchAward::CoinText(kPrizes[2]), "5000  个金币");
  EXPECT_EQ(CMatchAward::ShareText(5001, 2), "我在斗地主比赛中荣获第2名，还得到了系统奖品，小伙伴们都嫉妒死了！");
}

class MatchAwardTest : public PanelTest {
 protected:
  MatchAwardTest() {
    // Records the shared texts in place of a real share.
    SetScreenshotShare([this](const std::string& text) { shared_.push_back(text); });
  }
  // The recorder captures this fixture, so it is taken out before the fixture goes away.
  ~MatchAwardTest() override { SetScreenshotShare(nullptr); }

  // Taps well off the centre: the popup reacts to touches outside the packet too. The frame after
  // it lets the touch take effect.
  void Touch() {
    host_.Tap(Centre() + engine::Vec2(300, 200));
    host_.Step(1);
  }

  std::vector<std::string> shared_;
};

TEST_F(MatchAwardTest, TouchesOpenThePacketOnlyOnceShownAndCloseItOnceThePrizesFly) {
  auto award = CMatchAward::create(5001, "", Standing(), kPrizes);
  ASSERT_NE(award, nullptr);
  scene_->AddChild(award, 1000);
  EXPECT_NE(host_.FindByPicture(MatchResData::kDefaultMatchNamePicture), nullptr) << "an empty path shows the default";
  EXPECT_NE(host_.FindByText("茶客："), nullptr);

  Touch();
  EXPECT_TRUE(award->notShown()) << "too early";
  // The packet counts as shown after 0.8 s, and the touch that follows starts the opening.
  host_.StepSeconds(0.8f);
  EXPECT_FALSE(award->notShown());
  Touch();
  EXPECT_TRUE(award->opening());
  host_.StepSeconds(1.2f);
  Touch();
  EXPECT_TRUE(award->opening()) << "touches during the opening do nothing";
  EXPECT_NE(award->Parent(), nullptr);
  // 1.2 s and 0.4 s make the 1.6 s that the opening takes, so the prizes have just started to fly.
  host_.StepSeconds(0.4f);
  EXPECT_TRUE(award->prizesShown());
  EXPECT_EQ(host_.FindByPicture("game/common/TableMatch/fenxiang.png"), nullptr) << "no share button yet";
  Touch();
  EXPECT_EQ(award->Parent(), nullptr) << "closed while the prizes still fly";
  // Closing the popup by touch must not share anything.
  EXPECT_TRUE(shared_.empty());
  EXPECT_TRUE(host_.MissingResources().empty());
}

TEST_F(MatchAwardTest, TheShareButtonSharesTheRankAndTheGame) {
  auto award = CMatchAward::create(5001, "game/common/TableMatch/defaultGame.png", Standing(), kPrizes);
  scene_->AddChild(award, 1000);
  host_.StepSeconds(0.8f);
  Touch();
  // 1.6 s for the opening, 0.2 s for each of the three prizes and 0.6 s more: 2.8 s until the
  // share button is looked for.
  host_.StepSeconds(1.6f + 0.2f * 3 + 0.6f);
  const engine::Node* share = host_.FindByPicture("game/common/TableMatch/fenxiang.png");
  ASSERT_NE(share, nullptr);
  for (const MATCH_COIN& coin : kPrizes) {
    EXPECT_NE(host_.FindByText(CMatchAward::CoinText(coin)), nullptr) << coin.amount;
  }
  host_.Tap(share->ConvertToWorldSpace({share->ContentSize().width / 2, share->ContentSize().height / 2}));
  host_.Step(1);
  // Comparing the whole list also proves that one tap shares exactly once.
  EXPECT_EQ(shared_, std::vector<std::string>{CMatchAward::ShareText(5001, 2)});
}

TEST_P(PanelShotTest, TimedMatchAward) {
  scene_->AddChild(engine::ColorLayer::Create({29, 90, 69, 255}));
  auto award = CMatchAward::create(5001, "", Standing(), kPrizes);
  scene_->AddChild(award, 1000);
  host_.StepSeconds(0.8f);
  // The first shot finds out whether anything can be drawn: without a renderer the test is
  // skipped, and after that a failed shot is an error.
  if (!Shoot("timed_match_award_packet" + Suffix())) {
    GTEST_SKIP() << "no renderer";
  }
  host_.Tap(Centre());
  host_.StepSeconds(3.5f);
  EXPECT_TRUE(Shoot("timed_match_award_prizes" + Suffix()));
  EXPECT_TRUE(host_.MissingResources().empty());
}

}  // namespace
}  // namespace match
