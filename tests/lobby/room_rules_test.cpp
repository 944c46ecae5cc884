// The room list's rules over plain values: the recommended room, the gold range and start texts, the item layout.
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "lobby/lobby_scene.h"
#include "lobby/room_container.h"
#include "lobby/room_item.h"
#include "services/user_interface.h"
#include "util/clock.h"

namespace {

// These tests call static functions with plain values and need neither a client nor a stage. What
// they share is global: the gold of the local user, set anew before each recommendation, and the
// time source, which the date test replaces and puts back. Room builds the input for the
// recommendations; a maximum of 0 means no upper limit.
plovex::QVM_ROOM Room(int base, int minimum, int maximum = 0) {
  plovex::QVM_ROOM room;
  room.gameId = 5001;
  room.baseScore = base;
  room.minGold = minimum;
  room.maxGold = maximum;
  return room;
}

// The index of the recommended room, -1 for none, at the given gold.
int Recommended(const std::vector<plovex::QVM_ROOM>& rooms, int gold) {
  IUser::shareLocalUser()->setGold(gold);
  const plovex::QVM_ROOM* choice = CRoomContainer::GetTuiJianRoom(rooms);
  // The subtraction gives an index only because the returned pointer points into the given vector;
  // a pointer to a copy would break it.
  return choice == nullptr ? -1 : static_cast<int>(choice - rooms.data());
}

TEST(RoomRules, RecommendedRoomIsAnAffordableHighBaseWithinHalfTheGold) {
  // At 3000 gold the base 50 room wins, as twice its minimum is 2000, while the last room asks for
  // 5000. At 10000, exactly twice 5000, the last room is chosen, so the limit itself counts.
  const std::vector<plovex::QVM_ROOM> ladder = {Room(10, 100), Room(50, 1000), Room(100, 5000)};
  EXPECT_EQ(Recommended(ladder, 3000), 1);
  EXPECT_EQ(Recommended(ladder, 99), -1) << "below every minimum nothing is marked";
  EXPECT_EQ(Recommended(ladder, 10000), 2);
  EXPECT_EQ(Recommended(ladder, 1999), 0) << "the base 50 room needs twice its minimum";

  const std::vector<plovex::QVM_ROOM> equal = {Room(100, 500), Room(100, 1000)};
  EXPECT_EQ(Recommended(equal, 2000), 1) << "equal bases: the later one at twice its minimum";
  EXPECT_EQ(Recommended(equal, 1999), 0);

  // 1001 is just over the first room's maximum of 1000, which leaves the second. At 300 the second
  // fails, since twice its minimum is 400.
  const std::vector<plovex::QVM_ROOM> capped = {Room(10, 100, 1000), Room(50, 200, 0)};
  EXPECT_EQ(Recommended(capped, 1001), 1) << "a room whose maximum the gold exceeds is not affordable";
  EXPECT_EQ(Recommended(capped, 300), 0);
}

TEST(RoomRules, GoldRangeText) {
  struct Case {
    int minimum;
    int maximum;
    const char* text;
  };
  // From 10000 on, amounts are given in whole units of ten thousand and cut, not rounded: 15000
  // reads as 1万. 9999 is still written out.
  const std::vector<Case> cases = {
      {500, 0, "准入：500金币以上"},
      {20000, 150000, "准入：2万-15万金币"},
      {15000, 0, "准入：1万金币以上"},
      {9999, 10000, "准入：9999-1万金币"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CRoomItemNormal::GetReqGoldText(c.minimum, c.maximum), c.text) << c.minimum << " " << c.maximum;
  }
}

TEST(RoomRules, MatchRuleNamesTheDayOfTheStart) {
  // A fixed device clock at noon local time, equal to the server's.
  std::tm noon{};
  // The year counts from 1900 and the month from 0, so this is 26 April.
  noon.tm_year = 2026 - 1900;
  noon.tm_mon = 3;
  noon.tm_mday = 26;
  noon.tm_hour = 12;
  noon.tm_isdst = -1;
  const long now = static_cast<long>(std::mktime(&noon));
  // The time source gives milliseconds, while mktime gives seconds.
  const Tavik::TimeSource previous = Tavik::set_time_source([now] { return now * 1000LL; });
  auto at = [&](int days, int hour, int minute) {
    std::tm when = noon;
    // The day may leave the month, because mktime carries it over: 26 + 5 is 31 April, which
    // becomes 1 May.
    when.tm_mday += days;
    when.tm_hour = hour;
    when.tm_min = minute;
    when.tm_isdst = -1;
    plovex::QVM_KMATCH_ROUND_LIST_Item item;
    item.startRule = plovex::kKMatchStartAtTime;
    item.startTime = static_cast<unsigned int>(std::mktime(&when));
    return CRoomItemMatch::GetMatchRule(&item);
  };
  EXPECT_EQ(at(0, 20, 5), "20:05");
  EXPECT_EQ(at(1, 9, 30), "明天 09:30");
  EXPECT_EQ(at(2, 0, 0), "后天 00:00");
  EXPECT_EQ(at(5, 14, 0), "5月1日 14:00");
  EXPECT_EQ(at(-1, 23, 59), "4月25日 23:59") << "yesterday takes the month-day form";
  Tavik::set_time_source(previous);

  plovex::QVM_KMATCH_ROUND_LIST_Item full;
  full.startRule = plovex::kKMatchStartWhenFull;
  full.playersNeeded = 12;
  EXPECT_EQ(CRoomItemMatch::GetMatchRule(&full), "满12人开赛");
  // A start rule other than the two known ones gives an empty text, as does a null item.
  full.startRule = 3;
  EXPECT_EQ(CRoomItemMatch::GetMatchRule(&full), "");
  EXPECT_EQ(CRoomItemMatch::GetMatchRule(nullptr), "");
}

TEST(RoomRules, ItemsFillTwoColumnsAndFourRowsAPage) {
  // Columns are 440 apart and rows 130: index 7 is row 3, column 1, so x is 231 + 440 and y is 465
  // - 3 * 130 = 75.
  EXPECT_EQ(CRoomContainer::ItemPosition(0), (engine::Vec2{231, 465}));
  EXPECT_EQ(CRoomContainer::ItemPosition(1), (engine::Vec2{671, 465}));
  EXPECT_EQ(CRoomContainer::ItemPosition(7), (engine::Vec2{671, 75}));
  EXPECT_EQ(CRoomContainer::ItemPosition(8), (engine::Vec2{1131, 465})) << "the ninth item opens the second page";
}

TEST(RoomRules, CreateRoomRefusalTexts) {
  EXPECT_EQ(CLobbyScene::CreateRoomFailureText(0x83031002), "，房卡不足。");
  EXPECT_EQ(CLobbyScene::CreateRoomFailureText(0x8234003e), "，服务器包间爆满。");
  EXPECT_EQ(CLobbyScene::CreateRoomFailureText(0x83031c03), "，房卡选择错误。");
  // A code without a text of its own falls back to the unknown error.
  EXPECT_EQ(CLobbyScene::CreateRoomFailureText(0x80000001), "，未知错误。");
}

}  // namespace
