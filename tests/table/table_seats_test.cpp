// Seating: view seats, the welcome, arrivals, departures, ready, replace, gold and role cards.
#include <algorithm>
#include <numeric>
#include <set>

#include "protocol/lobby.h"
#include "protocol/role.h"
#include "table_fixture.h"
#include "util/serializer.h"

namespace table_test {
namespace {

using ::testing::ElementsAre;

// Tries all 21 pairs of chair count and local chair. The view seat is (chair - localChair +
// chairs) % chairs: with 4 chairs and the local user on chair 3, chair 3 gives 0 and chair 0 gives
// (0 - 3 + 4) % 4 = 1.
TEST_F(TableTest, EveryChairCountAndLocalChairGivesAPermutationWithTheLocalUserAtZero) {
  for (int chairs = 1; chairs <= 6; ++chairs) {
    for (int localChair = 0; localChair < chairs; ++localChair) {
      // User ids both below and above the local user's, so that the map order never puts the local user first.
      std::vector<plovex::QVM_TABLE_PLAYER> players;
      for (int chair = 0; chair < chairs; ++chair) {
        // Even chairs get ids below the local user's 500 and odd ones above it, such as 102 for
        // chair 2 and 903 for chair 3.
        const unsigned id = chair == localChair ? kLocalId : (chair % 2 == 0 ? 100u + chair : 900u + chair);
        players.push_back(Player(id, chair));
      }
      ProbeTable& table = MakeTable(ProbeTable::kGameId, chairs);
      auto welcome = Welcome(players);
      table.OnTableWelcomeNotify(welcome);

      const auto log = table.Take();
      // Two entries come before the players, the base and the reset, then one entry per player;
      // that is why the local user is expected at index 2.
      ASSERT_EQ(log.size(), static_cast<std::size_t>(2 + chairs)) << chairs << " chairs";
      EXPECT_EQ(log[2], "enter 500 view 0 local") << "the local user is seated first";
      std::set<int> views;
      for (int chair = 0; chair < chairs; ++chair) {
        const CTablePlayer* player = table.GetTablePlayerByChairId(chair);
        ASSERT_NE(player, nullptr);
        const int expected = (chair - localChair + chairs) % chairs;
        EXPECT_EQ(player->GetViewId(), expected) << chairs << " chairs, local " << localChair << ", chair " << chair;
        EXPECT_EQ(table.CalcViewId(chair), expected);
        EXPECT_EQ(table.Seats()[static_cast<std::size_t>(expected)].get(), player);
        views.insert(player->GetViewId());
      }
      // A set drops duplicates, so its size equals the chair count only if no two chairs share a
      // view.
      EXPECT_EQ(views.size(), static_cast<std::size_t>(chairs));
    }
  }
}

TEST_F(TableTest, WelcomeStoresItsValuesAndRaisesTheEventsInOrder) {
  ProbeTable& table = MakeTable();
  EXPECT_EQ(table.TableBaseGold(), 20) << "the scene's table base until a welcome";
  EXPECT_EQ(table.WelcomeValue1(), -1);
  // The local user sits on chair 2 of three, so chair 0 becomes view (0 - 2 + 3) % 3 = 1 and chair
  // 1 becomes view 2. The status 1 << 9 is logged as ready, 1 << 11 together with 1 as playing
  // offline.
  auto welcome = Welcome({Player(kLocalId, 2), Player(10, 0, 1 << 9), Player(11, 1, (1 << 11) | 1)}, 80);
  table.OnTableWelcomeNotify(welcome);
  EXPECT_THAT(table.Take(), ElementsAre("base 80", "reset", "enter 500 view 0 local", "enter 10 view 1 ready",
                                        "enter 11 view 2 playing offline"));
  EXPECT_EQ(table.WelcomeValue1(), 7);
  EXPECT_EQ(table.WelcomeValue3(), 3);
  const CTablePlayer* other = table.GetTablePlayerById(10);
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->GetNickName(), "P10");
  EXPECT_EQ(other->GetGold(), 1010);
  EXPECT_EQ(other->GetLevel(), 3);
  EXPECT_TRUE(other->IsMale());
}

TEST_F(TableTest, APlayerWithNoSeatIsDroppedWithoutAnEvent) {
  ProbeTable& table = MakeTable();
  // Before the local user is seated no chair can be turned into a view seat.
  auto early = Enter(Player(10, 1));
  table.OnUserEnterNotify(early);
  EXPECT_TRUE(table.Take().empty());
  EXPECT_EQ(table.GetTablePlayerById(10), nullptr);
  EXPECT_EQ(table.CalcViewId(1), -1);

  auto welcome = Welcome({Player(kLocalId, 0)});
  table.OnTableWelcomeNotify(welcome);
  table.Take();
  // A negative chair turns into a negative view.
  auto negative = Enter(Player(11, -5));
  // By the view formula of the first test, chair -5 gives (-5 - 0 + 3) % 3 = -2, as the remainder
  // in C++ keeps the sign. Such a view must be turned away before it is used as an index into the
  // seats.
  table.OnUserEnterNotify(negative);
  EXPECT_TRUE(table.Take().empty());
  EXPECT_EQ(table.GetTablePlayerById(11), nullptr);
  EXPECT_EQ(std::count_if(table.Seats().begin(), table.Seats().end(), [](const auto& p) { return p != nullptr; }), 1);
}

TEST_F(TableTest, AnArrivalOnAnOccupiedSeatReplacesThePlayer) {
  ProbeTable& table = MakeTable();
  auto welcome = Welcome({Player(kLocalId, 0), Player(10, 1)});
  table.OnTableWelcomeNotify(welcome);
  // Chair 1 leads to view 1, where user 10 still sits without having left. The newcomer takes the
  // seat, and user 10 can no longer be found by id.
  auto arrival = Enter(Player(12, 1));
  table.OnUserEnterNotify(arrival);
  EXPECT_EQ(table.GetTablePlayerById(10), nullptr);
  ASSERT_NE(table.GetTablePlayerByViewId(1), nullptr);
  EXPECT_EQ(table.GetTablePlayerByViewId(1)->GetUserId(), 12);
}

TEST_F(TableTest, DeparturesEmptyOtherSeatsAfterTheEventAndKeepTheLocalOne) {
  ProbeTable& table = MakeTable();
  auto welcome = Welcome({Player(kLocalId, 1), Player(10, 2), Player(11, 0)});
  table.OnTableWelcomeNotify(welcome);
  table.Take();

  plovex::MSG_TABLE_PLAYER_LEAVE_NOTIFY leave;
  leave.chair = 2;
  leave.userId = 10u;
  table.OnUserLeaveNotify(leave);
  // The word seated in the log shows that the player was still in place when the event was raised,
  // so a handler can read it; the seat is emptied afterwards.
  EXPECT_THAT(table.Take(), ElementsAre("leave view 1 0 seated"));
  EXPECT_EQ(table.GetTablePlayerById(10), nullptr);

  leave.chair = 1;
  leave.userId = kLocalId;
  // The local user's own departure raises no event and leaves the seat filled, so the table keeps
  // its reference for turning chairs into views.
  table.OnUserLeaveNotify(leave);
  EXPECT_TRUE(table.Take().empty());
  EXPECT_NE(table.GetTablePlayerById(kLocalId), nullptr);

  leave.chair = -7;
  leave.userId = 11u;
  // The seat is looked up by chair, not by user: user 11 is seated, but chair -7 leads to no seat,
  // so the player stays.
  table.OnUserLeaveNotify(leave);
  EXPECT_TRUE(table.Take().empty());
  EXPECT_NE(table.GetTablePlayerById(11), nullptr);
}

TEST_F(TableTest, TheLocalUserRemovedForLackOfGoldIsOfferedPayment) {
  ProbeTable& table = MakeTable();
  auto welcome = Welcome({Player(kLocalId, 0), Player(10, 1)});
  table.OnTableWelcomeNotify(welcome);
  plovex::MSG_TABLE_PLAYER_LEAVE_NOTIFY leave;
  leave.chair = 0;
  leave.userId = kLocalId;
  // The same code that means too little gold in a sign-up reply; here it brings up the question
  // about payment.
  leave.reason = 0x83031003u;
  table.OnUserLeaveNotify(leave);
  EXPECT_NE(FindText("您的金币已经不足以在当前房间进行游戏，\r\n是否需要快速充值？"), nullptr);
}

TEST_F(TableTest, ArrivalOrderGameKeepsAListAndDropsDeparturesSilently) {
  ProbeTable& table = MakeTable(CTableBase::kArrivalOrderGame, 6);
  EXPECT_TRUE(table.Seats().empty());
  for (const unsigned id : {30u, kLocalId, 20u, 40u}) {
    // The chairs are 30 % 6 = 0, 500 % 6 = 2, 20 % 6 = 2 and 40 % 6 = 4. The local user and user
    // 20 share chair 2 and both stay, so this game does not seat by chair.
    auto enter = Enter(Player(id, static_cast<int>(id % 6)));
    table.OnUserEnterNotify(enter);
  }
  // The local user's arrival empties the list first.
  ASSERT_EQ(table.Seats().size(), 3u);
  EXPECT_EQ(table.Seats()[0]->GetUserId(), static_cast<int>(kLocalId));
  EXPECT_EQ(table.Seats()[1]->GetUserId(), 20);
  EXPECT_EQ(table.Seats()[2]->GetUserId(), 40);
  table.Take();

  plovex::MSG_TABLE_PLAYER_LEAVE_NOTIFY leave;
  // No chair is set, so the player is found by user id. Removing user 20 closes the gap and user
  // 40 moves from index 2 to 1, while the local user's departure is ignored.
  leave.userId = 20u;
  table.OnUserLeaveNotify(leave);
  leave.userId = kLocalId;
  table.OnUserLeaveNotify(leave);
  EXPECT_TRUE(table.Take().empty());
  ASSERT_EQ(table.Seats().size(), 2u);
  EXPECT_EQ(table.Seats()[1]->GetUserId(), 40);
}

TEST_F(TableTest, ReadyAndReplaceReachOnlySeatedPlayers) {
  ProbeTable& table = MakeTable();
  auto welcome = Welcome({Player(kLocalId, 0), Player(10, 1)});
  table.OnTableWelcomeNotify(welcome);
  table.Take();

  plovex::MSG_TABLE_READY_NOTIFY ready;
  ready.userId = 10u;
  table.OnUserReadyNotify(ready);
  ready.userId = 99u;
  table.OnUserReadyNotify(ready);

  plovex::MSG_TABLE_PLAYER_REPLACE_NOTIFY replace;
  replace.chair = 1;
  replace.userId = 11u;  // not the one on that chair
  replace.newUserId = 12u;
  // Chair and old user must both match. User 11 is not on chair 1 and chair 2 is empty, so the
  // first two notices do nothing; the third, chair 1 with user 10, puts user 12 there.
  table.OnPlayerReplaceNotify(replace);
  replace.chair = 2;  // an empty chair
  replace.userId = 10u;
  table.OnPlayerReplaceNotify(replace);
  replace.chair = 1;
  table.OnPlayerReplaceNotify(replace);
  EXPECT_THAT(table.Take(), ElementsAre("ready 10", "replace 12"));
  EXPECT_NE(table.GetTablePlayerById(12), nullptr);
}

// Writes the coins in the wire format that the role data carries. The string is built with an
// explicit length, so zero bytes in the data do not cut it short, and it is a copy that outlives
// the writer.
std::string CoinBytes(const std::vector<std::pair<int, int>>& coins) {
  plovex::QVM_COIN_COLLECTION collection;
  for (const auto& [kind, amount] : coins) {
    collection.coins[kind] = amount;
  }
  Tavik::Serializer writer;
  collection.SerializeWithSR(writer);
  return std::string(reinterpret_cast<const char*>(writer.begin()), static_cast<std::size_t>(writer.offset()));
}

TEST_F(TableTest, RoleDataUpdatesTheSeatedPlayersGold) {
  struct Case {
    const char* name;
    unsigned userId;
    std::vector<std::pair<int, std::string>> entries;
    std::vector<std::string> log;
  };
  const std::string bad = "\xff\xff\xff";
  // Entries of kind 2 are read as coins, and coin kind 1 in them is the gold. A collection without
  // it sets the gold to 0, while a skipped or undecodable entry leaves 1010. The event is raised
  // for a seated player even when the gold did not change.
  const std::vector<Case> cases = {
      {"user id 0 is the local user", 0, {{2, CoinBytes({{1, 777}})}}, {"gold 500 777"}},
      {"another seated user", 10, {{2, CoinBytes({{1, 55}, {100, 9}})}}, {"gold 10 55"}},
      {"no gold in the collection", 10, {{2, CoinBytes({{100, 9}})}}, {"gold 10 0"}},
      {"other kinds are skipped", 10, {{1, CoinBytes({{1, 5}})}}, {"gold 10 1010"}},
      {"an undecodable collection stops the walk", 10, {{2, bad}}, {"gold 10 1010"}},
      {"not seated", 99, {{2, CoinBytes({{1, 5}})}}, {}},
  };
  for (const Case& c : cases) {
    // A new table for each case, so the gold starts from its welcome value again and not from the
    // previous case.
    ProbeTable& table = MakeTable();
    auto welcome = Welcome({Player(kLocalId, 0), Player(10, 1)});
    table.OnTableWelcomeNotify(welcome);
    table.Take();
    plovex::MSG_LOBBY_ROLE_DATA_NOTIFY notice;
    notice.userId = c.userId;
    for (const auto& [kind, bytes] : c.entries) {
      notice.dataByKind[kind] = bytes;
    }
    table.OnUserDataNotify(notice);
    EXPECT_EQ(table.Take(), c.log) << c.name;
  }
}

TEST_F(TableTest, RoleCardReplyFillsTheStatistics) {
  ProbeTable& table = MakeTable();
  auto welcome = Welcome({Player(kLocalId, 0), Player(10, 1)});
  table.OnTableWelcomeNotify(welcome);
  plovex::MSG_ROLE_CARD_REPLY reply;
  reply.card->userId = 10u;
  reply.card->score = 8;
  reply.card->innings = 9;
  reply.card->wins = 4;
  reply.card->losses = 3;
  reply.card->draws = 2;
  // The card data is the same in both calls, so the result alone decides whether the statistics
  // are taken over.
  reply.result = 0x80000001u;
  table.OnRoleCardReply(reply);
  EXPECT_EQ(table.GetTablePlayerById(10)->GetQipaiInnings(), 0) << "a refused reply changes nothing";
  reply.result = 0u;
  table.OnRoleCardReply(reply);
  const CTablePlayer* player = table.GetTablePlayerById(10);
  EXPECT_EQ(player->GetQipaiScore(), 8);
  EXPECT_EQ(player->GetQipaiInnings(), 9);
  EXPECT_EQ(player->GetQipaiWin(), 4);
  EXPECT_EQ(player->GetQipaiLose(), 3);
  EXPECT_EQ(player->GetQipaiDraw(), 2);
}

}  // namespace
}  // namespace table_test
