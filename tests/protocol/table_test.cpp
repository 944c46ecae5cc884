/*
 * Checks table records against literal bytes, above all a welcome notice that carries a map of
 * players. kFirstPlayer and kSecondPlayer hold the fields of one player each, kWelcome wraps them
 * as map entries, and two tests decode from it. Other records are filled, encoded and compared, or
 * sent through RoundTrip. Nested and Join from record_bytes.h build the inner fields with their
 * lengths.
 */
#include <gtest/gtest.h>

#include <string>

#include "protocol/record_bytes.h"
#include "protocol/table.h"

namespace protocol_test {
namespace {

TEST(TableRecords, RecordsWithoutFieldsAreTheirOpcodeAlone) {
  EXPECT_EQ(Encode(plovex::MSG_TABLE_GAME_BEGIN_NOTIFY()), (Bytes{0xf7, 0xa7, 0x99, 0x00}));
  EXPECT_EQ(Encode(plovex::MSG_TABLE_GAME_END_NOTIFY()), (Bytes{0xf8, 0xa7, 0x99, 0x00}));
  EXPECT_EQ(Encode(plovex::MSG_TABLE_STAND_UP_REQUEST()), (Bytes{0xfd, 0xa7, 0x99, 0x00}));
  EXPECT_EQ(Encode(plovex::MSG_TABLE_READY_REQUEST()), (Bytes{0x05, 0xa8, 0x99, 0x00}));
}

// Two players keyed by user id; the map is written in ascending unsigned key order, 20001 before 0x80000001.
const Bytes kFirstPlayer = Join({
    {0x08, 0x01},                          // chair 1
    {0x15, 0x21, 0x4e, 0x00, 0x00},        // user id 20001
    {0x18, 0x80, 0x04},                    // ready
    Nested(0x22, Text("小王")),            // nickname
    {0x28, 0x02},                          // male
    Nested(0x32, Text("http://h/1.png")),  // head
    {0x38, 0x05},                          // level
    {0x40, 0xa0, 0x8d, 0x06},              // gold 100000
    {0x48, 0x03},                          // VIP 3
});
// Chair 0 is not listed because zero fields are not written; with it, the comparison after
// encoding would fail. The state 0x81 0x10 is 1 + 16 * 128 = 2049, two flags in one number.
const Bytes kSecondPlayer = Join({
    {0x15, 0x01, 0x00, 0x00, 0x80},  // user id 0x80000001 at chair 0
    {0x18, 0x81, 0x10},              // offline and playing
    Nested(0x22, Text("ab")),
});
// Each player is one entry of field 6 (tag 0x32), with the user id as a fixed32 key in field 1 and
// the player in field 2. Signed keys would sort 0x80000001 first, as a negative number. This
// constant must stay below the two players, since objects at namespace scope in one source file
// are initialised in order of definition.
const Bytes kWelcome = Join({
    {0xf1, 0xa7, 0x99, 0x00},
    {0x08, 0x07},        // table id 7
    {0x10, 0xc8, 0x01},  // base gold 200
    {0x18, 0x01},
    Nested(0x32, Join({{0x0d, 0x21, 0x4e, 0x00, 0x00}, Nested(0x12, kFirstPlayer)})),
    Nested(0x32, Join({{0x0d, 0x01, 0x00, 0x00, 0x80}, Nested(0x12, kSecondPlayer)})),
});

TEST(TableRecords, WelcomeNoticeFromKnownBytes) {
  plovex::MSG_TABLE_WELCOME_NOTIFY welcome;
  ASSERT_TRUE(Decode(welcome, kWelcome));
  EXPECT_EQ(welcome.tableId, 7);
  EXPECT_EQ(welcome.baseGold, 200);
  EXPECT_EQ(welcome.reserved3, 1);
  ASSERT_EQ(welcome.players.size(), 2u);
  EXPECT_EQ(welcome.players.begin()->first, 20001u);

  const plovex::QVM_TABLE_PLAYER& first = welcome.players[20001];
  EXPECT_EQ(first.chair, 1);
  EXPECT_EQ(first.userId, 20001u);
  EXPECT_EQ(first.state, plovex::kTablePlayerReady);
  EXPECT_EQ(first.nickname, "小王");
  EXPECT_EQ(first.sex, 2);
  EXPECT_EQ(first.headUrl, "http://h/1.png");
  EXPECT_EQ(first.level, 5);
  EXPECT_EQ(first.gold, 100000);
  EXPECT_EQ(first.vipLevel, 3);

  const plovex::QVM_TABLE_PLAYER& second = welcome.players[0x80000001u];
  EXPECT_EQ(second.chair, 0);
  EXPECT_EQ(second.state, plovex::kTablePlayerOffline | plovex::kTablePlayerPlaying);
  EXPECT_EQ(second.nickname, "ab");

  // The exact match needs the entries of kWelcome to be in key order.
  EXPECT_EQ(Encode(welcome), kWelcome);
}

// The first 11 bytes of kWelcome are the opcode (4), table id (2), base gold (3) and field 3 (2),
// so the cut starts at the first player entry. A change in the size of any of them moves that
// offset.
TEST(TableRecords, WelcomeNoticeWithoutTableFieldsOrWithoutPlayers) {
  // Only the map: table id, base gold and field 3 stay 0.
  const Bytes playersOnly = Join({{0xf1, 0xa7, 0x99, 0x00}, Bytes(kWelcome.begin() + 11, kWelcome.end())});
  plovex::MSG_TABLE_WELCOME_NOTIFY welcome;
  ASSERT_TRUE(Decode(welcome, playersOnly));
  EXPECT_EQ(welcome.tableId, 0);
  EXPECT_EQ(welcome.baseGold, 0);
  EXPECT_EQ(welcome.reserved3, 0);
  EXPECT_EQ(welcome.players.size(), 2u);

  // An empty map has no field 6 at all.
  plovex::MSG_TABLE_WELCOME_NOTIFY alone;
  alone.tableId = 3;
  EXPECT_EQ(Encode(alone), (Bytes{0xf1, 0xa7, 0x99, 0x00, 0x08, 0x03}));
}

// Tag 0x1d is field 3 with wire type 5, so the reason takes four bytes, low byte first, whatever
// its value.
TEST(TableRecords, LeaveNoticeCarriesTheReasonAsFixed32) {
  plovex::MSG_TABLE_PLAYER_LEAVE_NOTIFY leave;
  leave.chair = 2;
  leave.userId = 20001;
  leave.reason = 0x83031003u;
  const Bytes expected{0xf3, 0xa7, 0x99, 0x00, 0x08, 0x02, 0x15, 0x21, 0x4e, 0x00, 0x00, 0x1d, 0x03, 0x10, 0x03, 0x83};
  EXPECT_EQ(Encode(leave), expected);
  plovex::MSG_TABLE_PLAYER_LEAVE_NOTIFY back;
  ASSERT_TRUE(Decode(back, expected));
  EXPECT_EQ(back.reason.AsSigned(), static_cast<int>(0x83031003u));
}

TEST(TableRecords, ChatRecordsCarryIdsAndBytes) {
  plovex::MSG_TABLE_PHRASE_REQUEST phrase;
  phrase.phraseId = 4;
  phrase.text = "快点吧";
  EXPECT_EQ(Encode(phrase), Join({{0x56, 0xa8, 0x99, 0x00, 0x08, 0x04}, Nested(0x12, Text("快点吧"))}));

  // The voice packet is binary: its header holds zero bytes, and they arrive unchanged.
  const std::string packet("\x10\x00\x00\x00\x21\x4e\x00\x00\x01\x00\x00\x00\x05\x00\x00\x00#!AMR\n", 22);
  // The length 22 is given to the string because the literal holds zero bytes: 16 of header and 6
  // of "#!AMR\n". Without it the string would stop after its first byte.
  const Bytes speak = Join({{0x5b, 0xa8, 0x99, 0x00, 0x0d, 0x21, 0x4e, 0x00, 0x00}, Nested(0x12, Text(packet))});
  plovex::MSG_TABLE_SPEAK_NOTIFY notice;
  ASSERT_TRUE(Decode(notice, speak));
  EXPECT_EQ(notice.userId, 20001u);
  EXPECT_EQ(notice.packet.size(), 22);
  EXPECT_EQ(notice.packet, packet);

  plovex::MSG_TABLE_PHRASE_NOTIFY said;
  ASSERT_TRUE(Decode(
      said, Join({{0x57, 0xa8, 0x99, 0x00, 0x0d, 0x21, 0x4e, 0x00, 0x00, 0x10, 0x04}, Nested(0x1a, Text("快点吧"))})));
  EXPECT_EQ(said.userId, 20001u);
  EXPECT_EQ(said.phraseId, 4);
  EXPECT_EQ(said.text, "快点吧");
}

// The gold and the user id both have their high bits set, but -1 must come back negative and
// 0xfffffff0 unsigned.
TEST(TableRecords, FilledEnterAndReplaceNoticesRoundTrip) {
  plovex::MSG_TABLE_PLAYER_ENTER_NOTIFY enter;
  enter.player->chair = 2;
  enter.player->userId = 0xfffffff0u;
  enter.player->state = plovex::kTablePlayerReady;
  enter.player->nickname = "玩家";
  enter.player->sex = 1;
  enter.player->headUrl = "h";
  enter.player->level = 9;
  enter.player->gold = -1;
  enter.player->vipLevel = 1;
  const plovex::MSG_TABLE_PLAYER_ENTER_NOTIFY back = RoundTrip(enter);
  EXPECT_EQ(back.player->userId, 0xfffffff0u);
  EXPECT_EQ(back.player->gold, -1);
  EXPECT_EQ(back.player->nickname, "玩家");
  EXPECT_EQ(Encode(back), Encode(enter));

  plovex::MSG_TABLE_PLAYER_REPLACE_NOTIFY replace;
  replace.chair = 1;
  replace.userId = 7;
  replace.newUserId = 8;
  // Both ids are fixed32, so even 7 and 8 take four bytes each.
  EXPECT_EQ(Encode(replace), (Bytes{0xf6, 0xa7, 0x99, 0x00, 0x08, 0x01, 0x15, 7, 0, 0, 0, 0x1d, 8, 0, 0, 0}));
}

}  // namespace
}  // namespace protocol_test
