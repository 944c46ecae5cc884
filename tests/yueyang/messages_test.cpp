/*
 * Checks Yueyang messages against hand-written bytes: requests are encoded and compared with an
 * opcode and body, while server messages are decoded from such bodies and their fields read back.
 * In the bodies a tag byte is the field number times 8 plus the wire type, so 0x08 is field 1 as a
 * varint and 0x22 is field 4 as a nested block.
 */
#include <gtest/gtest.h>

#include "games/yueyang/messages.h"
#include "protocol/record_bytes.h"

namespace plovex {
namespace {

using protocol_test::Body;
using protocol_test::Bytes;
using protocol_test::Decode;
using protocol_test::Encode;
using protocol_test::Join;
using protocol_test::Nested;

// Minus one as a 64-bit varint: nine bytes of seven set bits make 63, and the last byte adds the
// 64th.
const Bytes kMinusOne = {0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x01};

TEST(YueyangMessages, APassIsTheOpcodeAloneAndTheOtherRequestsCarryTheirFields) {
  EXPECT_EQ(Encode(MSG_YUEYANGMJ_OPERATE_REQUEST()), Body(60050051, {}));
  EXPECT_EQ(Encode(MSG_YUEYANGMJ_AUTO_REQUEST()), Body(60050052, {}));
  MSG_YUEYANGMJ_PUSHCARD_REQUEST discard;
  discard.tile = 0x25;
  EXPECT_EQ(Encode(discard), Body(60050050, {0x08, 0x25}));
}

TEST(YueyangMessages, ADrawTakesItsOffersFromField4AndSkipsTheChangshaNumber) {
  MSG_YUEYANGMJ_PICKCARD draw;
  // The offer's code spans two bytes: 0x80 0x01 is 0 + 1 * 128 = 128.
  ASSERT_TRUE(Decode(draw, Body(60050012, Join({{0x08, 0x32, 0x10, 0x02, 0x18, 0x13},
                                                Nested(0x22, {0x08, 0x80, 0x01, 0x10, 0x13})}))));
  ASSERT_EQ(draw.offers.size(), 1u);
  EXPECT_EQ(draw.offers[0].code, 128);
  MSG_YUEYANGMJ_PICKCARD changshaShaped;
  // Here the first 0x32 is the value 50 of field 1, and the nested 0x32 is the tag of field 6,
  // which must be skipped without failing the decode.
  ASSERT_TRUE(Decode(changshaShaped, Body(60050012, Join({{0x08, 0x32}, Nested(0x32, {0x08, 0x08, 0x10, 0x13})}))));
  EXPECT_TRUE(changshaShaped.offers.empty());
  EXPECT_EQ(changshaShaped.wallCount, 50);
}

TEST(YueyangMessages, TheEndCarriesOneWinnerAndTheReconnectsNoChairIsATenByteVarint) {
  MSG_YUEYANGMJ_GAMEEND end;
  // The repeated numbers come packed, one byte each here: 0x3a holds two types and 0x52 four
  // settlements.
  ASSERT_TRUE(Decode(end, Body(60050015, Join({{0x08, 0x01, 0x10, 0x02, 0x18, 0x02},
                                               Nested(0x22, {0x08, 0x08, 0x10, 0x13}),
                                               Nested(0x2a, {0x11, 0x12}),
                                               {0x30, 0x19},
                                               Nested(0x3a, {0x02, 0x01}),
                                               Nested(0x52, {0x03, 0x7f, 0x7f, 0x7f})}))));
  EXPECT_EQ(end.endKind, kYueyangEndSelfDrawn);
  EXPECT_EQ(end.winnerChair, 2);
  ASSERT_EQ(end.winnerMelds.size(), 1u);
  EXPECT_EQ(end.winnerHand.bytes(), std::string("\x11\x12"));
  EXPECT_EQ(end.fanTypes.size(), 2u);
  EXPECT_EQ(end.settlementByChair.size(), 4u);

  MSG_YUEYANGMJ_RECONNECT state;
  state.bankerChair = kYueyangNoChair;
  EXPECT_EQ(Encode(state), Body(60050016, Join({{0x08}, kMinusOne})));
}

}  // namespace
}  // namespace plovex
