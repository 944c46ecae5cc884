// Entering a room by touches against the stand-in: the gold limits, the request, refusal, time-out and a late
// success, the hand-over to the table and the lobby that returns on the room page; a knockout prompt during a
// pending entry, and the back key while a match's details are fetched.
#include <gtest/gtest.h>

#include <string>

#include "lobby/game_layer.h"
#include "lobby/lobby_flow.h"
#include "lobby/room_container.h"
#include "lobby/room_layer.h"
#include "match/kmatch_info.h"
#include "protocol/knockout_match.h"
#include "services/game_traits.h"
#include "standin/lobby_service.h"
#include "standin/standin_server.h"
#include "support/find_node.h"
#include "table/table_base.h"

namespace lobby_test {
namespace {

// The fixture brings a logged-in client to the poker room page, and each test then taps its way on
// from there. What the player sees is checked by counting texts on the stage, and whether a
// request took effect is read from the user record of the server. The server is steered by
// refusing, delaying or ignoring the enter request. Those settings last until changed, so a test
// resets them before a step that needs normal answers. Waits are counted in frames, 30 to the
// second.
constexpr char kOk[] = "common/tip/ok.png";
// Both limits belong to the allowed range: 1000 and 100000 enter the room, while 999 and 100001
// bring a dialog.
constexpr int kNewcomerMin = 1000;
constexpr int kNewcomerMax = 100000;
// Five seconds of waiting plus 10 spare frames, 160 in all.
constexpr int kTimeoutFrames = 5 * 30 + 10;

class RoomEntry : public LobbyFlowTest {
 protected:
  void SetUp() override {
    LobbyFlowTest::SetUp();
    // A failed ASSERT in the base SetUp only returns from that function, so its result is checked
    // before the client is used.
    if (!HasFatalFailure()) {
      OpenRoomPage();
    }
  }
  void OpenRoomPage() {
    ASSERT_TRUE(flow_->TapPicture("platform/room2.png"));
    flow_->Frames(kSettleFrames);
    ASSERT_TRUE(flow_->TapPicture(GameTraits::GetGameButtonImage(kPoker)));
    flow_->Frames(kSettleFrames);
    ASSERT_EQ(Lobby()->lobbyState(), lobby::kLobbyStateRoom);
  }
  // Needs a logged-in player, because the record found is dereferenced at once. It is looked up
  // anew on each call and so shows the current state of the server.
  const standin::User& Player() { return *flow_->server().FindUser(IUser::shareLocalUser()->getId()); }
  // A count rather than a yes or no, so that two waiting layers on top of each other would be
  // noticed.
  int Waiting() { return CountText(*flow_, CLobbyScene::kEntering); }
  // The room was entered: its table comes, and leaving it brings a new lobby.
  void EnterThenLeave(int frames) {
    ASSERT_TRUE(flow_->WaitFor([] { return support::FindOnStage<CTableBase>() != nullptr; }, frames))
        << "the room's table came";
    flow_->Frames(10);
    support::FindOnStage<CTableBase>()->SendLeaveSceneRequest();
    // Both conditions are needed: the table being gone does not yet mean that the new lobby can
    // take touches.
    ASSERT_TRUE(
        flow_->WaitFor([&] { return support::FindOnStage<CTableBase>() == nullptr && Lobby() != nullptr; }, 300))
        << "back in a new lobby";
  }
};

TEST_P(RoomEntry, GoldLimitsDecideBeforeAnythingIsSent) {
  support::ClientFlow& flow = *flow_;
  struct Case {
    int gold;
    const char* dialog;  // null: the room is entered
    const char* shot;
  };
  const Case cases[] = {
      {kNewcomerMin - 1, CLobbyScene::kTooLittleGold, "entry_too_little"},
      {kNewcomerMin, nullptr, nullptr},
      {kNewcomerMax, nullptr, nullptr},
      {kNewcomerMax + 1, CLobbyScene::kTooMuchGold, "entry_too_much"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gold);
    SetGold(flow, c.gold);
    ASSERT_TRUE(flow.TapText("新手场"));
    flow.Frames(3);
    if (c.dialog != nullptr) {
      EXPECT_EQ(CountText(flow, c.dialog), 1);
      EXPECT_EQ(Waiting(), 0);
      // The server sets domainId when it seats the player, so 0 shows that no entry took place.
      EXPECT_EQ(Player().domainId, 0) << "nothing was sent";
      EXPECT_FALSE(Shot(c.shot).empty());
      // This compares addresses, not characters, so the case must hold the constant itself. The
      // dialog for too little gold is closed by its cancel button, the other by OK.
      ASSERT_TRUE(flow.TapPicture(c.dialog == CLobbyScene::kTooLittleGold ? "common/tip/cancel.png" : kOk));
      flow.Frames(3);
      EXPECT_EQ(CountText(flow, c.dialog), 0);
      continue;
    }
    ASSERT_NO_FATAL_FAILURE(EnterThenLeave(60));
    // The entered game is remembered as the quick start, and the new lobby is on the same game, so
    // the next case can tap a room straight away.
    EXPECT_EQ(IGlobalData::sharedGlobalData()->GetQuickStartRoom(), kPoker);
    EXPECT_EQ(Lobby()->lobbyGameId(), kPoker);
    flow.Frames(kSettleFrames);
  }
}

TEST_P(RoomEntry, RefusalTimeOutAndALateSuccess) {
  support::ClientFlow& flow = *flow_;
  // 20000 lies inside the newcomer range, so no gold dialog gets in the way of the request.
  SetGold(flow, 20000);
  flow.server().lobby().RefuseEnters(0x83031003, "金币不足。");
  ASSERT_TRUE(flow.TapText("新手场"));
  // The dialog joins a fixed beginning with the reason the server sent.
  ASSERT_TRUE(flow.WaitFor([&] { return CountText(flow, "进入房间失败!金币不足。") == 1; }, 30));
  EXPECT_EQ(Waiting(), 0);
  EXPECT_FALSE(Shot("entry_refused").empty());
  ASSERT_TRUE(flow.TapPicture(kOk));
  flow.Frames(3);

  // Silence: the waiting layer goes after 5 s and the dialog tells why; the lobby takes touches again.
  flow.server().lobby().RefuseEnters(0, "");
  flow.server().Ignore(plovex::MSG_LOBBY_ENTER_SCENE_REQUEST::kOpcode, true);
  ASSERT_TRUE(flow.TapText("新手场"));
  EXPECT_EQ(Waiting(), 1);
  EXPECT_FALSE(Shot("entry_waiting").empty());
  // The two waits bracket the time-out: after 140 frames the layer still stands, and after 155 it
  // is gone, with the limit at 150.
  flow.Frames(5 * 30 - 10);
  EXPECT_EQ(Waiting(), 1);
  flow.Frames(15);
  EXPECT_EQ(Waiting(), 0);
  EXPECT_EQ(CountText(flow, CLobbyScene::kEnterTimedOut), 1);
  EXPECT_FALSE(Shot("entry_timeout").empty());
  ASSERT_TRUE(flow.TapPicture(kOk));
  flow.Frames(3);
  flow.server().Ignore(plovex::MSG_LOBBY_ENTER_SCENE_REQUEST::kOpcode, false);

  // A reply after the time-out still enters.
  flow.server().lobby().DelayEnterReplies(7000);
  ASSERT_TRUE(flow.TapText("初级场"));
  flow.Frames(kTimeoutFrames);
  EXPECT_EQ(CountText(flow, CLobbyScene::kEnterTimedOut), 1);
  // The late success reply starts the game.
  ASSERT_NO_FATAL_FAILURE(EnterThenLeave(90));
  flow.server().lobby().DelayEnterReplies(0);
}

TEST_P(RoomEntry, QuickStartSendsGradeZeroWithoutAGoldCheck) {
  support::ClientFlow& flow = *flow_;
  // The quick start button is on the page before the room list.
  flow.Back();
  flow.Frames(kSettleFrames);
  // 5 gold is far below the newcomer minimum of 1000, so a gold check would show its dialog here.
  // With the request ignored, the waiting layer stays up long enough to be counted.
  SetGold(flow, 5);
  flow.server().Ignore(plovex::MSG_LOBBY_ENTER_SCENE_REQUEST::kOpcode, true);
  ASSERT_TRUE(flow.TapPicture("lobby/btn_quickstart.png"));
  EXPECT_EQ(Waiting(), 1) << "no dialog about gold: the request went out";
  EXPECT_EQ(CountText(flow, CLobbyScene::kTooLittleGold), 0);
  flow.Frames(kTimeoutFrames);
  EXPECT_EQ(Waiting(), 0);
}

TEST_P(RoomEntry, AKnockoutPromptDuringAPendingEntryLeavesOneWaitingLayer) {
  support::ClientFlow& flow = *flow_;
  SetGold(flow, 20000);
  flow.server().lobby().RefuseEnters(0x83031003, "满员");
  // The refusal comes after 6 s, later than the 5 s time-out, so the waiting layer has to go by
  // itself before any reply arrives.
  flow.server().lobby().DelayEnterReplies(6000);
  ASSERT_TRUE(flow.TapText("新手场"));
  ASSERT_EQ(Waiting(), 1);
  plovex::MSG_KMATCH_NOTIFY_PROMPT prompt;
  prompt.matchId = 9050011;
  prompt.gameId = kPoker;
  ASSERT_TRUE(flow.server().ScriptToUser(IUser::shareLocalUser()->getId(), standin::kLobbyPath, prompt));
  flow.Frames(5);
  EXPECT_EQ(Waiting(), 1) << "the prompt's entry replaces the pending one's layer";
  flow.Frames(kTimeoutFrames);
  EXPECT_EQ(Waiting(), 0);
  // At least one, because the tapped room and the prompt may each bring a refusal.
  ASSERT_TRUE(flow.WaitFor([&] { return CountText(flow, "进入房间失败!满员") >= 1; }, 60));
  // Closes however many dialogs are stacked; the loop ends when no OK button is left to tap.
  while (flow.TapPicture(kOk)) {
    flow.Frames(2);
  }
  flow.server().lobby().RefuseEnters(0, "");
  flow.server().lobby().DelayEnterReplies(0);
  ASSERT_TRUE(flow.TapPicture(CRoomLayer::kBackButton)) << "nothing blocks the touches";
  flow.Frames(kSettleFrames);
  EXPECT_EQ(Lobby()->lobbyState(), lobby::kLobbyStatePoker);
}

TEST_P(RoomEntry, BackKeyWhileMatchDetailsAreFetchedLeavesNoBlocker) {
  support::ClientFlow& flow = *flow_;
  ASSERT_NE(AreaChild<CRoomLayer>(), nullptr);
  // The list belongs to the page that the back key closes, so neither it nor the counting lambda
  // is used after that.
  const CRoomContainer* list = AreaChild<CRoomLayer>()->roomList();
  const auto matches = [list] {
    int count = 0;
    for (CRoomItem* item : list->items()) {
      count += dynamic_cast<CRoomItemMatch*>(item) != nullptr ? 1 : 0;
    }
    return count;
  };
  ASSERT_TRUE(flow.WaitFor([&] { return matches() == 2; }, 60)) << "the game's two matches";
  // Without an answer the fetch stays open, and the back key meets the waiting layer.
  flow.server().Ignore(plovex::MSG_KMATCH_ROUND_INFO_REQUEST::kOpcode, true);
  ASSERT_TRUE(flow.TapText("满人开赛"));
  EXPECT_EQ(CountText(flow, CRoomContainer::kFetchingDetails), 1);
  EXPECT_FALSE(Shot("match_waiting").empty());
  flow.Back();
  flow.Frames(kSettleFrames);
  EXPECT_EQ(Lobby()->lobbyState(), lobby::kLobbyStatePoker);
  EXPECT_EQ(CountText(flow, CRoomContainer::kFetchingDetails), 0) << "the list took its waiting layer with it";
  // Four more seconds show that the fetch of the closed list does not report a time-out later.
  flow.Frames(4 * 30);
  EXPECT_EQ(CountText(flow, CRoomContainer::kDetailsTimedOut), 0);
  // The tap works only if no invisible layer is still catching touches.
  ASSERT_TRUE(flow.TapPicture(GameTraits::GetGameButtonImage(kSecondPoker)));
  flow.Frames(kSettleFrames);
  EXPECT_EQ(Lobby()->lobbyGameId(), kSecondPoker);
}

TEST_P(RoomEntry, ALaterMatchDetailsReplyTakesTheOpenDialogsPlace) {
  support::ClientFlow& flow = *flow_;
  // Counts dialogs by their type, whichever match they show.
  const auto dialogs = [&flow] {
    return flow.CountVisible(
        [](const engine::Node& node) { return dynamic_cast<const match::CKMatchInfo*>(&node) != nullptr; });
  };
  ASSERT_TRUE(flow.WaitFor([&] { return flow.host().FindByText("满人开赛") != nullptr; }, 60));
  ASSERT_TRUE(flow.TapText("满人开赛"));
  ASSERT_TRUE(flow.WaitFor([&] { return dialogs() == 1; }, 60));
  // The server answers again, unasked, for another match, twice.
  plovex::MSG_KMATCH_ROUND_INFO_REPLY reply;
  reply.info->matchId = 9050099;
  reply.info->gameId = kPoker;
  reply.info->name = "又一场比赛";
  // The first reply replaces the dialog of another match, the second one that already shows the
  // same match. Neither may leave two dialogs open.
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(flow.server().ScriptToUser(IUser::shareLocalUser()->getId(), standin::kLobbyPath, reply));
  }
  flow.Frames(5);
  EXPECT_EQ(dialogs(), 1);
  EXPECT_NE(flow.host().FindByText("又一场比赛"), nullptr);
  flow.Back();
  flow.Frames(kSettleFrames);
  EXPECT_EQ(dialogs(), 0) << "one back press closes the only dialog";
  EXPECT_EQ(Lobby()->lobbyState(), lobby::kLobbyStateRoom);
}

INSTANTIATE_TEST_SUITE_P(Windows, RoomEntry, ::testing::Values(engine::Size{1024, 768}, engine::Size{1365, 768}),
                         WindowName);

}  // namespace
}  // namespace lobby_test
