// The records the stand-in and the table share, as bytes written out by hand from their field numbers: a wrong number
// in either would still play every hand, so only the bytes show it.
#include <gtest/gtest.h>

#include <string>
#include "games/national/messages.h"

#include "protocol/record_bytes.h"

namespace plovex {
namespace {

using protocol_test::Body;
using protocol_test::Bytes;
using protocol_test::Decode;
using protocol_test::Encode;

// A zero field leaves no bytes: Op(0x8000, 0) encodes to 08 80 80 02 with no tile field, while
// Op(64, 0x42) gives 08 40 10 42.
GBMJ_OPERATE Op(int code, int tile) {
  GBMJ_OPERATE op;
  op.code = code;
  op.tile = tile;
  return op;
}

// One winning tile with one entry in each parallel list, so Ting(0x25, 0x19) is eleven bytes: 08
// 25, 12 01 19, 1a 01 08 and 22 01 02.
GBMJ_TING_PARAM Ting(int discard, int winning) {
  GBMJ_TING_PARAM ting;
  ting.discardTile = discard;
  ting.winningTiles = std::string(1, static_cast<char>(winning));
  ting.fanByWinningTile.push_back(trivem::VariantIntT<int>(8));
  ting.tilesLeftByWinningTile.push_back(trivem::VariantIntT<int>(2));
  return ting;
}

MSG_GBMJ_RECONNECT_USERCARD Cards() {
  MSG_GBMJ_RECONNECT_USERCARD cards;
  cards.discards = std::string("\x13", 1);
  cards.melds.push_back(Op(64, 0x42));
  // Two zero tiles are real content, so the length is given rather than found from a terminator;
  // they encode as 1a 02 00 00.
  cards.hand = std::string(2, '\0');
  cards.flowers = 2;
  return cards;
}

TEST(NationalRecordBytes, TheDealAndADrawAfterAFlower) {
  MSG_GBMJ_GAMESTART start;
  start.bankerChair = 2;
  start.wallCount = 83;
  start.hand = std::string("\x11\x51", 2);
  start.roundWind = 3;
  // A tag byte is the field number times eight plus the wire type: 0x1a is field 3,
  // length-delimited, so the length 2 and the two tiles follow it.
  EXPECT_EQ(Encode(start), Body(60300010, {0x08, 0x02, 0x10, 0x53, 0x1a, 0x02, 0x11, 0x51, 0x20, 0x03}));

  MSG_GBMJ_PICKCARD draw;
  draw.wallCount = 80;
  draw.chair = 3;
  draw.tile = 0x25;
  draw.flowers = 1;
  // 0x8000 takes three varint bytes of seven bits each, low group first: 80 80 02.
  draw.offers.push_back(Op(0x8000, 0));
  draw.tings.push_back(Ting(0x25, 0x19));
  EXPECT_EQ(Encode(draw),
            Body(60300012, {0x08, 0x50, 0x10, 0x03, 0x18, 0x25, 0x20, 0x01, 0x2a, 0x04, 0x08, 0x80, 0x80, 0x02,
                            0x32, 0x0b, 0x08, 0x25, 0x12, 0x01, 0x19, 0x1a, 0x01, 0x08, 0x22, 0x01, 0x02}));
}

TEST(NationalRecordBytes, TheResultOfAWinOnADiscard) {
  MSG_GBMJ_GAMEEND end;
  end.endKind = kGbmjEndOnDiscard;
  end.bankerChair = 2;
  end.winnerChair = 3;
  end.discarderChair = 1;
  end.winnerMelds.push_back(Op(1, 0x23));
  end.winnerHand = std::string("\x31", 1);
  end.winningTile = 0x31;
  // Packed lists keep their zeros, because an entry's place is its chair. -800 is sign-extended to
  // 64 bits and takes ten bytes, so the gold list is 1 + 10 + 1 + 2 = 14 bytes, the 0x0e after tag
  // 0x42.
  for (const int gold : {0, -800, 0, 800}) {
    end.goldByChair.push_back(trivem::VariantIntT<int>(gold));
  }
  for (const int score : {0, -8, 0, 8}) {
    end.scoreByChair.push_back(trivem::VariantIntT<int>(score));
  }
  GBMJ_FAN fan;
  fan.name = "无番和";
  fan.fan = 8;
  end.fans.push_back(fan);
  const Bytes body = Body(
      60300015, {0x08, 0x01, 0x10, 0x02, 0x18, 0x03, 0x20, 0x01, 0x2a, 0x04, 0x08, 0x01, 0x10, 0x23, 0x32, 0x01, 0x31,
                 0x38, 0x31, 0x42, 0x0e, 0x00, 0xe0, 0xf9, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x01, 0x00, 0xa0,
                 0x06, 0x4a, 0x0d, 0x00, 0xf8, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x01, 0x00, 0x08, 0x52,
                 0x0d, 0x0a, 0x09, 0xe6, 0x97, 0xa0, 0xe7, 0x95, 0xaa, 0xe5, 0x92, 0x8c, 0x10, 0x08});
  EXPECT_EQ(Encode(end), body);
  MSG_GBMJ_GAMEEND read;
  // Reading the bytes back shows that a ten-byte varint returns as a negative int.
  ASSERT_TRUE(Decode(read, body));
  ASSERT_EQ(read.scoreByChair.size(), 4u);
  EXPECT_EQ(read.scoreByChair[1].value(), -8);
  EXPECT_EQ(read.goldByChair[3].value(), 800);
}

TEST(NationalRecordBytes, AReturningPlayersStateAndAChairsTiles) {
  // A chair's tiles are a nested record, so they are compared without Body; the same fifteen bytes
  // return below behind 2a 0f. The extra parentheses keep the commas in the braces from splitting
  // the macro's arguments.
  EXPECT_EQ(Encode(Cards()),
            (Bytes{0x0a, 0x01, 0x13, 0x12, 0x04, 0x08, 0x40, 0x10, 0x42, 0x1a, 0x02, 0x00, 0x00, 0x20, 0x02}));
  MSG_GBMJ_RECONNECT state;
  // No chair is -1, which is written out in full as nine ff bytes and a 01 rather than left out
  // like a zero.
  state.bankerChair = kGbmjNoChair;
  state.roundWind = 1;
  state.wallCount = 60;
  for (const bool on : {false, true, false, false}) {
    state.autoPlayByChair.push_back(trivem::VariantIntT<bool>(on));
  }
  state.cardsByChair.push_back(Cards());
  state.turnChair = 2;
  state.mustDiscard = true;
  state.offers.push_back(Op(0x8000, 0));
  state.tings.push_back(Ting(0x13, 0x19));
  EXPECT_EQ(Encode(state), Body(60300016, {0x08, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x01, 0x10, 0x01,
                                           0x18, 0x3c, 0x22, 0x04, 0x00, 0x01, 0x00, 0x00, 0x2a, 0x0f, 0x0a, 0x01, 0x13,
                                           0x12, 0x04, 0x08, 0x40, 0x10, 0x42, 0x1a, 0x02, 0x00, 0x00, 0x20, 0x02, 0x30,
                                           0x02, 0x38, 0x01, 0x42, 0x04, 0x08, 0x80, 0x80, 0x02, 0x4a, 0x0b, 0x08, 0x13,
                                           0x12, 0x01, 0x19, 0x1a, 0x01, 0x08, 0x22, 0x01, 0x02}));
}

}  // namespace
}  // namespace plovex
