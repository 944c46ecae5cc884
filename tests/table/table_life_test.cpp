// The table's life: entering and leaving the stage, background and foreground, table matching, leaving and re-login.
#include "engine/system/clock.h"
#include "protocol/lobby.h"
#include "protocol/scene.h"
#include "services/user_interface.h"
#include "table_fixture.h"
#include "ui/tip_dialog.h"
#include "ui/waiting_layer.h"

namespace table_test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

// Looks at direct children only; a spinner nested deeper is not counted.
int WaitingLayers(engine::Node& node) {
  int count = 0;
  for (const auto& child : node.Children()) {
    if (dynamic_cast<ui::CWaitingLayer*>(child.get()) != nullptr) {
      ++count;
    }
  }
  return count;
}

// The two steps lie on either side of the second: nothing at 0.9 s, the music by 1.1 s.
TEST_F(TableTest, BackgroundMusicStartsOneSecondAfterEntering) {
  ProbeTable& table = MakeTable();
  host_.StepSeconds(0.9f);
  EXPECT_TRUE(table.Take().empty());
  host_.StepSeconds(0.2f);
  EXPECT_THAT(table.Take(), ElementsAre("music"));
}

TEST_F(TableTest, ReturningFromTheBackgroundRestoresMusicAndEffectsASecondLater) {
  ProbeTable& table = MakeTable();
  // Lets the music of entering pass and drops its line, so the "music" at the end can only come
  // from the return to the foreground.
  host_.StepSeconds(1.1f);
  table.Take();
  Agent().OnAppEnterBackground();
  EXPECT_THAT(environment_->log, Contains("effectsOff"));
  EXPECT_FALSE(environment_->effectsEnabled);
  Agent().OnAppEnterForeground();
  host_.StepSeconds(0.9f);
  EXPECT_FALSE(environment_->effectsEnabled) << "not at once";
  host_.StepSeconds(0.2f);
  EXPECT_TRUE(environment_->effectsEnabled);
  EXPECT_THAT(table.Take(), ElementsAre("music"));
}

// The app goes to the background first so that effects are off and there is something for leaving
// the stage to restore. The recording is started after that, and the logs are cleared so the exact
// sequence of leaving can be compared.
TEST_F(TableTest, LeavingTheStageEndsARecordingAndEnablesEffectsAgain) {
  ProbeTable& table = MakeTable();
  auto welcome = Welcome({Player(kLocalId, 0)});
  table.OnTableWelcomeNotify(welcome);
  Agent().OnAppEnterBackground();
  table.AudioChatBegin();
  ASSERT_TRUE(table.IsRecording());
  environment_->log.clear();
  table.Take();

  table.RemoveFromParent();
  EXPECT_FALSE(table.IsRecording());
  // The order matters: the chat is cancelled and the recorder stopped before the music, and
  // effects are enabled last.
  EXPECT_THAT(environment_->log, ElementsAre("chatCancel", "stopRecorder", "stopMusic", "effectsOn"));
  EXPECT_TRUE(table.Seats().empty());
  // No listener and no timer of the table runs once it is off stage.
  environment_->log.clear();
  // Returning to the foreground would bring back music and effects on a table on stage. Two
  // seconds are enough for that delay and for the start of the music.
  Agent().OnAppEnterForeground();
  host_.StepSeconds(2);
  EXPECT_TRUE(table.Take().empty());
  EXPECT_TRUE(environment_->log.empty());
  // Drops the last reference, which destroys the table and clears the cache. From here on the
  // local reference must not be used.
  table_ = nullptr;
  EXPECT_THAT(environment_->log, Contains("clearCache"));
}

// Two requests in a row must share one spinner. A successful reply only means that matching goes
// on, so the spinner stays until the welcome seats the player.
TEST_F(TableTest, TableMatchingShowsOneSpinnerUntilTheWelcome) {
  ProbeTable& table = MakeTable();
  table.SendPeizhuoRequest();
  table.SendChangeTableRequest();
  EXPECT_EQ(WaitingLayers(table), 1);
  EXPECT_NE(FindText("正在配桌请稍候..."), nullptr);
  plovex::MSG_SCENE_PEIZHUO_JOIN_REPLY reply;
  table.OnPeizhuoJoinReply(reply);
  EXPECT_EQ(WaitingLayers(table), 1) << "a successful reply keeps the spinner";
  auto welcome = Welcome({Player(kLocalId, 0)});
  table.OnTableWelcomeNotify(welcome);
  EXPECT_EQ(WaitingLayers(table), 0);
}

