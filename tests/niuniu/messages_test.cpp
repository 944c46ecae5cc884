/*
 * Checks the NiuNiu records against bytes written by hand: requests are encoded and compared
 * whole, while server records are decoded and read field by field. Body joins an opcode to a
 * payload, Nested wraps bytes as a length-delimited field and Join strings pieces together.
 * Payloads follow the protobuf wire format, where a tag is the field number times eight plus the
 * wire type: 0 for a varint, 2 for counted bytes.
 */
#include <gtest/gtest.h>

#include <string>

#include "games/common/chair_list.h"
#include "games/niuniu/messages.h"
#include "protocol/record_bytes.h"

namespace NN {
namespace {

using protocol_test::Body;
using protocol_test::Decode;
using protocol_test::Encode;
using protocol_test::Join;
using protocol_test::Nested;

TEST(NiuMessages, RequestsOmitTheirDefaults) {
  plovex::MSG_NN_QIANG_REQUEST pass;
  EXPECT_EQ(Encode(pass), Body(50020050, {})) << "a pass carries no multiple";
  plovex::MSG_NN_QIANG_REQUEST grab;
  grab.multiple = 3;
  EXPECT_EQ(Encode(grab), Body(50020050, {0x08, 0x03}));

  plovex::MSG_NN_DOWNCHIP_REQUEST bet;
  bet.bet = 25;
  EXPECT_EQ(Encode(bet), Body(50020051, {0x08, 0x19}));

  plovex::MSG_NN_SHOWCARD_REQUEST noNiu;
  // Built by count, since a literal would end at its first zero byte. The five zeros still go out
  // as field 2, while the unset declaredType is left out.
  noNiu.cards = std::string(5, '\0');
  EXPECT_EQ(Encode(noNiu), Body(50020052, Nested(0x12, {0, 0, 0, 0, 0})));
  plovex::MSG_NN_SHOWCARD_REQUEST bomb;
  bomb.declaredType = 11;
  bomb.cards = std::string("\x10\x11\x12\x13\x62");
  EXPECT_EQ(Encode(bomb), Body(50020052, Join({{0x08, 0x0b}, Nested(0x12, {0x10, 0x11, 0x12, 0x13, 0x62})})));
}

TEST(NiuMessages, BankerAndSettlementFromKnownBytes) {
  plovex::MSG_NN_BANKER banker;
  ASSERT_TRUE(Decode(banker, Body(50020012, Join({{0x08, 0x02, 0x10, 0x19, 0x18, 0x01},
                                                  Nested(0x22, {0x01, 0x00, 0x01, 0x00, 0x00}),
                                                  {0x38, 0x05}}))));  // field 7 is unknown, skipped
  EXPECT_EQ(banker.bankerChair, 2);
  EXPECT_EQ(banker.betValue, 25);
  EXPECT_TRUE(banker.roulette);
  // The explicit length keeps the zero flags; without it the expected string would stop after
  // chair 0.
  EXPECT_EQ(banker.candidateByChair, std::string("\x01\x00\x01\x00\x00", 5));

  // The deltas are packed into field 3, so a chair is a position in the list. A negative one is a
  // 64-bit two's complement varint: for -10, 0xf6 holds the low seven bits plus the continuation
  // bit, and the closing 0x01 is the sign bit.
  plovex::MSG_NN_GAMEEND end;
  // Banker chair 1; deltas +30, -10, -20: the negative ones take ten bytes each.
  ASSERT_TRUE(Decode(
      end, Body(50020016,
                Join({{0x10, 0x01}, Nested(0x1a, {0x1e, 0xf6, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x01,
                                                  0xec, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x01})}))));
  EXPECT_EQ(end.bankerChair, 1);
  EXPECT_EQ(games::AtChair(end.goldChangeByChair, 0), 30);
  EXPECT_EQ(games::AtChair(end.goldChangeByChair, 2), -20);
  EXPECT_EQ(games::AtChair(end.goldChangeByChair, 3), 0) << "a chair the list lacks reads as 0";
  EXPECT_EQ(games::AtChair(end.goldChangeByChair, -1), 0);
}

TEST(NiuMessages, RestoreRecordsReadTheirPerChairFields) {
  plovex::MSG_NN_RECONNECT back;
  // Tag 0x6a is field 13, a map entry: a nested record with the chair as field 1 and that chair's
  // cards as field 2. Shown cards are therefore found by key, not by position.
  ASSERT_TRUE(Decode(back, Body(50020017, Join({{0x08, 0x03, 0x18, 0x04, 0x20, 0x0a},
                                                Nested(0x2a, {0x11, 0x22, 0x33, 0x44, 0xd3}),
                                                Nested(0x32, {0x01, 0x01, 0x00}),
                                                Nested(0x52, {0x0a, 0xfb}),
                                                Nested(0x62, {0x00, 0x0a}),
                                                Nested(0x6a, Join({{0x08, 0x01}, Nested(0x12, {0x21, 0x22})}))}))));
  EXPECT_EQ(back.state, kStateDeclaring);
  EXPECT_EQ(back.bankerChair, 4);
  EXPECT_EQ(back.handType, 10);
  EXPECT_EQ(back.cards, std::string("\x11\x22\x33\x44\xd3"));
  EXPECT_TRUE(games::AtChair(back.playingByChair, 1));
  EXPECT_FALSE(games::AtChair(back.playingByChair, 4));
  // Chair 1's byte 0xfb would read as 251 if taken unsigned, and chair 2 lies past the two bytes
  // sent.
  EXPECT_EQ(games::SignedByteAtChair(back.betAmountByChair.bytes(), 0), 10);
  EXPECT_EQ(games::SignedByteAtChair(back.betAmountByChair.bytes(), 1), -5) << "bet bytes are signed";
  EXPECT_EQ(games::SignedByteAtChair(back.betAmountByChair.bytes(), 2), 0);
  EXPECT_EQ(games::AtChair(back.shownTypeByChair, 1), 10);
  ASSERT_EQ(back.shownCardsByChair.size(), 1u);
  EXPECT_EQ(back.shownCardsByChair[1], std::string("\x21\x22"));

  // The watcher's record numbers its fields differently from the reconnect record: tag 0x32 holds
  // the grab multiples here but the playing flags there, and bets sit in field 8 instead of 10.
  plovex::MSG_NN_GAMESTATE watch;
  ASSERT_TRUE(Decode(watch, Body(50020018, Join({{0x08, 0x02, 0x18, 0x03},
                                                 Nested(0x22, {0x00, 0x01}),
                                                 Nested(0x32, {0x00, 0x04}),
                                                 Nested(0x42, {0x0f})}))));
  EXPECT_EQ(watch.state, kStateBetting);
  EXPECT_EQ(watch.bankerChair, 3);
  EXPECT_TRUE(games::AtChair(watch.playingByChair, 1));
  EXPECT_EQ(games::ByteAtChair(watch.grabMultipleByChair.bytes(), 1), 4);
  EXPECT_EQ(games::SignedByteAtChair(watch.betAmountByChair.bytes(), 0), 15);
}

}  // namespace
}  // namespace NN
