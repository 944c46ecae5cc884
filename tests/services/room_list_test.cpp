/*
 * Tests RoomList on its own, with a new object for each test and no network. Room lists fill a
 * catalogue by kind and game, while match rounds are kept per game with the time they were
 * fetched. The clock follows now_, so a test lets rounds expire by adding seconds. Signed-up ids
 * are kept apart from the listed rounds, so an id can be signed up without being listed.
 */
#include "services/room_list.h"

#include <gtest/gtest.h>

#include "engine/system/clock.h"
#include "net_test_support.h"

namespace services_test {
namespace {

// Builds rounds that carry just their ids, and an empty list for no ids.
plovex::QVM_KMATCH_ROUND_LIST Rounds(std::initializer_list<int> ids) {
  plovex::QVM_KMATCH_ROUND_LIST list;
  for (const int id : ids) {
    plovex::QVM_KMATCH_ROUND_LIST_Item item;
    item.matchId = id;
    list.items.push_back(item);
  }
  return list;
}

class RoomListTest : public testing::Test {
 protected:
  void SetUp() override {
    // The second argument, the zone offset, is 0; expiry depends on elapsed seconds alone.
    engine::Clock::Replace([this] { return now_ * 1000; }, 0);
  }
  void TearDown() override { engine::Clock::Restore(); }

