/*
 * Pins the bytes of the game's messages and the checks on the byte lists inside them. Requests are
 * encoded and compared with hand-written bytes, some notices are decoded from such bytes, and
 * others are encoded and decoded again to see that their values return. A message is its opcode in
 * four bytes, low byte first, followed by tagged fields. Paths and layouts travel as plain byte
 * strings, so the last test covers the readers that refuse a wrong length or a point off the
 * board.
 */
#include "games/army_chess/messages.h"

#include <gtest/gtest.h>

#include "protocol/record_bytes.h"

namespace Kardombel {
namespace {

using protocol_test::Body;
using protocol_test::Bytes;
using protocol_test::Decode;
using protocol_test::Encode;
using protocol_test::Join;
using protocol_test::Nested;
using protocol_test::RoundTrip;

// The value -1 as a 64-bit varint: nine bytes carry seven set bits each, 63 in all, and the tenth
// carries the last one.
const Bytes kMinusOne{0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x01};

TEST(ArmyChessMessages, RequestsHaveTheirByteLayouts) {
  Layout layout{};
  layout[0] = 0x29;
  layout[32] = 0x21;
  MSG_KDB_READY_REQUEST ready;
  ready.layout = WriteLayout(layout);
  Bytes layoutBytes(33, 0);
  layoutBytes[0] = 0x29;
  layoutBytes[32] = 0x21;
  EXPECT_EQ(Encode(ready), Body(70010001, Nested(0x0a, layoutBytes)));  // empty points are bytes too

  const std::vector<SMALL_POINT> path{{3, 1}, {3, 2}, {3, 3}};
  MSG_KDB_MOVE_REQUEST move;
  move.path = WritePath(path);
  // 0x0a marks field 1 as a byte string and 0x06 is its length: three points, each a column byte
  // and then a row byte.
  EXPECT_EQ(Encode(move), Body(70010003, {0x0a, 0x06, 3, 1, 3, 2, 3, 3}));

  MSG_KDB_DRAW_ANSWER answer;
  EXPECT_EQ(Encode(answer), Body(70010014, {}));  // a refusal is the bare opcode
  answer.agree = true;
  EXPECT_EQ(Encode(answer), Body(70010014, {0x08, 0x01}));

  // Read low byte first, 9b 44 2c 04 is 0x042c449b, or 70010011; the 9f below gives 70010015.
  EXPECT_EQ(Encode(MSG_KDB_DRAW_REQUEST{}), Bytes({0x9b, 0x44, 0x2c, 0x04}));
  EXPECT_EQ(Encode(MSG_KDB_GIVEUP_REQUEST{}), Bytes({0x9f, 0x44, 0x2c, 0x04}));
}

TEST(ArmyChessMessages, NoticesFromKnownBytes) {
  // A chair of -1 arrives as a ten-byte varint; the result and the seconds follow.
  MSG_KDB_MOVE_NOTIFY moved;
  // A tag is the field number times 8 plus the wire type: 0x08 is field 1 as a varint, 0x12 is
  // field 2 as bytes, here 4 long, and 0x18, 0x20 and 0x28 are fields 3 to 5 as varints.
  ASSERT_TRUE(Decode(
      moved, Body(70010004, Join({{0x08}, kMinusOne, {0x12, 0x04, 5, 2, 5, 5, 0x18, 0x02, 0x20, 0x01, 0x28, 0x1e}}))));
  EXPECT_EQ(int(moved.chair), -1);
  EXPECT_EQ(moved.path.str(), std::string({5, 2, 5, 5}));
  EXPECT_EQ(int(moved.result), kAttackerWon);
  EXPECT_EQ(int(moved.nextChair), 1);
  EXPECT_EQ(int(moved.seconds), 30);

  // A restored game: chair 1 to move, one seat entry with a dead navy leader and one piece; an unknown field 9 is
  // skipped.
  MSG_KDB_NOTIFY_GAME_STATES states;
  const Bytes piece = Nested(0x22, {0x08, 0x45, 0x10, 0x04, 0x18, 0x0c});
  // 0x22 is field 4 holding bytes at both levels: in a seat it is a piece, in the game state it is
  // a seat. 0x1a is the seat's field 3, the dead leaders.
  const Bytes seat = Nested(0x22, Join({Nested(0x1a, {0, 1, 0}), piece}));
  ASSERT_TRUE(Decode(states, Body(70010023, Join({{0x08, 0x01, 0x10, 0x14}, seat, {0x48, 0x07}}))));
  EXPECT_EQ(int(states.chair), 1);
  EXPECT_EQ(int(states.seconds), 20);
  ASSERT_EQ(states.seats.items().size(), 1u);
  const MSG_KDB_NOTIFY_GAME_STATES_SeatInfo& info = states.seats.items()[0];
  EXPECT_EQ(info.deadLeaders.str(), std::string({0, 1, 0}));
  ASSERT_EQ(info.pieces.items().size(), 1u);
  EXPECT_EQ(int(info.pieces.items()[0].chess), 0x45);
  EXPECT_EQ(int(info.pieces.items()[0].column), 4);
  EXPECT_EQ(int(info.pieces.items()[0].row), 12);

  MSG_KDB_DRAW_REPLY reply;
  ASSERT_TRUE(Decode(reply, Body(70010012, {0x08, 0x01})));
  EXPECT_TRUE(reply.accepted);

  // A field cut short does not decode.
  MSG_KDB_READY_NOTIFY cut;
  // Field 2 announces 0x21, or 33, bytes but only one follows.
  EXPECT_FALSE(Decode(cut, Body(70010002, {0x08, 0x01, 0x12, 0x21, 0x29})));
}

TEST(ArmyChessMessages, NoticesSurviveARoundTrip) {
  MSG_KDB_READY_NOTIFY ready;
  ready.chair = 1;
  ready.layout = std::string(33, '\x2f');
  EXPECT_EQ(RoundTrip(ready).layout.str(), ready.layout.str());

  MSG_KDB_MOVE_TIMEOUT timeout;
  timeout.chair = 0;
  timeout.timeouts = 3;
  timeout.nextChair = 1;
  timeout.seconds = 30;
  const MSG_KDB_MOVE_TIMEOUT timeoutBack = RoundTrip(timeout);
  EXPECT_EQ(int(timeoutBack.timeouts), 3);
  EXPECT_EQ(int(timeoutBack.nextChair), 1);
  EXPECT_EQ(int(timeoutBack.seconds), 30);

  MSG_KDB_NOTIFY_END end;
  end.result = kLoss;
  end.reason = kLossBigCamp;
  end.kills = 4;
  end.losses = 9;
  end.score = -1;
  const MSG_KDB_NOTIFY_END endBack = RoundTrip(end);
  EXPECT_EQ(int(endBack.result), kLoss);
  EXPECT_EQ(int(endBack.reason), kLossBigCamp);
  EXPECT_EQ(int(endBack.kills), 4);
  EXPECT_EQ(int(endBack.losses), 9);
  EXPECT_EQ(int(endBack.score), -1);

  MSG_KDB_NOTIFY_LEADER_DEAD dead;
  dead.chair = 1;
  dead.chess = 0x67;
  dead.column = 10;
  dead.row = 16;
  const MSG_KDB_NOTIFY_LEADER_DEAD deadBack = RoundTrip(dead);
  EXPECT_EQ(int(deadBack.chess), 0x67);
  EXPECT_EQ(int(deadBack.column), 10);
  EXPECT_EQ(int(deadBack.row), 16);

  MSG_KDB_DRAW_ASK ask;
  ask.name = "对手";
  EXPECT_EQ(RoundTrip(ask).name.str(), "对手");

  MSG_KDB_NOTIFY_BEGIN begin;
  begin.chair = 1;
  begin.seconds = 30;
  EXPECT_EQ(int(RoundTrip(begin).seconds), 30);

  MSG_KDB_NOTIFY_NEED_FIGHT fight;
  fight.chair = 1;
  fight.moves = 20;
  EXPECT_EQ(int(RoundTrip(fight).moves), 20);

  MSG_KDB_NOTIFY_GAME_STATES states;
  states.chair = 1;
  for (int chair = 0; chair < 2; ++chair) {
    MSG_KDB_NOTIFY_GAME_STATES_SeatInfo seat;
    seat.deadLeaders = std::string({0, 0, 1});
    for (int i = 0; i < 25; ++i) {
      MSG_KDB_NOTIFY_GAME_STATES_ChessInfo piece;
      piece.chess = 0x2f;
      piece.column = i % 11;
      // Fills rows of 11 from column 0 up, with the second seat 11 rows further on. Its last
      // piece, i = 24, lands in column 24 % 11 = 2 and row 11 + 24 / 11 = 13, the row checked
      // below.
      piece.row = chair * 11 + i / 11;
      seat.pieces.items().push_back(piece);
    }
    states.seats.items().push_back(seat);
  }
  const MSG_KDB_NOTIFY_GAME_STATES back = RoundTrip(states);
  ASSERT_EQ(back.seats.items().size(), 2u);
  ASSERT_EQ(back.seats.items()[1].pieces.items().size(), 25u);
  EXPECT_EQ(int(back.seats.items()[1].pieces.items()[24].row), 13);
  EXPECT_EQ(back.seats.items()[1].deadLeaders.str(), std::string({0, 0, 1}));
}

TEST(ArmyChessMessages, ByteListsAreCheckedWhenRead) {
  // path tells whether the bytes should read as a path. Whole points, at least two of them, and
  // the board's limits are what count: (10, 16) to (0, 0) is accepted though the cells are far
  // apart.
  struct Case {
    std::string bytes;
    bool path;
  };
  const Case cases[] = {
      {std::string({3, 1, 3, 2}), true},
      {std::string({10, 16, 0, 0}), true},
      {std::string(), false},                   // empty
      {std::string({3, 1}), false},             // one point
      {std::string({3, 1, 3}), false},          // odd
      {std::string({3, 1, 11, 2}), false},      // column off the board
      {std::string({3, 1, 3, 17}), false},      // row off the board
      {std::string({3, 1, '\xff', 2}), false},  // a byte read as a large column
  };
  for (const Case& c : cases) {
    const auto path = ReadPath(c.bytes);
    EXPECT_EQ(path.has_value(), c.path) << testing::PrintToString(c.bytes);
    if (path) {
      EXPECT_EQ(WritePath(*path), c.bytes);
    }
  }

  // The length must be exactly 33, so one byte less or more is refused; 33 copies of one piece
  // pass.
  EXPECT_FALSE(ReadLayout(std::string(32, '\0')));
  EXPECT_FALSE(ReadLayout(std::string(34, '\0')));
  const auto layout = ReadLayout(std::string(33, '\x61'));
  ASSERT_TRUE(layout);
  EXPECT_EQ((*layout)[32], 0x61);

  EXPECT_EQ(ReadPoint(10, 16), (SMALL_POINT{10, 16}));
  EXPECT_FALSE(ReadPoint(-1, 3));
  EXPECT_FALSE(ReadPoint(3, 17));
  // 256 would become 0 in a byte and look like a valid column, so the range has to be checked
  // before the values are narrowed to a SMALL_POINT.
  EXPECT_FALSE(ReadPoint(256, 0));
}

}  // namespace
}  // namespace Kardombel