TEST_F(TableTest, FailedTableMatchingRemovesTheSpinnerAndSaysWhy) {
  struct Case {
    unsigned code;
    const char* text;
  };
  // Two of the codes have a text of their own, while 0x80000005 gets the general one. All three
  // have the top bit set and so are negative when read as signed numbers.
  for (const Case& c : {Case{0x83031807u, "配桌失败，您已经在桌子上。"}, Case{0x80000005u, "配桌失败"},
                        Case{0x83031003u, "您的金币已经不足以在当前房间进行游戏，\r\n是否需要快速充值？"}}) {
    // Each pass uses a new table, so its spinner count starts at zero.
    ProbeTable& table = MakeTable();
    table.SendPeizhuoRequest();
    plovex::MSG_SCENE_PEIZHUO_JOIN_REPLY reply;
    reply.result = c.code;
    table.OnPeizhuoJoinReply(reply);
    EXPECT_EQ(WaitingLayers(table), 0) << c.text;
    EXPECT_NE(FindText(c.text), nullptr) << c.text;
  }
  // An abort with a code that is not negative is ignored.
  ProbeTable& table = MakeTable();
  table.SendPeizhuoRequest();
  plovex::MSG_SCENE_PEIZHUO_ABORT_NOTIFY abort;
  // 5 has no top bit and is not negative, so the abort changes nothing and the spinner stays.
  abort.result = 5u;
  table.OnPeizhuoAbortNotify(abort);
  EXPECT_EQ(WaitingLayers(table), 1);
}

TEST_F(TableTest, AKnockoutTableShowsNoMatchingSpinnerAndReadiesThreeSecondsAfterAGame) {
  // Set before the table is made, since category 9 is what makes it a knockout table; the fixture
  // puts 1 back for the next test.
  IUser::shareLocalUser()->setSceneCategory(9);
  ProbeTable& table = MakeTable();
  EXPECT_TRUE(table.IsKnockoutMode());
  table.SendPeizhuoRequest();
  EXPECT_EQ(WaitingLayers(table), 0);

  plovex::MSG_TABLE_GAME_END_NOTIFY end;
  table.OnGameEndNotify(end);
  EXPECT_TRUE(table.IsScheduled("table.sendReady"));
  plovex::MSG_TABLE_GAME_BEGIN_NOTIFY begin;
  // Two of the three seconds pass, so the timer is still waiting when the new game begins and its
  // removal can be seen.
  host_.StepSeconds(2);
  table.OnGameBeginNotify(begin);
  EXPECT_FALSE(table.IsScheduled("table.sendReady")) << "a new game cancels the automatic ready";
}

TEST_F(TableTest, TheBackKeyOnAKnockoutTableAsksFirstAndOnce) {
  IUser::shareLocalUser()->setSceneCategory(9);
  ProbeTable& table = MakeTable();
  // Counts the dialogs among the table's direct children; finding the text alone would not show
  // whether there are two.
  const auto dialogs = [&table] {
    int count = 0;
    for (const auto& child : table.Children()) {
      count += dynamic_cast<const ui::CTipDialog*>(child.get()) != nullptr ? 1 : 0;
    }
    return count;
  };
  host_.Back();
  host_.Back();
  EXPECT_NE(FindText("您确定要放弃本场比赛吗?"), nullptr);
  EXPECT_EQ(dialogs(), 1) << "a second press at once asks no second time";
  // The key has only asked so far: no leave is pending until the player confirms.
  EXPECT_FALSE(table.IsLeavePending());
}

// The clock gives milliseconds and the table keeps whole seconds: 100,000 is stored as 100. At
// 102,900 the second is 102, two later, and nothing goes; at 103,000 it is 103 and the request is
// repeated.
TEST_F(TableTest, OneLeaveRequestGoesPerThreeSecondsWhileUnanswered) {
  long long nowMs = 100'000;
  engine::Clock::Replace([&] { return nowMs; }, 0);
  ProbeTable& table = MakeTable();
  host_.Back();
  EXPECT_TRUE(table.IsLeavePending());
  EXPECT_EQ(table.LastLeaveTime(), 100);
  nowMs = 102'900;
  host_.Back();
  EXPECT_EQ(table.LastLeaveTime(), 100) << "2 s later nothing goes";
  nowMs = 103'000;
  host_.Back();
  EXPECT_EQ(table.LastLeaveTime(), 103) << "3 s later without a reply another goes";
  plovex::MSG_LOBBY_LEAVE_SCENE_REPLY refused;
  // Even a refusal counts as an answer. It ends the wait, so the next press at 104 goes through
  // only one second after the last.
  refused.result = 0x80000001u;
  table.OnLeaveSceneReply(refused);
  EXPECT_FALSE(table.IsLeavePending());
  nowMs = 104'000;
  host_.Back();
  EXPECT_EQ(table.LastLeaveTime(), 104) << "after a reply at once";
  // The replaced clock is process-wide and reads a local variable by reference, so it must be
  // restored before the test returns. The checks above use EXPECT, which does not return early, so
  // this line is reached even when one fails.
  engine::Clock::Restore();
}

