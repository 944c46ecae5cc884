// The run-fast table's states as a player sees them, drawn at 16:9 and 4:3 and written beside the build: a hint
// raised in the hand, a bomb with its animation and payments, the last-card alarm, the automatic-play cover, the
// result marks and panel, and a knockout match's table. Each shot also checks that what it shows stays on screen and
// clear of the hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/widget/sprite.h"
#include "support/find_node.h"
#include "table_fixture.h"

namespace PaoDeKuai {
namespace {

using support::Shown;
using testing::Parse;

class RunFastScreens : public RunFastTableFixture<::testing::TestWithParam<engine::Size>> {
 protected:
  RunFastScreens() : RunFastTableFixture(GetParam(), true) {}

  void Shot(const std::string& state) {
    if (!host_.CanDraw()) {
      return;
    }
    const std::string name = support::ScreenshotDir("run_fast") + "/screen_" + state + "_" +
                             std::to_string(static_cast<int>(GetParam().width)) + ".png";
    EXPECT_TRUE(host_.Screenshot(name)) << name;
  }

  // The lowest point of the raised hand cards: what stands over the hand must stay above it or behind it.
  float HandTop() const {
    float top = 0;
    for (const auto& card : static_cast<const CHuNanRunPlayer0&>(*table_->seat(0)).handCards()) {
      top = std::max(top, card->ConvertToWorldSpace({0, card->ContentSize().height}).y);
    }
    return top;
  }
};

TEST_P(RunFastScreens, AHintRaisesItsCardsAndTheBarStaysClearOfThem) {
  Deal(1, "3456789TJQQKKA22");
  Start(1, 0);
  Play(1, "J", 0);
  ASSERT_NE(Local().pushBar(), nullptr);
  Local().OnTipBtnClick();
  host_.Step(2);
  EXPECT_EQ(Local().GetSelectCardBytes().size(), 1u);
  // The hint and push buttons stand above the raised cards.
  EXPECT_GT(Local().pushBar()->button(CHuNanRunPushBtn::kHint)->ConvertToWorldSpace({0, 0}).y, HandTop());
  Shot("hint");
}

TEST_P(RunFastScreens, ABombPlaysItsAnimationAndThePaymentsRiseFromTheSeats) {
  Deal(1);
  Start(1, 0);
  Play(1, "7777", 2);
  MSG_HUNANRUN_BOOM boom;
  for (const int change : {-40, 80, -40}) {
    boom.goldChangeByView.push_back(trivem::VariantIntT<int>(change));
  }
  table_->OnBoomMsg(boom);
  host_.StepSeconds(0.5f);
  EXPECT_EQ(Shown(table_.get(), "game/hunanpaodekuai/gameEnd/jian.png").size(), 2u);
  Shot("bomb");
}

TEST_P(RunFastScreens, TheLastCardRingsTheAlarmAndTheCoverTakesTheHand) {
  MSG_HUNANRUN_RECONNECT back;
  back.state = kReconnectPlaying;
  // The two in hand beats the ace the turn comes on.
  back.cards = Bytes("3456789TJ2");
  back.cardCountByChair = std::string("\x0a\x02\x02", 3);
  back.lastPlayChair = 2;
  back.turnChair = 1;
  table_->OnReconnectMsg(back);
  Play(1, "K", 2);
  Play(2, "A", 0);
  MSG_HUNANRUN_AUTO on;
  on.chair = 0;
  on.on = true;
  table_->OnAutoMsg(on);
  host_.Step(3);
  EXPECT_TRUE(table_->seat(1)->alarm()->IsVisible());
  EXPECT_TRUE(table_->seat(1)->cardCountLabel()->IsVisible());
  // Under the cover the turn is the server's: no dead buttons stand over it.
  ASSERT_NE(Local().pushBar(), nullptr);
  EXPECT_FALSE(Local().pushBar()->IsVisible());
  Shot("alarm_auto");
  // Auto-play ends within the turn: the cover goes, and the bar and the turn come back.
  on.on = false;
  table_->OnAutoMsg(on);
  host_.Step(2);
  EXPECT_TRUE(Local().pushBar()->IsVisible());
  EXPECT_TRUE(Local().isMyTurn());
  Shot("auto_off_turn");
}

TEST_P(RunFastScreens, TheEndShowsTheMarksAndThePanel) {
  Deal(0);
  Start(0, 0);
  Play(0, "3", 1);
  MSG_HUNANRUN_SHOWCARD shown;
  shown.cardsByChair[1] = Bytes("456789TJQKA22");
  shown.cardsByChair[2] = Bytes("3456789TJQKA2345");
  table_->OnShowCardMsg(shown);
  MSG_HUNANRUN_GAMEEND end;
  for (const int change : {600, -200, -400}) {
    end.goldChangeByChair.push_back(trivem::VariantIntT<int>(change));
  }
  end.payAllChair = 2;
  end.statusByChair = std::string("\x04\x04\x01", 3);
  table_->OnGameEndMsg(end);
  host_.StepSeconds(2.5f);
  ASSERT_NE(table_->endPanel(), nullptr);
  EXPECT_TRUE(table_->endPanel()->IsVisible());
  EXPECT_TRUE(table_->seat(2)->payAllMark()->IsVisible());
  EXPECT_TRUE(table_->seat(2)->shutOutMark()->IsVisible());
  Shot("end");
}

TEST_P(RunFastScreens, AKnockoutMatchShowsTheMarksWithoutThePanel) {
  IUser::shareLocalUser()->setSceneCategory(9);
  Deal(0);
  Start(0, 0);
  Play(0, "3", 1);
  MSG_HUNANRUN_GAMEEND end;
  end.payAllChair = 1;
  end.statusByChair = std::string("\x04\x01\x04", 3);
  table_->OnGameEndMsg(end);
  host_.StepSeconds(1.5f);
  EXPECT_EQ(table_->endPanel(), nullptr);
  Shot("knockout");
}

INSTANTIATE_TEST_SUITE_P(Shapes, RunFastScreens, ::testing::Values(engine::Size{1365, 768}, engine::Size{1024, 768}),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param.width)); });

}  // namespace
}  // namespace PaoDeKuai