  long long now_ = 1700000000;
  RoomList rooms_;
};

TEST_F(RoomListTest, CatalogueIsFilledOnceAndGroupedByKindAndGame) {
  plovex::QVM_ROOM_LIST list;
  // Four rooms in mixed order. Kind 3 gets games 5001 and 6004, with two rooms for 5001; kind 2
  // gets 5001 with one room.
  list.rooms.push_back(Room(3, 5001, 1));
  list.rooms.push_back(Room(3, 6004, 1));
  list.rooms.push_back(Room(2, 5001, 2));
  list.rooms.push_back(Room(3, 5001, 2));
  rooms_.Reset(list);

  ASSERT_EQ(rooms_.kinds().size(), 2u);
  const auto& kind3 = rooms_.kinds().at(3);
  ASSERT_EQ(kind3.size(), 2u);
  EXPECT_EQ(kind3.front().gameId, 5001);
  EXPECT_EQ(kind3.front().rooms.size(), 2u);
  // Game 5001 is in kinds 2 and 3. The answer is 2 although kind 3 came first in the list, and a
  // game in no kind gives 1.
  EXPECT_EQ(rooms_.GetKindIdByGameId(5001), 2);
  EXPECT_EQ(rooms_.GetKindIdByGameId(7003), 1);
  EXPECT_EQ(rooms_.GetGameInfoByGameId(5001), &rooms_.kinds().at(2).front());
  EXPECT_EQ(rooms_.GetGameInfoByGameId(7003), nullptr);
  ASSERT_NE(rooms_.GetGameInfoFromId(5001, 2), nullptr);
  // Both kinds hold a grade 2 room of this game, and the one under kind 2 is returned.
  EXPECT_EQ(rooms_.GetGameInfoFromId(5001, 2), &rooms_.kinds().at(2).front().rooms[0]);
  EXPECT_EQ(rooms_.GetGameInfoFromId(6004, 2), nullptr);

  plovex::QVM_ROOM_LIST other;
  other.rooms.push_back(Room(9, 7003, 1));
  // The catalogue is already filled, so this second list is ignored.
  rooms_.Reset(other);
  EXPECT_EQ(rooms_.GetGameInfoByGameId(7003), nullptr);

  // Fetching creates the missing entry without rooms, so the lookup below finds kind 4 and no
  // longer falls back to 1.
  EXPECT_TRUE(rooms_.FetchGameItem(4, 7001).rooms.empty());
  EXPECT_EQ(rooms_.GetKindIdByGameId(7001), 4);
}

TEST_F(RoomListTest, RoundListsExpireAfterTenMinutesAndAnEmptyListRemovesThem) {
  // A game without stored rounds counts as expired, which tells a caller to ask for them.
  EXPECT_TRUE(rooms_.MatchDataExpires(5001));
  auto rounds = Rounds({11, 12});
  rooms_.Reset(5001, rounds);
  now_ += 599;
  EXPECT_FALSE(rooms_.MatchDataExpires(5001));
  // 599 seconds after the fetch the rounds still hold; at exactly 600 they have expired.
  now_ += 1;
  EXPECT_TRUE(rooms_.MatchDataExpires(5001));

  auto replaced = Rounds({13});
  rooms_.Reset(5001, replaced);
  // A new list replaces the old one as a whole, so round 11 is gone and not merged with 13.
  EXPECT_EQ(rooms_.GetMatchItem(5001, 11), nullptr);
  EXPECT_NE(rooms_.GetMatchInfoByMatchId(5001, 13), nullptr);

  auto empty = Rounds({});
  rooms_.Reset(5001, empty);
  EXPECT_EQ(rooms_.GetMatchInfoByGameId(5001), nullptr);
  EXPECT_TRUE(rooms_.MatchDataExpires(5001));
  // Fetching creates an empty entry again, and its fetch time of 0 marks it as never loaded.
  EXPECT_EQ(rooms_.FetchMatchItem(5001).fetchTime, 0);
}

TEST_F(RoomListTest, SignUpAndRoundStatesRefreshTheListedMatchesOnly) {
  auto rounds = Rounds({11, 12});
  rooms_.Reset(5001, rounds);
  rooms_.MatchSignup(5001, 11, 1700003600, 8);
  // Match 99 is not in the list: the sign-up is remembered, but its start time and count have no
  // entry to go to.
  rooms_.MatchSignup(5001, 99, 1, 1);
  EXPECT_TRUE(rooms_.IsMatchIdSigned(11));
  EXPECT_TRUE(rooms_.IsMatchIdSigned(99));
  EXPECT_EQ(rooms_.GetMatchItem(5001, 11)->startTime.value(), 1700003600u);
  EXPECT_EQ(rooms_.GetMatchItem(5001, 11)->signedUp.value(), 8);

  plovex::MSG_KMATCH_ROUND_STATES_REPLY states;
  states.gameId = 5001;
  auto& known = states.states.emplace_back();
  known.matchId = 12;
  known.startTime = 77u;
  known.signedUp = 5;
  auto& unknown = states.states.emplace_back();
  unknown.matchId = 40;
  unknown.signedUp = 6;
  // Match 12 takes over the new time and count. Match 40 is not listed, and a state alone must not
  // create an entry for it.
  rooms_.UpdateMatchData(&states);
  EXPECT_EQ(rooms_.GetMatchItem(5001, 12)->signedUp.value(), 5);
  EXPECT_EQ(rooms_.GetMatchItem(5001, 12)->startTime.value(), 77u);
  EXPECT_EQ(rooms_.GetMatchItem(5001, 40), nullptr);

  rooms_.MatchSignoff(5001, 11, 0, 7);
  EXPECT_FALSE(rooms_.IsMatchIdSigned(11));
  EXPECT_EQ(rooms_.GetMatchItem(5001, 11)->signedUp.value(), 7);
  // The form without time and count works for an unlisted match too.
  rooms_.MatchSignoff(5001, 99);
  EXPECT_FALSE(rooms_.IsMatchIdSigned(99));

  plovex::MSG_KMATCH_NOTIFY_SIGNED notice;
  notice.matchIds.push_back(3);
  notice.matchIds.push_back(4);
  // The notice names match ids without a game, and neither has to be listed to count as signed up.
  rooms_.OnKMatchNotifySigned(&notice);
  EXPECT_TRUE(rooms_.IsMatchIdSigned(3));
  EXPECT_TRUE(rooms_.IsMatchIdSigned(4));

  plovex::QMV_ARENA_SETTING setting;
  rooms_.OnReciveArenaSetting(5001, setting);
  EXPECT_TRUE(rooms_.arenaSettings().contains(5001));
}

}  // namespace
}  // namespace services_test
