// The timed match's status box, rank list and rules popup, driven by the notices and by touches.
#include <string>
#include <vector>

#include "match/match_detail_panel.h"
#include "match/match_rule_panel.h"
#include "match/match_status_panel.h"
#include "panel_fixture.h"

namespace match {
namespace {

using match_test::PanelShotTest;
using match_test::PanelTest;

// Builds the notice that sets the box's mode: with closed false, 0 seconds left gives preparing
// and a positive number gives running. The 50 ranked players are the second figure in "3/50".
plovex::MSG_MATCH_NOTIFY_RULES Rules(int secondsLeft, int rank = 3, bool closed = false) {
  plovex::MSG_MATCH_NOTIFY_RULES notice;
  notice.profile->rankedPlayers = 50;
  notice.profile->closed = closed;
  notice.profile->matchMinutes = 30;
  // Periods are in minutes of the day: 600 is 10 * 60, shown as 10：00, and 1260 is 21 * 60, shown
  // as 21：00.
  for (const auto& [start, end] : {std::pair{600, 720}, std::pair{1140, 1260}}) {
    auto& period = notice.profile->periods->periods.emplace_back();
    period.startMinute = start;
    period.endMinute = end;
  }
  notice.state->score = 12;
  notice.state->rank = rank;
  notice.state->secondsLeft = secondsLeft;
  return notice;
}

// Row i has rank i and score 100 - i, so row 1 scores 99 and row 4 scores 96. The first name has
// six characters so that shortening shows; a count of 0 gives a reply with no rows.
plovex::MSG_MATCH_RANK_REPLY Ranks(int count) {
  plovex::MSG_MATCH_RANK_REPLY reply;
  for (int i = 1; i <= count; ++i) {
    auto& row = reply.rows.emplace_back();
    row.name = i == 1 ? "一二三四五六" : "玩家" + std::to_string(i);
    row.rank = i;
    row.score = 100 - i;
  }
  return reply;
}

// Puts one box at the middle of the window, where TapBox touches, and hands it notices directly,
// with no server. rulesAsked_ keeps the match minutes of every request for the rules, so a test
// can check both how many came and which profile they carried.
class StatusPanelTest : public PanelTest {
 protected:
  StatusPanelTest() {
    panel_ = CMatchStatusPanel::create();
    panel_->SetPosition(Centre());
    scene_->AddChild(panel_);
    panel_->setRuleCallback([this](const MATCH_PROFILE& profile) { rulesAsked_.push_back(profile.minutes); });
  }

  // Stands in for a missing label with a text, so that a failed comparison prints it and the test
  // does not dereference null.
  std::string Text() const { return panel_->label() != nullptr ? panel_->label()->String() : "(none)"; }
  void TapBox() {
    host_.Tap(Centre());
    host_.Step(4);
  }