// The silent refusal comes first, because the message of the second would stay on stage and be
// found by the check. Only the result 0 leads to the lobby.
TEST_F(TableTest, ALeaveRefusedDuringAGameSaysSoAndOtherRefusalsAreSilent) {
  ProbeTable& table = MakeTable();
  plovex::MSG_LOBBY_LEAVE_SCENE_REPLY reply;
  reply.result = 0x80000001u;
  table.OnLeaveSceneReply(reply);
  EXPECT_EQ(FindText("请在游戏结束后退出房间。"), nullptr);
  reply.result = 0x83031806u;
  table.OnLeaveSceneReply(reply);
  EXPECT_NE(FindText("请在游戏结束后退出房间。"), nullptr);
  EXPECT_EQ(screen_->lobbyScenes, 0);
  reply.result = 0u;
  table.OnLeaveSceneReply(reply);
  EXPECT_EQ(screen_->lobbyScenes, 1);
}

TEST_F(TableTest, EachReLoginCaseEndsWhereItShould) {
  struct Case {
    const char* name;
    int domain;
    int tableId;
    int gameId;
    int lobbyScenes;
    int spinners;
  };
  // The columns after the name are the domain, table and game ids, followed by the expected lobby
  // changes and spinners. A domain of 0 means no room and a table id of 0 no table. The last two
  // rows differ only in the game, and 7002 asks for no table.
  const Case cases[] = {
      {"outside any room: back to the lobby", 0, 0, 9901, 1, 0},
      {"seated at a table: only the reset", 3, 7, 9901, 0, 0},
      {"in a room without a table: asks for one", 3, 0, 9901, 0, 1},
      {"the game that asks for none", 3, 0, 7002, 0, 0},
  };
  for (const Case& c : cases) {
    ProbeTable& table = MakeTable();
    // The fake screen is shared by all passes, so its count starts again for each case.
    screen_->lobbyScenes = 0;
    IUser* user = IUser::shareLocalUser();
    // The user is changed after the table is made, as a login would find it: the table was set up
    // under the old ids and must act on the new ones.
    user->setDomainId(c.domain);
    user->setTableId(c.tableId);
    user->setGameId(c.gameId);
    table.OnLoginSuccess();
    EXPECT_THAT(table.Take(), ElementsAre("reset")) << c.name;
    EXPECT_EQ(screen_->lobbyScenes, c.lobbyScenes) << c.name;
    EXPECT_EQ(WaitingLayers(table), c.spinners) << c.name;
  }
}

// With table id 0 there is nobody to send the ready to, so the request turns into table matching,
// which the spinner shows.
TEST_F(TableTest, ReadyWithoutATableAsksForOne) {
  IUser::shareLocalUser()->setTableId(0);
  ProbeTable& table = MakeTable();
  table.SendReadyRequest();
  EXPECT_EQ(WaitingLayers(table), 1);
}

// A ready while a leave of the table is unanswered would reach the table being left: it asks for a table instead
// (with the spinner), until the leave is answered either way or the next table welcomes the user.
TEST_F(TableTest, AReadyWhileTheTableIsBeingLeftAsksForANewTable) {
  IUser::shareLocalUser()->setTableId(7);
  ProbeTable& table = MakeTable();
  // Sending the request is enough to mark the table as being left; no reply has arrived yet.
  table.SendLeaveTableRequest();
  EXPECT_TRUE(table.IsLeavingTable());
  table.SendReadyRequest();
  EXPECT_EQ(WaitingLayers(table), 1);
  plovex::MSG_TABLE_WELCOME_NOTIFY welcome = Welcome({Player(kLocalId, 0)});
  // The welcome does two things at once: it ends the leaving state and removes the spinner, so the
  // count below starts from zero again.
  table.OnTableWelcomeNotify(welcome);
  EXPECT_FALSE(table.IsLeavingTable());
  table.SendReadyRequest();
  EXPECT_EQ(WaitingLayers(table), 0) << "seated at the new table, the ready goes to it";

  table.SendLeaveTableRequest();
  plovex::MSG_SCENE_TABLE_LEAVE_REPLY refused;
  // The top bit marks the reply as a failure, so the player stays seated and the next ready goes
  // to the same table.
  refused.result = 0x80000001u;
  table.OnTableLeaveReply(refused);
  EXPECT_FALSE(table.IsLeavingTable());
  table.SendReadyRequest();
  EXPECT_EQ(WaitingLayers(table), 0) << "a refused leave keeps the seat";
}

}  // namespace
}  // namespace table_test
