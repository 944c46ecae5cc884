/*
 * Pins the byte form of the private-room records. Tests decode hand-written bodies and read the
 * fields by name, and some encode the record again to compare it with the same bytes. The info
 * notice is only round-tripped, which shows that writing and reading agree but not which field
 * numbers they use. Decoding is asserted first, as a failed decode leaves nothing meaningful to
 * read.
 */
#include "protocol/private_room.h"

#include <gtest/gtest.h>

#include <type_traits>

#include "record_bytes.h"

namespace {

using protocol_test::Body;
using protocol_test::Bytes;
using protocol_test::Decode;
using protocol_test::Encode;

// The room catalogue keeps copies of each game's setting and the table the last final scores.
static_assert(std::is_copy_assignable_v<plovex::QMV_ARENA_SETTING>);
static_assert(std::is_copy_assignable_v<plovex::MSG_ARENA_ROUND_ENDED_NOTIFY>);

// Varints carry the low seven bits first, so 0x89 0x27 is 9 + 39 * 128 = 5001. The setting's
// length 0x15 is the sum of its parts, 2 + 4 + 4 + 6 + 5 = 21, and must change with them. Field 1
// is absent, so the result reads as 0.
TEST(PrivateRoomRecords, SettingReplyFromKnownBytes) {
  const Bytes body = Body(10170106, {
                                        0x10, 0x89, 0x27, 0x1a, 0x15,        // game 5001, its setting:
                                        0x08, 0x01,                          // open
                                        0x12, 0x02, 0x00, 0x02,              // modes 0 and 2, packed
                                        0x1a, 0x02, 0x10, 0x08,              // 8 hands for no card
                                        0x1a, 0x04, 0x08, 0x02, 0x10, 0x10,  // 16 hands for 2 cards
                                        0x22, 0x03, 0x64, 0xe8, 0x07,        // base gold 100 and 1000, packed
                                    });
  plovex::MSG_ARENA_SETTING_REPLY reply;
  ASSERT_TRUE(Decode(reply, body));
  EXPECT_EQ(reply.result, 0u);
  EXPECT_EQ(reply.gameId, 5001);
  const plovex::QMV_ARENA_SETTING& setting = reply.setting.get();
  EXPECT_TRUE(setting.open);
  ASSERT_EQ(setting.modes.size(), 2u);
  EXPECT_EQ(setting.modes[0], 0);
  EXPECT_EQ(setting.modes[1], 2);
  ASSERT_EQ(setting.lengths.size(), 2u);
  EXPECT_EQ(setting.lengths[0].cardCost, 0);
  EXPECT_EQ(setting.lengths[0].hands, 8);
  EXPECT_EQ(setting.lengths[1].cardCost, 2);
  EXPECT_EQ(setting.lengths[1].hands, 16);
  ASSERT_EQ(setting.baseGolds.size(), 2u);
  EXPECT_EQ(setting.baseGolds[1], 1000);
  // Encoding again shows that the zero result and the first entry's zero card cost stay out of the
  // bytes.
  EXPECT_EQ(Encode(reply), body);
}

// The mode is assigned first but written after the card cost, because fields go out by number:
// 0x20 is field 4 and 0x28 is field 5.
TEST(PrivateRoomRecords, CreateRequestOmitsAChoiceLeftAtZero) {
  plovex::MSG_ARENA_CREATE_REQUEST request;
  request.gameId = 5001;
  request.mode = 2;
  EXPECT_EQ(Encode(request), Body(10170101, {0x08, 0x89, 0x27, 0x28, 0x02}));
  request.cardCost = 2;
  request.baseGold = 100;
  EXPECT_EQ(Encode(request), Body(10170101, {0x08, 0x89, 0x27, 0x20, 0x02, 0x28, 0x02, 0x30, 0x64}));
}

// Tag 0x18 is field 3, straight after field 1. The fixed32 bytes are little-endian, and the top
// bit of 0x83031c03 makes the result negative as a signed value.
TEST(PrivateRoomRecords, CreateReplyHasNoFieldTwo) {
  plovex::MSG_ARENA_CREATE_REPLY reply;
  ASSERT_TRUE(Decode(reply, Body(10170102, {0x0d, 0x03, 0x1c, 0x03, 0x83, 0x18, 0xc0, 0xc4, 0x07})));
  EXPECT_EQ(reply.result, 0x83031c03u);
  EXPECT_LT(reply.result.AsSigned(), 0);
  EXPECT_EQ(reply.roomNumber, 123456);
}

// ZigZag sends n >= 0 as 2n and n < 0 as -2n - 1, so -5 travels as 9 and 5 as 10.
TEST(PrivateRoomRecords, ScoresAreZigZagEncoded) {
  const Bytes body = Body(10170203, {0x0a, 0x05, 0x0a, 0x01, 'A', 0x10, 0x09, 0x0a, 0x05, 0x0a, 0x01, 'B', 0x10, 0x0a});
  plovex::MSG_ARENA_ROUND_ENDED_NOTIFY notice;
  ASSERT_TRUE(Decode(notice, body));
  ASSERT_EQ(notice.scores.size(), 2u);
  EXPECT_EQ(notice.scores[0].name, "A");
  EXPECT_EQ(notice.scores[0].score, -5);
  EXPECT_EQ(notice.scores[1].score, 5);
  EXPECT_EQ(Encode(notice), body);
}

TEST(PrivateRoomRecords, RoomsAndHandsFromKnownBytes) {
  plovex::MSG_ARENA_LIST_REPLY list;
  ASSERT_TRUE(Decode(list, Body(10170108, {0x0a, 0x0b, 0x08, 0xc0, 0xc4, 0x07, 0x18, 0x89, 0x27, 0x38, 0x03, 0x40, 0x08,
                                           0x0a, 0x00})));
  ASSERT_EQ(list.rooms.size(), 2u);
  EXPECT_EQ(list.rooms[0].roomNumber, 123456);
  EXPECT_EQ(list.rooms[0].gameId, 5001);
  EXPECT_EQ(list.rooms[0].handsLeft, 3);
  EXPECT_EQ(list.rooms[0].handsTotal, 8);
  // The bytes 0x0a 0x00 are a room of length zero, which still takes a place in the list instead
  // of being dropped.
  EXPECT_TRUE(list.rooms[1].IsEmpty());

  plovex::MSG_ARENA_SCORE_NOTIFY score;
  ASSERT_TRUE(Decode(score, Body(10170204, {0x08, 0x03, 0x10, 0x08, 0x1a, 0x03, 0x0a, 0x01, 'C'})));
  EXPECT_EQ(score.handsLeft, 3);
  EXPECT_EQ(score.handsTotal, 8);
  ASSERT_EQ(score.scores.size(), 1u);
  EXPECT_EQ(score.scores[0].name, "C");
}

// The values all differ, so two swapped fields would show.
TEST(PrivateRoomRecords, InfoNoticeRoundTrip) {
  plovex::MSG_ARENA_INFO_NOTIFY notice;
  plovex::QMV_ARENA_INFO& room = notice.room.get();
  room.roomNumber = 654321;
  room.reserved2 = 2;
  room.gameId = 6004;
  room.reserved4 = 4;
  room.reserved5 = -5;
  room.reserved6 = 6;
  room.handsLeft = 7;
  room.handsTotal = 8;
  room.reserved9 = 9;
  room.reserved10 = 0xfffffff6u;
  room.reserved11 = "十一";

  const Bytes body = Encode(notice);
  plovex::MSG_ARENA_INFO_NOTIFY back;
  ASSERT_TRUE(Decode(back, body));
  EXPECT_EQ(back.room->roomNumber, 654321);
  EXPECT_EQ(back.room->reserved2, 2);
  EXPECT_EQ(back.room->gameId, 6004);
  EXPECT_EQ(back.room->reserved4, 4);
  EXPECT_EQ(back.room->reserved5, -5);
  EXPECT_EQ(back.room->reserved6, 6);
  EXPECT_EQ(back.room->handsLeft, 7);
  EXPECT_EQ(back.room->handsTotal, 8);
  EXPECT_EQ(back.room->reserved9, 9);
  EXPECT_EQ(back.room->reserved10, 0xfffffff6u);
  EXPECT_EQ(back.room->reserved11, "十一");
  EXPECT_EQ(Encode(back), body);
}

}  // namespace