  engine::Ref<CMatchStatusPanel> panel_;
  std::vector<int> rulesAsked_;
};

TEST_F(StatusPanelTest, APreparedMatchCountsDownFromOneHundredSecondsAndStopsAtZero) {
  auto notice = Rules(0);
  panel_->OnMatchStateChanged(&notice);
  EXPECT_EQ(panel_->mode(), CMatchStatusPanel::kModePreparing);
  // The notice says 0 seconds left, so the 100 seconds are the box's own count: 01:40.
  EXPECT_EQ(Text(), "比赛正在准备中\n01:40");
  EXPECT_EQ(panel_->label()->Color(), engine::kWhite);
  // Slightly more than a second, so that rounding in the frame steps cannot leave the tick just
  // short.
  host_.StepSeconds(1.01f);
  EXPECT_EQ(Text(), "比赛正在准备中\n01:39");
  // Longer than the 99 seconds left, which shows that the count holds at 00:00 and does not go
  // negative.
  host_.StepSeconds(120);
  EXPECT_EQ(Text(), "比赛正在准备中\n00:00");

  TapBox();
  EXPECT_EQ(rulesAsked_, std::vector<int>{30}) << "a touch while preparing asks for the rules";
  EXPECT_EQ(panel_->rankList(), nullptr);
  EXPECT_TRUE(host_.MissingResources().empty());
}

TEST_F(StatusPanelTest, ARunningMatchShowsTimeLeftAndRankAndFollowsTheScore) {
  // 125 seconds are 2 * 60 + 5, shown as 02:05.
  auto notice = Rules(125);
  panel_->OnMatchStateChanged(&notice);
  EXPECT_EQ(panel_->mode(), CMatchStatusPanel::kModeRunning);
  EXPECT_EQ(Text(), "比赛：02:05\n名次：3/50");
  EXPECT_EQ(panel_->label()->Color(), CMatchStatusPanel::kRunningColour);
  EXPECT_NE(host_.FindByPicture(MatchResData::kDefaultArrow), nullptr);
  host_.StepSeconds(1.01f);
  EXPECT_EQ(Text(), "比赛：02:04\n名次：3/50");

  // A score notice carries state but no profile, so the 50 in "1/50" has to survive from the
  // earlier rules notice. The new 61 seconds replace the running count, and one tick later the box
  // reads 01:00.
  plovex::MSG_MATCH_NOTIFY_SCORE score;
  score.state->rank = 1;
  score.state->score = 40;
  score.state->secondsLeft = 61;
  panel_->OnMatchScoreChanged(&score);
  EXPECT_EQ(panel_->standing().score, 40);
  host_.StepSeconds(1.01f);
  EXPECT_EQ(Text(), "比赛：01:00\n名次：1/50");
}

TEST_F(StatusPanelTest, TouchesOpenAndCloseTheRankListAndAMatchEndClosesIt) {
  auto notice = Rules(300);
  panel_->OnMatchStateChanged(&notice);
  TapBox();
  ASSERT_NE(panel_->rankList(), nullptr);
  EXPECT_EQ(panel_->rankList()->Parent(), panel_.get());
  TapBox();
  EXPECT_EQ(panel_->rankList(), nullptr);

  TapBox();
  ASSERT_NE(panel_->rankList(), nullptr);
  // Ending the round has to close the open list as well as change the mode, since a touch while
  // preparing asks for the rules and does not toggle the list.
  plovex::MSG_MATCH_NOTIFY_ROUND_END end;
  panel_->OnMatchRoundEnd(&end);
  EXPECT_EQ(panel_->rankList(), nullptr);
  EXPECT_EQ(panel_->mode(), CMatchStatusPanel::kModePreparing);

  // Like the score notice, this one brings only rank and time; the 50 players are still those of
  // the first notice.
  plovex::MSG_MATCH_NOTIFY_ROUND_BEGIN begin;
  begin.state->rank = 7;
  begin.state->secondsLeft = 600;
  panel_->OnMatchRoundBegin(&begin);
  EXPECT_EQ(Text(), "比赛：10:00\n名次：7/50");
  // All the touches so far came while the match was running, where they toggle the list and leave
  // the rule callback alone.
  EXPECT_TRUE(rulesAsked_.empty());
}

TEST_F(StatusPanelTest, AClosedMatchShowsNothingAndTakesNoTouch) {
  // Shown running first, so there is a picture and a label to remove. The second notice differs
  // only in its closed flag, which therefore wins over the 300 seconds left.
  auto running = Rules(300);
  panel_->OnMatchStateChanged(&running);
  auto closed = Rules(300, 3, true);
  panel_->OnMatchStateChanged(&closed);
  EXPECT_EQ(panel_->mode(), CMatchStatusPanel::kModeNone);
  EXPECT_EQ(panel_->picture(), nullptr);
  EXPECT_TRUE(panel_->Children().empty());
  TapBox();
  EXPECT_EQ(panel_->rankList(), nullptr);
  EXPECT_TRUE(rulesAsked_.empty());
}

using RankListTest = PanelTest;

TEST_F(RankListTest, ShowsTheFirstFourRowsAsSentAndANoticeWhenEmpty) {
  // Null pictures select the defaults, which is why kDefaultRuleButton can be found further down.
  auto list = CMatchDetailPanel::create({}, nullptr);
  ASSERT_NE(list, nullptr);
  scene_->AddChild(list);
  // Joins rank, name and score, so "||" means that all three labels are blank.
  const auto rowTexts = [&](std::size_t i) {
    const CMatchDetailItem* row = list->row(i);
    return row->rankLabel()->String() + "|" + row->nameLabel()->String() + "|" + row->scoreLabel()->String();
  };
  EXPECT_EQ(list->noticeLabel()->String(), CMatchDetailPanel::kNoRanks);
  for (std::size_t i = 0; i < CMatchDetailPanel::kRows; ++i) {
    EXPECT_EQ(rowTexts(i), "||");
  }

  auto six = Ranks(6);
  list->OnMatchRankReply(&six);
  EXPECT_EQ(list->noticeLabel()->String(), "");
  // Six characters come out as the first four and two dots, while the three characters of 玩家4 stay
  // whole.
  EXPECT_EQ(rowTexts(0), "1|一二三四..|99");
  EXPECT_EQ(rowTexts(3), "4|玩家4|96");

  // An empty reply after a full one checks that old rows are wiped and the notice returns. The
  // two-row reply then fills rows 0 and 1 and leaves row 2 blank.
  auto none = Ranks(0);
  list->OnMatchRankReply(&none);
  EXPECT_EQ(list->noticeLabel()->String(), CMatchDetailPanel::kNoRanks);
  EXPECT_EQ(rowTexts(0), "||");
  auto two = Ranks(2);
  list->OnMatchRankReply(&two);
  EXPECT_EQ(list->noticeLabel()->String(), "");
  EXPECT_EQ(rowTexts(1), "2|玩家2|98");
  EXPECT_EQ(rowTexts(2), "||");

  int rules = 0;
  list->setRuleCallback([&rules] { ++rules; });
  const engine::Node* button = host_.FindByPicture(MatchResData::kDefaultRuleButton);
  ASSERT_NE(button, nullptr);
  // The button's midpoint is in its own coordinates, and Tap needs a point on the screen, hence
  // the conversion.
  host_.Tap(button->ConvertToWorldSpace({button->ContentSize().width / 2, button->ContentSize().height / 2}));
  host_.Step(4);
  EXPECT_EQ(rules, 1);
}

// Creation fails as a whole when the background picture cannot be found, so a caller giving its
// own pictures must be ready for null.
TEST_F(RankListTest, NoBackgroundMeansNoList) {
  MatchResData pictures;
  pictures.rankListBackground = "game/common/TableMatch/none.png";
  EXPECT_EQ(CMatchDetailPanel::create({}, &pictures), nullptr);
}

using RulePopupTest = PanelTest;

TEST_F(RulePopupTest, ListsTheMatchLengthAndThePeriodsAndClosesOnlyFromOutside) {
  auto notice = Rules(0);
  // The popup takes the client's MATCH_PROFILE, so the notice's profile is converted first, as it
  // is for the screenshots below.
  const MATCH_PROFILE profile = ToMatchProfile(*notice.profile);
  const std::string text = CMatchRulePanel::RulesText(profile);
  // Searching backwards from position 0 can match only at 0, so this tests the beginning of the
  // text; the substr below compares its last bytes with the periods.
  EXPECT_EQ(text.rfind("1、日常比赛赛制采用积分制度，每场比赛为30分钟；", 0), 0u);
  const std::string periods = "5、比赛时间:\n10：00 ~ 12：00\n19：00 ~ 21：00\n";
  EXPECT_EQ(text.substr(text.size() - periods.size()), periods);

  auto popup = CMatchRulePanel::create(profile);
  scene_->AddChild(popup);
  // The board's right edge lies between these two touches: 300 across leaves the popup open, 340
  // across closes it.
  host_.Tap(Centre() + engine::Vec2(300, 300));
  host_.Step(4);
  EXPECT_NE(popup->Parent(), nullptr) << "inside the board";
  host_.Tap(Centre() + engine::Vec2(340, 0));
  host_.Step(4);
  EXPECT_EQ(popup->Parent(), nullptr) << "outside the board";

  // A closed popup has left the scene, so each way of closing gets a new one: first the button low
  // in the window, then the back key.
  for (const bool byButton : {true, false}) {
    auto again = CMatchRulePanel::create(profile);
    scene_->AddChild(again);
    host_.Step(4);
    if (byButton) {
      host_.Tap({Centre().x, 100});
    } else {
      host_.Back();
    }
    host_.Step(4);
    EXPECT_EQ(again->Parent(), nullptr) << byButton;
  }
  EXPECT_TRUE(host_.MissingResources().empty());
}

TEST_P(PanelShotTest, TimedMatchStatusRankListAndRules) {
  scene_->AddChild(engine::ColorLayer::Create({29, 90, 69, 255}));
  const engine::Size window = GetParam();
  auto running = CMatchStatusPanel::create();
  running->SetPosition(130, window.height - 60);
  scene_->AddChild(running);
  auto notice = Rules(125);
  running->OnMatchStateChanged(&notice);
  // Opens the list by a direct call, without a touch. The reply is also handed over by hand, which
  // takes the const_cast because rankList() returns a const pointer.
  running->OnPumpDetailPanel();
  auto ranks = Ranks(6);
  const_cast<CMatchDetailPanel*>(running->rankList())->OnMatchRankReply(&ranks);

  // A second box on the right shows the preparing look in the same picture as the running one.
  auto waiting = CMatchStatusPanel::create();
  waiting->SetPosition(window.width - 130, window.height - 60);
  scene_->AddChild(waiting);
  auto preparing = Rules(0);
  waiting->OnMatchStateChanged(&preparing);
  host_.Step(4);
  // The skip leaves the test here, so the second shot below can be a plain expectation.
  if (!Shoot("timed_match_status" + Suffix())) {
    GTEST_SKIP() << "no renderer";
  }

  // Added after the first shot so that it does not cover the boxes, and at order 10 so that it
  // lies above them.
  scene_->AddChild(CMatchRulePanel::create(ToMatchProfile(*notice.profile)), 10);
  host_.Step(4);
  EXPECT_TRUE(Shoot("timed_match_rules" + Suffix()));
  EXPECT_TRUE(host_.MissingResources().empty());
}

}  // namespace
}  // namespace match
