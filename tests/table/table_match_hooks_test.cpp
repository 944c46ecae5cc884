// What a table does with the notices of knockout matches, timed matches and private rooms.
#include "engine/system/clock.h"
#include "engine/system/user_default.h"
#include "engine/widget/digit_label.h"
#include "match/arena_end_panel.h"
#include "match/kmatch_award.h"
#include "match/kmatch_rule_panel.h"
#include "match/kmatch_start.h"
#include "match/kmatch_status_panel.h"
#include "match/kmatch_tips.h"
#include "match/match_award.h"
#include "match/match_rule_panel.h"
#include "match/match_status_panel.h"
#include "services/user_interface.h"
#include "table_fixture.h"
#include "ui/waiting_layer.h"

namespace table_test {
namespace {

constexpr int kKnockoutCategory = 9;
constexpr int kTimedCategory = 10;
constexpr char kWaitingStart[] = "game/common/TableKMatch/matchTip1.png";
constexpr char kWaitingNext[] = "game/common/TableKMatch/matchTip2.png";

// Looks at direct children only and accepts derived types. The pointers are not owned, so after a
// step or notice that may remove nodes the list has to be taken again.
template <class T>
std::vector<T*> ChildrenOf(engine::Node& node) {
  std::vector<T*> found;
  for (const auto& child : node.Children()) {
    if (auto* typed = dynamic_cast<T*>(child.get())) {
      found.push_back(typed);
    }
  }
  return found;
}

plovex::QVM_MATCH_COIN Coin(const char* name, int amount) {
  plovex::QVM_MATCH_COIN coin;
  coin.name = name;
  coin.unit = "";
  coin.amount = amount;
  return coin;
}

// Rank 1 gets 1000 / 1 = 1000 coins and rank 2 gets 1000 / 2 = 500; reserved2 comes back from the
// table as KMatchRule().value.
plovex::MSG_KMATCH_NOTIFY_RULES Rules() {
  plovex::MSG_KMATCH_NOTIFY_RULES rules;
  rules.name = "斗地主冠军赛";
  rules.reserved2 = 4;
  for (int rank = 1; rank <= 2; ++rank) {
    plovex::QVM_MATCH_AWARD award;
    award.firstRank = rank;
    award.lastRank = rank;
    award.coins->coins.push_back(Coin("金币", 1000 / rank));
    rules.awards->awards.push_back(award);
  }
  return rules;
}

// The stage counts from 1 along the list 48, 24, 12, 6, so stage 4, its last entry, is the final.
plovex::MSG_KMATCH_NOTIFY_STAGE_BEGIN StageBegin(int system, int stage, int rank) {
  plovex::MSG_KMATCH_NOTIFY_STAGE_BEGIN notice;
  notice.phase = 2;
  notice.system = system;
  for (int players : {48, 24, 12, 6}) {
    notice.stages.push_back(players);
  }
  notice.stage = stage;
  notice.gamesPerStage = 2;
  notice.rankedPlayers = 48;
  notice.rank = rank;
  return notice;
}

// Seats the local user with users 10 and 11 at a table of a chosen scene category; the tests then
// feed it notices and check its children, its state and the event log that Take hands over.
class MatchHooksTest : public TableTest {
 protected:
  ProbeTable& SeatedTable(int category) {
    IUser::shareLocalUser()->setSceneCategory(category);
    // A test may seat several tables in turn. The earlier one has to leave the scene first, or
    // host_ could still find its pictures and texts and a check for an absent node would fail.
    if (table_) {
      table_->RemoveFromParent();
    }
    ProbeTable& table = MakeTable();
    // With the local user on chair 0 the view seats equal the chairs, so user 10 sits at view 1
    // and user 11 at view 2.
    auto welcome = Welcome({Player(kLocalId, 0), Player(10, 1), Player(11, 2)});
    table.OnTableWelcomeNotify(welcome);
    table.Take();
    return table;
  }
  // The replaced clock reads a variable local to its test body. Restoring it here also covers an
  // ASSERT that returns early, and keeps later tests from calling a function whose variable is
  // gone.
  ~MatchHooksTest() override { engine::Clock::Restore(); }
};

TEST_F(MatchHooksTest, ASecondRulesNoticeReplacesThePrizeTable) {
  ProbeTable& table = SeatedTable(kKnockoutCategory);
  auto rules = Rules();
  table.OnKMatchNotifyRules(rules);
  table.OnKMatchNotifyRules(rules);
  ASSERT_EQ(table.KMatchRule().awards.size(), 2u);
  EXPECT_EQ(table.KMatchRule().name, "斗地主冠军赛");
  EXPECT_EQ(table.KMatchRule().value, 4);
  EXPECT_EQ(table.KMatchRule().awards[1].coins[0].amount, 500);
}

TEST_F(MatchHooksTest, AKnockoutTableWaitsAtStartAndBetweenGamesOnlyInAKnockout) {
  ProbeTable& table = SeatedTable(kKnockoutCategory);
  EXPECT_TRUE(table.IsKnockoutMode());
  EXPECT_NE(host_.FindByPicture(kWaitingStart), nullptr);
  plovex::MSG_TABLE_GAME_BEGIN_NOTIFY begin;
  table.OnGameBeginNotify(begin);
  host_.Step(1);
  EXPECT_EQ(table.KMatchWaitingTip(), nullptr);

  // After a game the next tip comes, its background hidden for 3 s.
  plovex::MSG_TABLE_GAME_END_NOTIFY end;
  table.OnGameEndNotify(end);
  host_.Step(1);
  ASSERT_NE(table.KMatchWaitingTip(), nullptr);
  EXPECT_FALSE(table.KMatchWaitingTip()->IsVisible());
  // The tip exists one step after the game's end but is still invisible; 3.1 s goes just past the
  // limit, so both sides of it are checked.
  host_.StepSeconds(3.1f);
  ASSERT_NE(table.KMatchWaitingTip(), nullptr);
  EXPECT_TRUE(table.KMatchWaitingTip()->IsVisible());
  EXPECT_NE(host_.FindByPicture(kWaitingNext), nullptr);
  auto stage = StageBegin(1, 2, 5);
  table.OnKMatchNotifyStateBegin(stage);
  EXPECT_EQ(table.KMatchWaitingTip(), nullptr);

  ProbeTable& ordinary = SeatedTable(1);
  ordinary.OnGameEndNotify(end);
  host_.Step(1);
  EXPECT_EQ(ordinary.KMatchWaitingTip(), nullptr);
  EXPECT_EQ(host_.FindByPicture(kWaitingStart), nullptr);
}

TEST_F(MatchHooksTest, FourStagesLeadToStartNextNextAndFinal) {
  ProbeTable& table = SeatedTable(kKnockoutCategory);
  struct Case {
    int stage;
    bool start;
    bool next;
    bool final;
  };
  for (const Case& c : {Case{1, true, false, false}, Case{2, false, true, false}, Case{3, false, true, false},
                        Case{4, false, false, true}}) {
    SCOPED_TRACE(c.stage);
    auto notice = StageBegin(plovex::kKMatchSystemSwiss, c.stage, 10 - c.stage);
    table.OnKMatchNotifyStateBegin(notice);
    EXPECT_EQ(table.KMatchRank(), 10 - c.stage);
    EXPECT_EQ(table.KMatchState().stage, c.stage);
    EXPECT_EQ(ChildrenOf<match::CKMatchStart>(table).size(), c.start ? 1u : 0u);
    // Stage 1 has no earlier stage that could have been won, so it shows the start banner alone;
    // stages 2 to 4 open with the won tip.
    EXPECT_EQ(ChildrenOf<match::CKMatchTipWin>(table).size(), c.start ? 0u : 1u);
    // The won tip ends, then the next-stage tip or the final's banner follows.
    host_.StepSeconds(6);
    EXPECT_TRUE(ChildrenOf<match::CKMatchTipWin>(table).empty());
    host_.StepSeconds(0.1f);
    // After 6.1 s neither the first tip nor its follower is left. The next round relies on this,
    // since it counts children of the same table.
    EXPECT_TRUE(ChildrenOf<match::CKMatchStart>(table).empty());
    EXPECT_TRUE(ChildrenOf<match::CKMatchTipNext>(table).empty()) << "the next-stage tip removes itself";
    EXPECT_TRUE(ChildrenOf<match::CKMatchFinalStart>(table).empty());
  }

  // Only the staged system animates; any other only keeps the state and the rank.
  auto other = StageBegin(plovex::kKMatchSystemKnockout, 2, 3);
  table.OnKMatchNotifyStateBegin(other);
  EXPECT_EQ(table.KMatchRank(), 3);
  EXPECT_TRUE(ChildrenOf<match::CKMatchTipWin>(table).empty());
  EXPECT_EQ(table.KMatchState().system, plovex::kKMatchSystemKnockout);
}

TEST_F(MatchHooksTest, TheWonTipHandsOverToTheNextTipOrTheFinal) {
  ProbeTable& table = SeatedTable(kKnockoutCategory);
  for (int stage : {3, 4}) {
    SCOPED_TRACE(stage);
    auto notice = StageBegin(plovex::kKMatchSystemSwiss, stage, 4);
    table.OnKMatchNotifyStateBegin(notice);
    auto won = ChildrenOf<match::CKMatchTipWin>(table);
    ASSERT_EQ(won.size(), 1u);
    // Step until the won tip is gone, then see which one took over.
    for (int i = 0; i < 600 && !ChildrenOf<match::CKMatchTipWin>(table).empty(); ++i) {
      host_.Step(1);
    }
    EXPECT_EQ(ChildrenOf<match::CKMatchTipNext>(table).size(), stage == 3 ? 1u : 0u);
    EXPECT_EQ(ChildrenOf<match::CKMatchFinalStart>(table).size(), stage == 4 ? 1u : 0u);
    // Lets the follower of stage 3 run out, or it would be counted against the zero expected at
    // stage 4.
    host_.StepSeconds(3);
  }
}

TEST_F(MatchHooksTest, AScoreChangeFloatsUpBesideTheSeatAndGoes) {
  ProbeTable& table = SeatedTable(kKnockoutCategory);
  plovex::MSG_KMATCH_NOTIFY_SCORE_CHANGE change;
  change.userId = 10u;
  // A change of 0 gets the look of a loss, jian.png with the loseNum.png digits; the change of 12
  // further down gets jia.png.
  change.change = 0;
  change.score = 120;
  table.OnKMatchNotifyScoreChange(change);
  EXPECT_EQ(table.Take(), std::vector<std::string>{"gold 10 1010"});
  EXPECT_EQ(table.GetTablePlayerById(10)->GetMatchScore(), 120);

  engine::Node* sign = host_.FindByPicture("game/common/TableKMatch/jian.png");
  ASSERT_NE(sign, nullptr);
  engine::Node* box = sign->Parent();
  auto digits = ChildrenOf<engine::DigitLabel>(*box);
  ASSERT_EQ(digits.size(), 1u);
  EXPECT_EQ(digits[0]->String(), "0");
  EXPECT_EQ(digits[0]->PictureName(), "game/common/TableKMatch/loseNum.png");
  // A copy, because the box itself moves: after 0.6 s it stands 45 higher, and after 3.6 s it is
  // gone, so sign, box and digits must not be used from then on.
  const engine::Vec2 from = box->Position();
  EXPECT_EQ(from, table.GetKMatchScorePos(1));
  host_.StepSeconds(0.6f);
  EXPECT_FLOAT_EQ(box->Position().y, from.y + 45);
  host_.StepSeconds(3);
  EXPECT_EQ(host_.FindByPicture("game/common/TableKMatch/jian.png"), nullptr);

  change.change = -35;
  table.OnKMatchNotifyScoreChange(change);
  // The sign is a picture of its own, so the digits for -35 read 35.
  ASSERT_NE(host_.FindByText("35"), nullptr);
  change.change = 12;
  table.OnKMatchNotifyScoreChange(change);
  EXPECT_NE(host_.FindByPicture("game/common/TableKMatch/jia.png"), nullptr);

  // Users who are not seated change nothing.
  table.Take();
  change.userId = 99u;
  table.OnKMatchNotifyScoreChange(change);
  plovex::MSG_KMATCH_NOTIFY_SCORE score;
  score.userId = 99u;
  // The game number belongs to the match, not to the user, so it is stored although user 99 has no
  // seat and no event follows.
  score.game = 2;
  table.OnKMatchNotifyScore(score);
  EXPECT_TRUE(table.Take().empty());
  EXPECT_EQ(table.KMatchState().game, 2);
}

TEST_F(MatchHooksTest, TheEndOfAKnockoutOpensTheAwardOrTheEliminatedTip) {
  ProbeTable& table = SeatedTable(kKnockoutCategory);
  auto rules = Rules();
  table.OnKMatchNotifyRules(rules);
  plovex::MSG_KMATCH_NOTIFY_BE_OUT out;
  out.rank = 1;
  out.prizes->coins.push_back(Coin("金币", 1000));
  table.OnKMatchNotifyBeOut(out);
  EXPECT_FALSE(table.IsKnockoutMode());
  EXPECT_EQ(ChildrenOf<match::CKMatchAward>(table).size(), 1u);
  ASSERT_EQ(table.KMatchPrizes().size(), 1u);
  EXPECT_EQ(table.KMatchRank(), 1);

  // Another rank: the eliminated tip, which hands over to the award two seconds on only when there were prizes.
  for (bool prizes : {true, false}) {
    SCOPED_TRACE(prizes);
    ProbeTable& other = SeatedTable(kKnockoutCategory);
    out.rank = 7;
    // One notice object serves the whole test: without the clearing, the 1000 coins sent for rank
    // 1 would still be there in the case without prizes.
    out.prizes->coins.items().clear();
    if (prizes) {
      out.prizes->coins.push_back(Coin("金币", 50));
    }
    other.OnKMatchNotifyBeOut(out);
    EXPECT_EQ(ChildrenOf<match::CKMatchTipLose>(other).size(), 1u);
    EXPECT_TRUE(ChildrenOf<match::CKMatchAward>(other).empty());
    host_.StepSeconds(2.2f);
    EXPECT_EQ(ChildrenOf<match::CKMatchAward>(other).size(), prizes ? 1u : 0u);
    // Without prizes there is no award to hand over to, so the eliminated tip is still up after
    // the two seconds.
    EXPECT_EQ(ChildrenOf<match::CKMatchTipLose>(other).size(), prizes ? 0u : 1u);
  }
}

TEST_F(MatchHooksTest, SigningUpAgainSharesTheSpinnerAndTimesOut) {
  ProbeTable& table = SeatedTable(kKnockoutCategory);
  table.OnPumpPeizhuoTip();
  table.SendKMatchSignUp();
  auto layers = ChildrenOf<ui::CWaitingLayer>(table);
  ASSERT_EQ(layers.size(), 1u) << "one spinner, the sign-up text";
  EXPECT_EQ(layers[0]->text(), "报名中，请稍候...");
  // The flag is set on sending, not on a reply, and it outlives the timeout.
  EXPECT_TRUE(table.IsKMatchReSignedUp());
  host_.StepSeconds(3.1f);
  EXPECT_TRUE(ChildrenOf<ui::CWaitingLayer>(table).empty());
  EXPECT_NE(FindText("报名超时了，请重试..."), nullptr);
  EXPECT_TRUE(table.IsKMatchReSignedUp());
}

TEST_F(MatchHooksTest, ASignUpReplyEndsTheWaitWithItsText) {
  struct Case {
    unsigned result;
    const char* text;
  };
  // The first two results have texts of their own; the third, 0x83030001, has none and is written
  // out as hex digits without a prefix.
  for (const Case& c :
       {Case{0x83031003u, "您的随身金币不足，报名失败。"}, Case{0x83031b05u, "报名失败, 未找到比赛场次。"},
        Case{0x83030001u, "报名失败, ERRORCODE=83030001"}}) {
    SCOPED_TRACE(c.text);
    ProbeTable& table = SeatedTable(kKnockoutCategory);
    table.SendKMatchSignUp();
    plovex::MSG_KMATCH_SIGNUP_REPLY reply;
    reply.result = c.result;
    table.OnKMatchSignupReply(reply);
    EXPECT_TRUE(ChildrenOf<ui::CWaitingLayer>(table).empty());
    EXPECT_NE(FindText(c.text), nullptr);
    // Goes past the timeout of the wait: a reply that removed the spinner but left the timeout
    // pending would bring up the timeout text here.
    host_.StepSeconds(3.1f);
    EXPECT_EQ(FindText("报名超时了，请重试..."), nullptr);
  }

  ProbeTable& table = SeatedTable(kKnockoutCategory);
  plovex::MSG_TABLE_GAME_BEGIN_NOTIFY begin;
  // The game's start takes the start tip away, so the tip found at the end can only come from the
  // accepted reply.
  table.OnGameBeginNotify(begin);
  table.SendKMatchSignUp();
  plovex::MSG_KMATCH_SIGNUP_REPLY reply;
  reply.result = 0u;
  reply.matchId = 3;
  table.OnKMatchSignupReply(reply);
  EXPECT_TRUE(ChildrenOf<ui::CWaitingLayer>(table).empty());
  EXPECT_NE(table.KMatchWaitingTip(), nullptr);
}

TEST_F(MatchHooksTest, InvitationsStackUnlessForThisMatchOrAfterSigningUpAgain) {
  ProbeTable& table = SeatedTable(kKnockoutCategory);
  plovex::MSG_KMATCH_NOTIFY_PROMPT prompt;
  prompt.matchId = 3;  // the local user's domain
  prompt.text = "斗地主冠军赛";
  prompt.gameId = 5001;
  table.OnKMatchNotifyPrompt(prompt);
  EXPECT_EQ(table.KMatchInvitations(), nullptr);

  prompt.matchId = 8;
  table.OnKMatchNotifyPrompt(prompt);
  // The same notice twice: invitations are not merged, even for one match, but pile up as two
  // items inside a single tip.
  table.OnKMatchNotifyPrompt(prompt);
  ASSERT_NE(table.KMatchInvitations(), nullptr);
  EXPECT_EQ(table.KMatchInvitations()->items().size(), 2u);
  EXPECT_EQ(ChildrenOf<match::CKMatchTipMatch>(table).size(), 1u);

  // After signing up again the invitation takes the user in without asking.
  ProbeTable& again = SeatedTable(kKnockoutCategory);
  plovex::MSG_KMATCH_NOTIFY_BE_OUT out;
  out.rank = 9;
  // Being out ends knockout mode first; otherwise the later check that the invitation brings the
  // mode back would hold without it.
  again.OnKMatchNotifyBeOut(out);
  EXPECT_FALSE(again.IsKnockoutMode());
  again.SendKMatchSignUp();
  again.OnKMatchNotifyPrompt(prompt);
  EXPECT_FALSE(again.IsKMatchReSignedUp());
  EXPECT_TRUE(again.IsKnockoutMode());
  EXPECT_EQ(again.KMatchInvitations(), nullptr);
}

TEST_F(MatchHooksTest, TimedRulesShowOncePerLocalDay) {
  // 2026-03-01 23:00 local at UTC+8.
  constexpr std::int64_t kEvening = (1772323200LL + 15 * 3600) * 1000;
  std::int64_t now = kEvening;
  // The lambda reads now by reference, so raising now moves the clock the table sees. The time is
  // in milliseconds, the offset in seconds.
  engine::Clock::Replace([&now] { return now; }, 8 * 3600);
  // Resets the value stored under this key, since one left by an earlier run could keep the first
  // panel from showing.
  engine::UserDefault::instance().SetInt("match_9901", 0);

  ProbeTable& table = SeatedTable(kTimedCategory);
  plovex::MSG_MATCH_NOTIFY_RULES rules;
  rules.profile->matchMinutes = 30;
  table.OnMatchRules(rules);
  EXPECT_EQ(ChildrenOf<match::CMatchRulePanel>(table).size(), 1u);
  now += 30 * 60 * 1000;  // 23:30
  table.OnMatchRules(rules);
  EXPECT_EQ(ChildrenOf<match::CMatchRulePanel>(table).size(), 1u);
  now += 40 * 60 * 1000;  // 00:10 the next day
  // At 00:10 local time it is 16:10 UTC, still the UTC day of the first notice at 15:00, so days
  // counted in UTC would give no new panel. The first panel was never closed, hence the total of
  // 2.
  table.OnMatchRules(rules);
  EXPECT_EQ(ChildrenOf<match::CMatchRulePanel>(table).size(), 2u);
}

TEST_F(MatchHooksTest, ATimedMatchEndsInTheAwardOrTheToast) {
  ProbeTable& table = SeatedTable(kTimedCategory);
  match::MatchResData pictures;
  pictures.matchNamePicture = "game/Lord/matchName.png";
  ASSERT_NE(table.CreateMatchPanel({107, 728}, pictures), nullptr);
  EXPECT_EQ(table.MatchNamePicture(), "game/Lord/matchName.png");

  plovex::MSG_MATCH_NOTIFY_ROUND_END end;
  // The rank is 2 in both notices, so the prizes decide: without coins the toast comes, with them
  // the award panel.
  end.state->rank = 2;
  table.OnMatchEnd(end);
  EXPECT_NE(FindText("比赛时间到，很抱歉您没有进入排名。\n请再接再厉！"), nullptr);
  EXPECT_TRUE(ChildrenOf<match::CMatchAward>(table).empty());
  end.prizes->coins.push_back(Coin("金币", 300));
  table.OnMatchEnd(end);
  EXPECT_EQ(ChildrenOf<match::CMatchAward>(table).size(), 1u);
}

TEST_F(MatchHooksTest, ThePrivateRoomCountsGamesAndEndsWithTheLaterScores) {
  IUser::shareLocalUser()->setSceneId(123456);
  ProbeTable& table = SeatedTable(1);
  plovex::MSG_ARENA_SCORE_NOTIFY score;
  score.handsLeft = 4;
  score.handsTotal = 4;
  table.OnArenaScoreNotify(score);
  EXPECT_EQ(table.ArenaLabel(), nullptr) << "no label before the room's info";

  plovex::MSG_ARENA_INFO_NOTIFY info;
  info.room->handsLeft = 4;
  info.room->handsTotal = 4;
  table.OnArenaInfoNotify(info);
  ASSERT_NE(table.ArenaLabel(), nullptr);
  // The game shown is handsTotal - handsLeft + 1, so 4 - 4 + 1 = 1 here and 4 - 1 + 1 = 4 after
  // the next score notice.
  EXPECT_EQ(table.ArenaLabel()->String(), "包厢：123456\n局数：1/4");
  score.handsLeft = 1;
  table.OnArenaScoreNotify(score);
  EXPECT_EQ(table.ArenaLabel()->String(), "包厢：123456\n局数：4/4");
  table.OnArenaInfoNotify(info);
  EXPECT_EQ(ChildrenOf<engine::Label>(table).size(), 1u);

  plovex::MSG_ARENA_ROUND_ENDED_NOTIFY first;
  first.scores.items().resize(1);
  first.scores[0].name = "甲";
  plovex::MSG_ARENA_ROUND_ENDED_NOTIFY later;
  later.scores.items().resize(2);
  later.scores[1].name = "乙";
  table.OnArenaRoundEndedNotify(first);
  host_.StepSeconds(1);
  table.OnArenaRoundEndedNotify(later);
  // ArenaNotify is called on the class, not on one table, and holds the newest scores: 2 entries
  // from the later notice instead of 1 from the first.
  EXPECT_EQ(CTableBase::ArenaNotify().scores.size(), 2u);
  host_.StepSeconds(1.9f);
  // Counted from the first notice, there is no panel yet at 2.9 s and exactly one at 4.1 s, so the
  // two notices have not opened a panel each.
  EXPECT_TRUE(ChildrenOf<match::CArenaEndPanel>(table).empty());
  host_.StepSeconds(1.2f);
  EXPECT_EQ(ChildrenOf<match::CArenaEndPanel>(table).size(), 1u);
}

TEST_F(MatchHooksTest, TheKnockoutPanelOpensTheRules) {
  ProbeTable& table = SeatedTable(kKnockoutCategory);
  match::CKMatchStatusPanel* panel = table.CreateKMatchPanel({107, 728}, nullptr);
  ASSERT_NE(panel, nullptr);
  // The rules panel becomes a child of the table, not of the status panel that opens it.
  panel->OnPumpRulePanel();
  EXPECT_EQ(ChildrenOf<match::CKMatchRulePanel>(table).size(), 1u);
}

}  // namespace
}  // namespace table_test
