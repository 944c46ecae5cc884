// A game's room list against the stand-in: pages of eight that snap to the nearest page, match lists of another
// game that change only the catalogue, and sign-up state shown on the match items.
#include <gtest/gtest.h>

#include "lobby/lobby_flow.h"
#include "lobby/room_container.h"
#include "lobby/room_layer.h"
#include "protocol/knockout_match.h"
#include "services/game_traits.h"
#include "services/room_list.h"
#include "standin/standin_server.h"
#include "util/singleton_object.h"

namespace lobby_test {
namespace {

// The tests send match messages straight to the player from the server and then look at the items,
// the scroll offset or the catalogue. The fixture first opens the poker room page and makes sure
// that its list exists. Rooms and matches share one row of items, and the matches arrive later, so
// the tests that need them wait for the first match before sending their own. A sent message takes
// effect only after some frames.
constexpr netmsg::PROCPATH kMatchListPath{0, 0, 1014};

class RoomList : public LobbyFlowTest {
 protected:
  void SetUp() override {
    LobbyFlowTest::SetUp();
    if (HasFatalFailure()) {
      return;
    }
    ASSERT_TRUE(flow_->TapPicture("platform/room2.png"));
    flow_->Frames(kSettleFrames);
    ASSERT_TRUE(flow_->TapPicture(GameTraits::GetGameButtonImage(kPoker)));
    flow_->Frames(kSettleFrames);
    ASSERT_NE(List(), nullptr);
  }
  // Looks the page up on each call, so no pointer to an old list is kept. The result is null while
  // no room page is open.
  static CRoomContainer* List() {
    CRoomLayer* page = AreaChild<CRoomLayer>();
    return page != nullptr ? page->roomList() : nullptr;
  }
  // Needs an open room page, which SetUp has checked. It serves as a wait condition, as the
  // matches come after the rooms.
  static bool MatchesShown() {
    for (CRoomItem* item : List()->items()) {
      if (dynamic_cast<CRoomItemMatch*>(item) != nullptr) {
        return true;
      }
    }
    return false;
  }
  // A round list of the game with the given number of matches, sent as the server answers.
  void SendRounds(int game, int count) {
    plovex::MSG_KMATCH_ROUND_LIST_REPLY reply;
    reply.gameId = game;
    for (int k = 0; k < count; ++k) {
      plovex::QVM_KMATCH_ROUND_LIST_Item item;
      // Ids stay distinct between games for up to ten matches each: game 5001 with k = 2 gives
      // 9150012.
      item.matchId = 9100000 + game * 10 + k;
      item.name = "擂台赛";
      item.playersNeeded = 6;
      item.startRule = plovex::kKMatchStartWhenFull;
      reply.rounds->items.items().push_back(std::move(item));
    }
    ASSERT_TRUE(flow_->server().ScriptToUser(IUser::shareLocalUser()->getId(), kMatchListPath, reply));
  }
};

TEST_P(RoomList, PagesSnapToTheNearestBoundary) {
  ASSERT_TRUE(flow_->WaitFor(MatchesShown, 60));
  // Sent only after the first match list has come, so that list cannot arrive later and replace
  // this one.
  SendRounds(kPoker, 2);
  ASSERT_TRUE(flow_->WaitFor([] { return List()->items().size() == 7u; }, 30)) << "entry, four rooms, two matches";
  EXPECT_EQ(List()->content()->ContentSize().width, CRoomContainer::kPageWidth) << "one page";
  SendRounds(kPoker, 6);
  // One entry item, four rooms and six matches make 11, three more than a page holds.
  ASSERT_TRUE(flow_->WaitFor([] { return List()->items().size() == 11u; }, 30));
  EXPECT_EQ(List()->content()->ContentSize().width, 2 * CRoomContainer::kPageWidth);
  // Index 8 is the first item of the second page: x is 231 plus the page width of 900.
  EXPECT_EQ(List()->items()[8]->Position(), (engine::Vec2{1131, 465}));
  EXPECT_FALSE(Shot("room_list_two_pages").empty());

  struct Case {
    float released;
    float settled;
  };
  // Half a page decides: -450 is exactly half of 900 and moves on, while -449 falls back to the
  // first page.
  for (const Case c : {Case{-449, 0}, Case{-450, -900}, Case{-600, -900}, Case{-10, 0}}) {
    SCOPED_TRACE(c.released);
    List()->SetContentOffset({c.released, 0});
    // Called directly in place of a real drag, so the release offset is exact.
    List()->OnStopDragging();
    flow_->Frames(10);
    EXPECT_EQ(List()->ContentOffset().x, c.settled);
  }
  // Beyond either end the list's own spring-back acts, not the snap.
  for (const float beyond : {60.0f, -1300.0f}) {
    List()->SetContentOffset({beyond, 0});
    List()->OnStopDragging();
    flow_->Frames(10);
    EXPECT_EQ(List()->ContentOffset().x, beyond);
  }
}

TEST_P(RoomList, AnotherGamesMatchListChangesOnlyTheCatalogue) {
  ASSERT_TRUE(flow_->WaitFor(MatchesShown, 60));
  const std::size_t shown = List()->items().size();
  SendRounds(kSecondPoker, 3);
  flow_->Frames(10);
  EXPECT_EQ(List()->items().size(), shown);
  // The leading colons are needed, since the fixture in this namespace has the same name as the
  // catalogue class.
  const auto* stored = Tavik::SingletonObjectT<::RoomList>::instance().GetMatchInfoByGameId(kSecondPoker);
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->items.size(), 3u);
}

TEST_P(RoomList, ASignUpShowsOnItsMatchAfterTheReply) {
  ASSERT_TRUE(flow_->WaitFor(MatchesShown, 60));
  CRoomItemMatch* item = nullptr;
  for (CRoomItem* candidate : List()->items()) {
    // Keeps the first match item found and passes over the later ones.
    item = item != nullptr ? item : dynamic_cast<CRoomItemMatch*>(candidate);
  }
  ASSERT_NE(item, nullptr);
  ASSERT_FALSE(item->signedMark()->IsVisible());
  const unsigned id = IUser::shareLocalUser()->getId();
  // The catalogue learns the signed-up set first; the item follows the sign-up reply.
  plovex::MSG_KMATCH_NOTIFY_SIGNED signedUp;
  signedUp.matchIds.items().push_back(item->matchId());
  ASSERT_TRUE(flow_->server().ScriptToUser(id, kMatchListPath, signedUp));
  flow_->Frames(5);
  EXPECT_FALSE(item->signedMark()->IsVisible());
  plovex::MSG_KMATCH_SIGNUP_REPLY reply;
  reply.matchId = item->matchId();
  ASSERT_TRUE(flow_->server().ScriptToUser(id, kMatchListPath, reply));
  ASSERT_TRUE(flow_->WaitFor([item] { return item->signedMark()->IsVisible(); }, 10));
  EXPECT_TRUE(item->isSigned());
}

TEST_P(RoomList, MatchStatesAreAskedForAMinuteAfterTheListIsMadeAndEveryMinuteOn) {
  int asked = 0;
  const unsigned opcode = plovex::MSG_KMATCH_ROUND_STATES_REQUEST::kOpcode;
  auto answer = flow_->server().router().Find(opcode);
  ASSERT_TRUE(answer);
  // The new handler counts and then passes the request to the one fetched before, so the client
  // still gets its normal answers.
  flow_->server().router().OnRaw(opcode, [&asked, answer](standin::Request& request, const char* body, int length) {
    ++asked;
    return answer(request, body, length);
  });
  // The list was made when the game was picked, kSettleFrames ago.
  constexpr int kMinute = 60 * 30;
  // Ends 10 frames before the first minute is over, counting the settle frames already spent. The
  // next 20 frames cross the mark, and the later pair of waits does the same around the second
  // minute.
  flow_->Frames(kMinute - kSettleFrames - 10);
  EXPECT_EQ(asked, 0);
  flow_->Frames(20);
  // The request still has to travel to the server, so the count is waited for and not read at
  // once.
  EXPECT_TRUE(flow_->WaitForServer([&asked] { return asked == 1; })) << "asked within a third of a second";
  flow_->Frames(kMinute - 20);
  EXPECT_EQ(asked, 1);
  flow_->Frames(20);
  EXPECT_TRUE(flow_->WaitForServer([&asked] { return asked == 2; }));
}

INSTANTIATE_TEST_SUITE_P(Windows, RoomList, ::testing::Values(engine::Size{1024, 768}, engine::Size{1365, 768}),
                         WindowName);

}  // namespace
}  // namespace lobby_test
