/*
 * Exercises the match information dialog: its texts, signing up and off, the waiting layer with
 * its time-out, page changes and live round updates. Each test fills a round info, opens the
 * dialog on the scene and hands server replies straight to the dialog's handlers. A step of the
 * host follows before the screen is read. Sign state lives in the shared room list and gold in the
 * shared local user, so the fixture resets both.
 */
#include "match/kmatch_info.h"

#include <gtest/gtest.h>

#include "match_fixture.h"
#include "services/room_list.h"
#include "services/user_interface.h"
#include "util/singleton_object.h"

namespace match {
namespace {

constexpr int kMatchId = 9050012;
constexpr int kGameId = 5001;
constexpr const char* kSignIn = "lobby/gameRoom/matchSignIn.png";
constexpr const char* kSignOff = "lobby/gameRoom/matchSignOff.png";
constexpr const char* kSigningUp = "正在报名，请稍候...";

using testing::Coin;

// Baseline round for most tests: a timed start given in seconds and 7 players signed up. Checks
// for 7人 therefore mean that the count was left alone.
plovex::QVM_KMATCH_ROUND_INFO TimedMatch(long long start) {
  plovex::QVM_KMATCH_ROUND_INFO info;
  info.matchId = kMatchId;
  info.name = "整点赛";
  info.rules = "每桌淘汰积分最低者。";
  info.gameId = kGameId;
  info.startRule = plovex::kKMatchStartAtTime;
  info.playersNeeded = 12;
  info.startTime = static_cast<unsigned>(start);
  info.signedUp = 7;
  return info;
}

// The same list the dialog updates, which lets a test prepare the sign state before opening and
// verify it afterwards.
RoomList& Rooms() {
  return Tavik::SingletonObjectT<RoomList>::instance();
}

class KMatchInfoTest : public testing::MatchTest {
 protected:
  // Runs before each test. Without it a sign-up made by one test would open the next dialog with
  // the sign-off button, and the gold would depend on test order.
  KMatchInfoTest() {
    Rooms().MatchSignoff(kGameId, kMatchId);
    IUser::shareLocalUser()->setGold(1000);
  }

  // Returns a borrowed pointer: the scene holds the dialog, so do not use it after the dialog has
  // been closed or the scene emptied.
  CKMatchInfo* Open(const plovex::QVM_KMATCH_ROUND_INFO& info) {
    auto dialog = CKMatchInfo::create(info);
    scene_->AddChild(dialog);
    host_.Step(1);
    return dialog.get();
  }

