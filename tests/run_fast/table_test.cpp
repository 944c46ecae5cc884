// The run-fast table: the game's notices on its seats and panels with the lengths and chairs the server sends trusted
// nowhere, the opening rule and the pass the local seat makes by itself, a drag cut short by a play, the bomb
// payments and the result in and out of knockout matches, and the state restored for a returning player.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "games/run_fast/view/run_effects.h"
#include "support/find_node.h"
#include "table_fixture.h"
#include "ui/trumpet_panel.h"

namespace PaoDeKuai {
namespace {

using support::Shown;
using testing::Parse;

class RunFastTableTest : public RunFastTableFixture<::testing::Test> {
 protected:
  RunFastTableTest() : RunFastTableFixture({1024, 768}, false) {}
};

constexpr unsigned kStartRequest = 50010051;
constexpr unsigned kPushRequest = 50010052;

TEST_F(RunFastTableTest, ADealGivesSixteenCardsAndOnlyTheStarterAsksToStart) {
  Deal(0);
  EXPECT_EQ(Local().handCards().size(), 16u);
  EXPECT_EQ(table_->seat(1)->cardCount(), 16);
  EXPECT_FALSE(table_->seat(1)->cardCountLabel()->IsVisible()) << "the count shows only at the last card";
  EXPECT_EQ(sent_, std::vector<unsigned>{kStartRequest});
  EXPECT_EQ(sounds_->played.front(), "GameSound/lord/effect/Start.mp3");

  // A short deal deals only the bytes it holds; a starter on another chair asks nothing.
  sent_.clear();
  Deal(1, "345");
  EXPECT_EQ(Local().handCards().size(), 3u);
  EXPECT_TRUE(sent_.empty());
}

TEST_F(RunFastTableTest, TheFirstLeadMustHoldTheThreeOfSpades) {
  Deal(0);
  Start(0, kFirstHand);
  ASSERT_NE(Local().pushBar(), nullptr);
  EXPECT_FALSE(Local().pushBar()->button(CHuNanRunPushBtn::kHint)->isEnabled());
  EXPECT_EQ(Local().pushBar()->button(CHuNanRunPushBtn::kPass), nullptr) << "no pass button";

  Select(Parse("4"));
  Local().OnPushBtnClick();
  EXPECT_TRUE(plays_.empty());
  host_.Step(1);
  EXPECT_FALSE(Shown(scene_, CHuNanRunPlayer0::kOpeningToast).empty());
  EXPECT_FALSE(Shown(scene_, CHuNanRunPlayer0::kCannotPush).empty());

  Select(Parse("3"));
  Local().OnPushBtnClick();
  ASSERT_EQ(plays_.size(), 1u);
  EXPECT_EQ(plays_[0], std::string(1, static_cast<char>(kThreeOfSpades)));
  EXPECT_FALSE(Local().isFirstHandRule());
}

TEST_F(RunFastTableTest, FollowingWithNoAnswerHidesTheBarAndPassesHalfASecondLater) {
  Deal(1, "3456789TJQKA3456");
  Start(1, 0);
  Play(1, "2", 0);
  ASSERT_NE(Local().pushBar(), nullptr);
  EXPECT_FALSE(Local().pushBar()->IsVisible());
  host_.StepSeconds(0.4f);
  EXPECT_TRUE(plays_.empty());
  host_.StepSeconds(0.2f);
  ASSERT_EQ(plays_.size(), 1u);
  EXPECT_TRUE(plays_[0].empty()) << "a pass carries no cards";
  EXPECT_FALSE(Shown(&Local(), CHuNanRunPlayer0::kNoBigger).empty());
  EXPECT_NE(Local().passMark(), nullptr);

  // Able to answer: the bar stays and each hint replaces the selection with the next answer.
  plays_.clear();
  Play(2, "3", 0);
  ASSERT_TRUE(Local().pushBar()->IsVisible());
  Local().OnTipBtnClick();
  EXPECT_EQ(Local().GetSelectCardBytes(), Parse("7")) << "true singles first, lowest first";
  Local().OnTipBtnClick();
  EXPECT_EQ(Local().GetSelectCardBytes().size(), 1u);
  Local().OnPushBtnClick();
  EXPECT_EQ(plays_.size(), 1u);
}

// Mended: a play the server makes while cards are being dragged puts the dragged cards back first, so the played
// card is taken out of the hand rather than duplicated.
TEST_F(RunFastTableTest, APlayDuringADragTakesTheCardsOnceAndReturnsTheRest) {
  Deal(0);
  Start(0, 0);
  const auto at = [this](int i) { return Local().handCards()[i]->ConvertToWorldSpace({10, 40}); };
  host_.TouchDown(at(0));
  host_.TouchMove(at(1));
  host_.TouchMove({at(1).x, 400});
  ASSERT_TRUE(Local().isDragging());
  const std::uint8_t dragged = Local().caughtCards().front()->card();
  ASSERT_EQ(Local().handCards().size() + Local().caughtCards().size(), 16u);
  table_->seat(0)->PushCard({dragged}, true, true);
  EXPECT_FALSE(Local().isDragging());
  EXPECT_EQ(Local().handCards().size(), 15u);
  for (const auto& card : Local().handCards()) {
    EXPECT_NE(card->card(), dragged);
    // The other dragged card lies down among the rest, not raised for the next play to take along.
    EXPECT_FALSE(card->isSelected());
    EXPECT_FLOAT_EQ(card->PositionY(), Local().handCards().front()->PositionY());
  }
  host_.TouchUp({at(0).x, 400});
  EXPECT_TRUE(plays_.empty());
}

// Mended: an empty seat, a short gold list or a short status string count as no change and no mark; the panel a
// reset removed is not shown.
TEST_F(RunFastTableTest, TheEndOfAHandReadsOnlyWhatTheServerSent) {
  Deal(0);
  Start(0, 0);
  Play(0, "3", 1);
  table_->OnEventUserLeave(2, 0);
  MSG_HUNANRUN_GAMEEND end;
  end.payAllChair = 1;
  end.goldChangeByChair.push_back(trivem::VariantIntT<int>(30));
  end.goldChangeByChair.push_back(trivem::VariantIntT<int>(-30));
  end.statusByChair = std::string("\x04\x01", 2);
  table_->OnGameEndMsg(end);
  EXPECT_EQ(Local().pushCards().size(), 1u) << "the winner's last play stays";
  EXPECT_TRUE(table_->seat(1)->shutOutMark()->IsVisible());
  EXPECT_TRUE(table_->seat(1)->payAllMark()->IsVisible());
  EXPECT_FALSE(Local().shutOutMark()->IsVisible());
  ASSERT_NE(table_->endPanel(), nullptr);
  EXPECT_FALSE(table_->endPanel()->IsVisible());
  EXPECT_EQ(sounds_->played.back(), "GameSound/lord/effect/Win.mp3");
  host_.StepSeconds(1.1f);
  EXPECT_TRUE(table_->endPanel()->IsVisible());
  EXPECT_EQ(Shown(table_->endPanel(), "0").size(), 1u) << "the empty seat's change is 0";

  // Continue asks to be ready and clears the table; a reset before the panel shows leaves nothing to show.
  sent_.clear();
  table_->endPanel()->OnContinueClick();
  EXPECT_EQ(table_->endPanel(), nullptr);
  EXPECT_EQ(sent_.size(), 0u) << "the ready request goes through the table base";
  table_->OnGameEndMsg(end);
  table_->OnEventResetGame();
  host_.StepSeconds(1.1f);
  EXPECT_EQ(table_->endPanel(), nullptr);
}

TEST_F(RunFastTableTest, InAKnockoutTheMarksShowButNeitherPanelNorBombFigures) {
  IUser::shareLocalUser()->setSceneCategory(9);
  Deal(0);
  MSG_HUNANRUN_BOOM boom;
  boom.goldChangeByView.push_back(trivem::VariantIntT<int>(-10));
  table_->OnBoomMsg(boom);
  EXPECT_TRUE(Shown(table_.get(), "game/hunanpaodekuai/gameEnd/jian.png").empty());
  MSG_HUNANRUN_GAMEEND end;
  end.payAllChair = kNoChair;
  end.statusByChair = std::string("\x04", 1);
  table_->OnGameEndMsg(end);
  EXPECT_FALSE(table_->seat(2)->shutOutMark()->IsVisible()) << "a chair the statuses leave out is unmarked";
  end.statusByChair = std::string("\x04\x04\x00", 3);
  table_->OnGameEndMsg(end);
  EXPECT_EQ(table_->endPanel(), nullptr);
  EXPECT_TRUE(table_->seat(2)->shutOutMark()->IsVisible());

  // Outside a match a payment rises from each view sent and goes after a second.
  IUser::shareLocalUser()->setSceneCategory(1);
  boom.goldChangeByView.push_back(trivem::VariantIntT<int>(20));
  table_->OnBoomMsg(boom);
  EXPECT_EQ(Shown(table_.get(), "game/hunanpaodekuai/gameEnd/jian.png").size(), 1u);
  EXPECT_EQ(Shown(table_.get(), "game/hunanpaodekuai/gameEnd/jia.png").size(), 1u);
  host_.StepSeconds(1.2f);
  EXPECT_TRUE(Shown(table_.get(), "game/hunanpaodekuai/gameEnd/jia.png").empty());
}

TEST_F(RunFastTableTest, AReconnectRestoresHandsAndOnlyAPlayingStateGivesTheTurn) {
  MSG_HUNANRUN_RECONNECT back;
  back.state = 2;
  back.baseScore = 40;
  back.cards = Bytes("34567");
  back.cardCountByChair = std::string("\x05\x01", 2);
  back.autoPlayByChair.push_back(trivem::VariantIntT<bool>(true));
  back.lastPlay = Bytes("99");
  back.lastPlayChair = 1;
  back.turnChair = 0;
  table_->OnReconnectMsg(back);
  EXPECT_EQ(Local().handCards().size(), 5u);
  EXPECT_EQ(table_->seat(1)->cardCount(), 1);
  EXPECT_EQ(table_->seat(2)->cardCount(), 0) << "a chair the counts leave out holds none";
  EXPECT_TRUE(Local().isAuto());
  EXPECT_EQ(Local().pushBar(), nullptr);
  EXPECT_EQ(table_->top()->baseScoreLabel()->Text(), "40");

  back.state = kReconnectPlaying;
  table_->OnReconnectMsg(back);
  EXPECT_EQ(Local().handCards().size(), 5u) << "the second record replaces the hand";
  EXPECT_EQ(table_->seat(1)->pushCards().size(), 2u);
  EXPECT_TRUE(table_->seat(1)->cardCountLabel()->IsVisible()) << "a restored play shows the count";
  EXPECT_EQ(table_->seat(1)->cardCount(), 1) << "and does not lower it";
  ASSERT_NE(Local().pushBar(), nullptr);
  // The auto cover keeps the cards from touches until it is cancelled.
  Local().OnAutoClick();
  EXPECT_EQ(sent_.back(), 50010053u);
  MSG_HUNANRUN_AUTO off;
  off.chair = 0;
  off.on = false;
  table_->OnAutoMsg(off);
  EXPECT_FALSE(Local().isAuto());
}

TEST_F(RunFastTableTest, TheLastThreeSecondsWarnEvenWhenAFrameSkipsASecond) {
  // Seconds left, then one frame: whether the clock shakes and how often the warning sounds.
  struct Case {
    float left;
    float frame;
    bool shakes;
    int warnings;
  };
  const Case cases[] = {
      {4.5f, 1.0f, true, 1},   // 4 to 3
      {4.5f, 2.0f, true, 1},   // 4 to 2
      {5.5f, 2.2f, true, 1},   // 5 to 3
      {3.5f, 2.0f, false, 1},  // 3 to 1
      {2.5f, 1.0f, false, 1},  // 2 to 1
      {1.5f, 1.0f, false, 0},  // 1 to 0
      {4.5f, 5.0f, false, 1},  // 4 to 0: time is up, the clock stands still
      {6.5f, 1.0f, false, 0},  // 6 to 5
  };
  CHuNanRunPlayer& seat = *table_->seat(1);
  for (const Case& c : cases) {
    sounds_->played.clear();
    seat.StartTimer(c.left);
    host_.Step(1, c.frame);
    EXPECT_EQ(seat.clock()->NumberOfRunningActions() > 0, c.shakes) << c.left << " - " << c.frame;
    EXPECT_EQ(std::count(sounds_->played.begin(), sounds_->played.end(), "GameSound/lord/effect/last3s.mp3"),
              c.warnings)
        << c.left << " - " << c.frame;
    seat.CleanTimer();
  }
}

TEST(RunFastVoices, APhraseIdNamesTheVoiceAfterItEvenAtTheEndOfTheIntRange) {
  EXPECT_EQ(PhraseVoice(true, 0), std::string("GameSound/hunan/common/") + shedding::Voice(true) + "/chat1.mp3");
  EXPECT_EQ(PhraseVoice(false, std::numeric_limits<int>::max()),
            std::string("GameSound/hunan/common/") + shedding::Voice(false) + "/chat2147483648.mp3");
}

TEST_F(RunFastTableTest, TheMarqueeHangsBelowTheBaseScore) {
  const ui::TrumpetPanel* marquee = nullptr;
  for (const auto& child : table_->Children()) {
    if (auto* panel = dynamic_cast<const ui::TrumpetPanel*>(child.get())) {
      marquee = panel;
    }
  }
  ASSERT_NE(marquee, nullptr);
  const engine::Node* score = table_->top()->baseScoreLabel();
  EXPECT_LT(marquee->BoundingBox().MaxY(), score->ConvertToWorldSpace({0, 0}).y);
}

}  // namespace
}  // namespace PaoDeKuai
