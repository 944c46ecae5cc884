/*
 * Holds the chess messages against bytes written out by hand. Requests are encoded and compared
 * with a whole expected body, while notices are decoded from known bytes and read field by field.
 * Neither direction is used to check the other, so the same mistake made in both would still show.
 */
#include "games/xiangqi/messages.h"

#include <gtest/gtest.h>

#include "protocol/record_bytes.h"

namespace CCHESS {
namespace {

using protocol_test::Body;
using protocol_test::Decode;
using protocol_test::Encode;
using protocol_test::Join;
using protocol_test::Nested;

TEST(ChessMessages, RequestsCarryOnlyWrittenFields) {
  MSG_CHESS_MOVESTONE_REQUEST move;
  move.stoneId = 27;
  move.x = 4;
  move.y = 1;
  EXPECT_EQ(Encode(move), Body(70020052, {0x08, 0x1b, 0x10, 0x04, 0x18, 0x01}));  // field 4 never on the wire

  MSG_CCHESS_SELECT_GIVEUP_REQUEST resign;
  resign.agree = true;
  EXPECT_EQ(Encode(resign), Body(70020059, {0x08, 0x01}));

  MSG_CCHESS_BOARDDATA_REQUEST challenge;
  challenge.boardIndex = -1;
  challenge.challenge = true;
  // A negative value is sign-extended to 64 bits before it is written, so -1 takes ten bytes: nine
  // times 0xff, then 0x01.
  EXPECT_EQ(Encode(challenge),
            Body(70020054, {0x10, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x01, 0x18, 0x01}));
  EXPECT_EQ(Encode(MSG_CCHESS_GOBACK_REQUEST{}), Body(70020055, {}));
}

TEST(ChessMessages, NoticesFromKnownBytes) {
  MSG_CHESS_MOVESTONE moved;
  // The pair 0xff 0x01 is one varint, 127 + 128 = 255. Nothing in the body stands for check, which
  // must then read false.
  ASSERT_TRUE(Decode(moved, Body(70020015, {0x08, 0x01, 0x10, 0x07, 0x18, 0x02, 0x20, 0x01, 0x28, 0xff, 0x01, 0x30,
                                            0x07, 0x38, 0x09, 0x50, 0x01})));
  EXPECT_TRUE(moved.eat);
  EXPECT_EQ(int(moved.x1), 7);
  EXPECT_EQ(int(moved.chair), 1);
  EXPECT_EQ(int(moved.nextChair), kNoChair);
  EXPECT_EQ(int(moved.y2), 9);
  EXPECT_FALSE(moved.check);
  EXPECT_TRUE(moved.checkmate);

  // An undo answer: one move that captured nothing, its marker the byte 0xff.
  MSG_CHESS_GOBACK back;
  ASSERT_TRUE(
      Decode(back, Body(70020019, Join({{0x08, 0x00}, Nested(0x12, {0xff, 0x00, 1, 2, 1, 9, 0}), {0x18, 0x01}}))));
  ASSERT_EQ(back.moves.bytes().size(), std::size_t(kMoveRecordSize));
  EXPECT_EQ(static_cast<signed char>(back.moves.bytes()[0]), -1);
  EXPECT_TRUE(back.agree);
  EXPECT_FALSE(back.twoMoves);

  MSG_CHESS_GAMEEND end;
  // The nested block packs two varints, 2 and 4294967294; the second takes five bytes and wraps to
  // -2 in 32 bits.
  ASSERT_TRUE(Decode(end, Body(70020017, Join({{0x10, 0x05}, Nested(0x1a, {0x02, 0xfe, 0xff, 0xff, 0xff, 0x0f})}))));
  EXPECT_EQ(int(end.board), 5);
  ASSERT_EQ(end.scoreByChair.items().size(), 2u);
  EXPECT_EQ(int(end.scoreByChair.items()[1]), -2);
}

}  // namespace
}  // namespace CCHESS