  // The start time is an hour past noon, unlike the time the dialogs open with, so 13:00 on screen
  // can only come from the reply.
  static plovex::MSG_KMATCH_SIGNUP_REPLY SignupReply(unsigned result, int signedUp) {
    plovex::MSG_KMATCH_SIGNUP_REPLY reply;
    reply.result = result;
    reply.matchId = kMatchId;
    reply.startTime = static_cast<unsigned>(kNoon + 3600);
    reply.signedUp = signedUp;
    return reply;
  }
};

TEST_F(KMatchInfoTest, StartConditionByLaunchTypeAndTimeLeft) {
  struct Case {
    int startRule;
    long long start;
    const char* text;
  };
  // Fewer than 180 s left gives seconds, and from 180 s on the clock time: 179 reads 179秒, 180
  // reads 12:03. A start on another day adds the date. A start that has passed, or is 0, reads as
  // closed, and an unknown rule gives an empty text.
  const Case cases[] = {
      {plovex::kKMatchStartWhenFull, 0, "满12人开赛"},
      {plovex::kKMatchStartAtTime, kNoon + 179, "179秒"},
      {plovex::kKMatchStartAtTime, kNoon + 180, "12:03"},
      {plovex::kKMatchStartAtTime, kNoon + 86400 + 60, "3月11日 12:01"},
      {plovex::kKMatchStartAtTime, kNoon - 5, "报名已结束"},
      {plovex::kKMatchStartAtTime, 0, "报名已结束"},
      {3, kNoon + 60, ""},
  };
  for (const Case& c : cases) {
    plovex::QVM_KMATCH_ROUND_INFO info = TimedMatch(c.start);
    info.startRule = c.startRule;
    EXPECT_EQ(CKMatchInfo::create(info)->GetMatchLaunchType(), c.text) << c.start;
  }
}

TEST_F(KMatchInfoTest, FeeAndPrizeTexts) {
  plovex::QVM_KMATCH_ROUND_INFO info = TimedMatch(kNoon + 600);
  // A round with no fee coins is free; the fee is filled in only after this check.
  EXPECT_EQ(CKMatchInfo::create(info)->GetMatchEntryFee(), "免费");
  info.fee->coins.push_back(Coin("金币", "个", 500));
  info.fee->coins.push_back(Coin("参赛券", "张", 1));
  auto& first = info.awards->awards.emplace_back();
  first.firstRank = 1;
  first.lastRank = 1;
  first.coins->coins.push_back(Coin("栩栩券", "", 150));
  first.coins->coins.push_back(Coin("金币", "", 2000));
  // The first award is complete by now and its reference is not used again, since adding an
  // element can move the earlier ones.
  auto& rest = info.awards->awards.emplace_back();
  rest.firstRank = 4;
  rest.lastRank = 10;
  rest.coins->coins.push_back(Coin("栩栩券", "", 200));
  auto dialog = CKMatchInfo::create(info);
  EXPECT_EQ(dialog->GetMatchEntryFee(), "500个金币  1张参赛券  ");
  EXPECT_EQ(dialog->GetMatchSignedNumber(), "7人");
  EXPECT_EQ(dialog->GetRankFromTo(), "第1名\n第4-10名\n");
  // One line per award, its coins joined by a plus sign. Vouchers are in hundredths but drop the
  // decimals when whole: 150 gives 1.50, 200 gives 2.
  EXPECT_EQ(dialog->GetRankPrize(), "1.50栩栩券 +2000金币 \n2栩栩券 \n");
}

TEST_F(KMatchInfoTest, TooLittleGoldAsksToRechargeAndSendsNothing) {
  plovex::QVM_KMATCH_ROUND_INFO info = TimedMatch(kNoon + 600);
  // One more than the 1000 gold set by the fixture, the smallest fee that must be refused.
  info.fee->coins.push_back(Coin("金币", "个", 1001));
  CKMatchInfo* dialog = Open(info);
  ASSERT_TRUE(TapPicture(kSignIn));
  EXPECT_TRUE(Shows("您的随身金币不足以报名此比赛，\n是否进行快速充值？"));
  EXPECT_EQ(dialog->waitingLayer(), nullptr);
  EXPECT_FALSE(Shows(kSigningUp));
}

TEST_F(KMatchInfoTest, AFeeInAnotherCoinNeverStopsASignUp) {
  // With no gold at all, the request still goes out because only a gold fee is compared with the
  // purse.
  IUser::shareLocalUser()->setGold(0);
  plovex::QVM_KMATCH_ROUND_INFO info = TimedMatch(kNoon + 600);
  info.fee->coins.push_back(Coin("参赛券", "张", 5));
  CKMatchInfo* dialog = Open(info);
  ASSERT_TRUE(TapPicture(kSignIn));
  EXPECT_NE(dialog->waitingLayer(), nullptr);
  EXPECT_TRUE(Shows(kSigningUp));
}

TEST_F(KMatchInfoTest, SignUpReplyUpdatesCatalogueButtonAndCount) {
  CKMatchInfo* dialog = Open(TimedMatch(kNoon + 600));
  ASSERT_TRUE(TapPicture(kSignIn));
  auto reply = SignupReply(0, 8);
  // The handler is called directly, standing in for the reply to the request that the tap began.
  dialog->OnKMatchSignupReply(reply);
  host_.Step(1);
  EXPECT_EQ(dialog->waitingLayer(), nullptr);
  EXPECT_FALSE(Shows(kSigningUp));
  EXPECT_TRUE(Rooms().IsMatchIdSigned(kMatchId));
  EXPECT_TRUE(ShowsPicture(kSignOff));
  EXPECT_FALSE(ShowsPicture(kSignIn));
  EXPECT_TRUE(Shows("8人"));
  EXPECT_TRUE(Shows("13:00"));
  EXPECT_TRUE(Shows("报名成功"));
  // The time-out was cancelled with the reply.
  host_.StepSeconds(3.5f);
  EXPECT_FALSE(Shows("请求超时了，请重试..."));
}

TEST_F(KMatchInfoTest, AlreadySignedUpCountsAsSuccessWithoutToast) {
  CKMatchInfo* dialog = Open(TimedMatch(kNoon + 600));
  // No tap comes first: the handler accepts a reply while nothing is waiting.
  auto reply = SignupReply(plovex::kKMatchAlreadySignedUp, 8);
  dialog->OnKMatchSignupReply(reply);
  host_.Step(1);
  EXPECT_TRUE(Rooms().IsMatchIdSigned(kMatchId));
  EXPECT_TRUE(ShowsPicture(kSignOff));
  EXPECT_FALSE(Shows("报名成功"));
}

TEST_F(KMatchInfoTest, RefusalsNameTheReasonAndKeepTheSignState) {
  struct Case {
    unsigned result;
    bool signUp;
    const char* text;
  };
  // Known results get a sentence and others the code in hex. The same result must be worded
  // differently for signing up and signing off.
  const Case cases[] = {
      {plovex::kKMatchNotFound, true, "报名失败, 未找到比赛场次。"},
      {plovex::kKMatchAlreadyStarted, true, "报名失败, 比赛已经开始。"},
      {0x83031003u, true, "报名失败, ERRORCODE=83031003"},
      {plovex::kKMatchNotFound, false, "退赛失败, 未找到比赛场次。"},
      {plovex::kKMatchAlreadyStarted, false, "退赛失败, 比赛已经开始。"},
      {0x80000001u, false, "退赛失败, ERRORCODE=80000001"},
  };
  for (const Case& c : cases) {
    // Empties the scene so that a dialog or message from the previous case cannot satisfy this
    // one's checks.
    scene_->RemoveAllChildren();
    CKMatchInfo* dialog = Open(TimedMatch(kNoon + 600));
    if (c.signUp) {
      auto reply = SignupReply(c.result, 9);
      dialog->OnKMatchSignupReply(reply);
    } else {
      plovex::MSG_KMATCH_SIGNOFF_REPLY reply;
      reply.result = c.result;
      reply.matchId = kMatchId;
      reply.signedUp = 9;
      dialog->OnKMatchSignoffReply(reply);
    }
    host_.Step(1);
    EXPECT_TRUE(Shows(c.text)) << c.text;
    EXPECT_FALSE(Rooms().IsMatchIdSigned(kMatchId));
    EXPECT_TRUE(ShowsPicture(kSignIn));
    // The refusals carry a count of 9, which must not replace the 7 on show.
    EXPECT_TRUE(Shows("7人"));
  }
}

TEST_F(KMatchInfoTest, SignOffAfterSignUpTurnsTheButtonBack) {
  // The sign state is set before the dialog opens, because the button is chosen from the room
  // list.
  Rooms().MatchSignup(kGameId, kMatchId, 0, 8);
  CKMatchInfo* dialog = Open(TimedMatch(kNoon + 600));
  ASSERT_TRUE(TapPicture(kSignOff));
  EXPECT_TRUE(Shows("正在退赛，请稍候..."));
  // The result keeps its default value, which the dialog treats as success.
  plovex::MSG_KMATCH_SIGNOFF_REPLY reply;
  reply.matchId = kMatchId;
  reply.startTime = static_cast<unsigned>(kNoon + 600);
  reply.signedUp = 6;
  dialog->OnKMatchSignoffReply(reply);
  host_.Step(1);
  EXPECT_FALSE(Rooms().IsMatchIdSigned(kMatchId));
  EXPECT_TRUE(ShowsPicture(kSignIn));
  EXPECT_TRUE(Shows("退赛成功"));
  EXPECT_TRUE(Shows("6人"));
}

TEST_F(KMatchInfoTest, SilenceForThreeSecondsEndsTheWaitWithATip) {
  CKMatchInfo* dialog = Open(TimedMatch(kNoon + 600));
  ASSERT_TRUE(TapPicture(kSignIn));
  // 2.9 s and then 0.2 s more straddle the three-second limit.
  host_.StepSeconds(2.9f);
  EXPECT_TRUE(Shows(kSigningUp));
  host_.StepSeconds(0.2f);
  EXPECT_FALSE(Shows(kSigningUp));
  EXPECT_EQ(dialog->waitingLayer(), nullptr);
  EXPECT_TRUE(Shows("请求超时了，请重试..."));
  EXPECT_FALSE(Rooms().IsMatchIdSigned(kMatchId));
}

// The waiting layer sits on the scene, outside the dialog: a dialog closed while it waits must take it along.
TEST_F(KMatchInfoTest, ClosingWhileWaitingRemovesTheWaitingLayer) {
  // Both ways out are covered, since the back key and a direct removal by the owner must each
  // clean up.
  for (const bool byBackKey : {true, false}) {
    scene_->RemoveAllChildren();
    host_.Step(4);
    CKMatchInfo* dialog = Open(TimedMatch(kNoon + 600));
    ASSERT_TRUE(TapPicture(kSignIn));
    ASSERT_TRUE(Shows(kSigningUp));
    if (byBackKey) {
      host_.Back();
    } else {
      dialog->RemoveFromParent();
    }
    host_.Step(1);
    EXPECT_EQ(host_.FindByPicture(kSignIn), nullptr);
    EXPECT_FALSE(Shows(kSigningUp)) << byBackKey;
    // Runs past the time-out to show that no timer is left to report on a closed dialog.
    host_.StepSeconds(3.5f);
    EXPECT_FALSE(Shows("请求超时了，请重试..."));
  }
}

TEST_F(KMatchInfoTest, ValuesArrivingOnAnotherPageShowOnReturn) {
  CKMatchInfo* dialog = Open(TimedMatch(kNoon + 600));
  ASSERT_TRUE(TapPicture("lobby/gameRoom/matchAward.png"));
  EXPECT_EQ(dialog->page(), CKMatchInfo::kPageAward);
  // The reply lands while the award page is open. It must be kept without redrawing the first page
  // over the award page, then shown when the player returns.
  auto reply = SignupReply(0, 8);
  dialog->OnKMatchSignupReply(reply);
  host_.Step(1);
  EXPECT_FALSE(ShowsPicture(kSignOff));
  EXPECT_TRUE(ShowsPicture("lobby/gameRoom/matchAwardBg.png"));
  ASSERT_TRUE(TapPicture("lobby/gameRoom/matchInfoBack.png"));
  EXPECT_TRUE(ShowsPicture(kSignOff));
  EXPECT_TRUE(Shows("8人"));
  ASSERT_TRUE(TapPicture("lobby/gameRoom/matchRule.png"));
  EXPECT_TRUE(Shows("每桌淘汰积分最低者。"));
}

TEST_F(KMatchInfoTest, RoundStatesChangeOnlyThisMatchOfThisGame) {
  CKMatchInfo* dialog = Open(TimedMatch(kNoon + 600));
  plovex::MSG_KMATCH_ROUND_STATES_REPLY reply;
  // First the right match under another game, then the right game with another match: both updates
  // must be dropped, so 7人 stays until game and match agree.
  reply.gameId = kGameId + 1;
  auto& item = reply.states.items().emplace_back();
  item.matchId = kMatchId;
  item.startTime = static_cast<unsigned>(kNoon + 600);
  item.signedUp = 30;
  dialog->OnKMatchRoundStatesReply(reply);
  reply.gameId = kGameId;
  reply.states[0].matchId = kMatchId + 1;
  dialog->OnKMatchRoundStatesReply(reply);
  host_.Step(1);
  EXPECT_TRUE(Shows("7人"));
  reply.states[0].matchId = kMatchId;
  dialog->OnKMatchRoundStatesReply(reply);
  host_.Step(1);
  EXPECT_TRUE(Shows("30人"));
}

TEST_F(KMatchInfoTest, LaunchTimerCountsDownAndClosedSignUpLosesTheButton) {
  CKMatchInfo* dialog = Open(TimedMatch(kNoon + 181));
  EXPECT_TRUE(Shows("12:03"));
  // The wall clock and the engine's time move separately. Setting the clock leaves 181 - 2 = 179
  // s, and the step of just over a second lets the dialog's tick pick that up.
  SetWallClock(kNoon + 2);
  host_.StepSeconds(1.05f);
  EXPECT_TRUE(Shows("179秒"));
  plovex::MSG_KMATCH_ROUND_STATES_REPLY reply;
  reply.gameId = kGameId;
  auto& item = reply.states.items().emplace_back();
  item.matchId = kMatchId;
  // A start time of 0 closes the sign-up.
  item.startTime = 0;
  item.signedUp = 7;
  dialog->OnKMatchRoundStatesReply(reply);
  host_.Step(1);
  // Rebuilt at once without the button, and the tick keeps it away.
  EXPECT_TRUE(Shows("报名已结束"));
  EXPECT_EQ(dialog->signButton(), nullptr);
  host_.StepSeconds(1.05f);
  EXPECT_FALSE(ShowsPicture(kSignIn));
}

}  // namespace
}  // namespace match
