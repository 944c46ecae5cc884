// The records the stand-in and the table share, as bytes written out by hand from their field numbers: a wrong number
// in either would still play every hand, so only the bytes show it.
#include <gtest/gtest.h>

#include <string>
#include "games/national_2p/messages.h"

#include "protocol/record_bytes.h"

namespace plovex {
namespace {

using protocol_test::Body;
using protocol_test::Bytes;
using protocol_test::Decode;
using protocol_test::Encode;

// Builds records with known values and compares their encoding with bytes laid out by hand, field
// by field. Op and Cards supply the nested records that several tests share, so a change to either
// alters the expected bytes wherever it is used. Only the result record is also decoded, to show
// that negative gold survives the way back.
GB2PMJ_OPERATE Op(int code, int tile) {
  GB2PMJ_OPERATE op;
  op.code = code;
  op.tile = tile;
  return op;
}

// Tile strings are given explicit lengths because a tile byte may be zero: the hand here is two
// zero bytes, which a plain literal would lose at its first terminator. They must appear on the
// wire as 0x1a 0x02 0x00 0x00.
MSG_GB2PMJ_RECONNECT_USERCARD Cards() {
  MSG_GB2PMJ_RECONNECT_USERCARD cards;
  cards.discards = std::string("\x13", 1);
  cards.melds.push_back(Op(16, 0x42));
  cards.hand = std::string(2, '\0');
  cards.flowers = 2;
  cards.ready = true;
  return cards;
}

TEST(TwoPlayerRecordBytes, TheDealAndADraw) {
  MSG_GB2PMJ_GAMESTART start;
  start.bankerChair = 1;
  start.wallCount = 45;
  start.hand = std::string("\x11\x41", 2);
  start.mission->type = 16;
  start.mission->tile = 0x41;
  start.mission->multiple = 2;
  EXPECT_EQ(Encode(start), Body(60010010, {0x08, 0x01, 0x10, 0x2d, 0x1a, 0x02, 0x11, 0x41, 0x22, 0x06, 0x08, 0x10, 0x10,
                                           0x41, 0x18, 0x02}));

  MSG_GB2PMJ_PICKCARD draw;
  draw.wallCount = 40;
  draw.chair = 1;
  draw.tile = 0x15;
  // 0x8000 needs three varint bytes, 0x80 0x80 0x02, as 2 shifted left by 14 is 32768. The zero
  // tile is not written, so this offer is 4 bytes long, while the next one carries its tile and
  // takes 5.
  draw.offers.push_back(Op(0x8000, 0));
  draw.offers.push_back(Op(128, 0x15));
  GB2PMJ_TING_PARAM ting;
  ting.discardTile = 0x19;
  ting.winningTiles = std::string("\x15", 1);
  // Repeated numbers are packed: one key, a byte length, then the values, here 0x1a 0x01 0x07.
  // With the discard's 2 bytes and three fields of 3, the ting record is 11 bytes, the 0x0b in
  // front of it.
  ting.fanByWinningTile.push_back(trivem::VariantIntT<int>(7));
  ting.tilesLeftByWinningTile.push_back(trivem::VariantIntT<int>(3));
  draw.tings.push_back(ting);
  draw.passWinFan = 7;
  draw.noDouble = true;
  EXPECT_EQ(Encode(draw), Body(60010012, {0x08, 0x28, 0x10, 0x01, 0x18, 0x15, 0x22, 0x04, 0x08, 0x80, 0x80, 0x02,
                                          0x22, 0x05, 0x08, 0x80, 0x01, 0x10, 0x15, 0x2a, 0x0b, 0x08, 0x19, 0x12,
                                          0x01, 0x15, 0x1a, 0x01, 0x07, 0x22, 0x01, 0x03, 0x30, 0x07, 0x38, 0x01}));
}

TEST(TwoPlayerRecordBytes, TheResultWithEveryMultiple) {
  MSG_GB2PMJ_GAMEEND end;
  end.endKind = kGb2pmjEndSelfDrawn;
  end.winnerChair = 1;
  end.winnerMelds.push_back(Op(8, 0x41));
  end.winnerHand = std::string("\x11\x11", 2);
  end.winningTile = 0x11;
  // The two amounts share one packed field of 12 bytes: -700 takes ten because of its sign, and
  // 700 takes two, 0xbc 0x05, being 60 + 5 * 128.
  end.goldByChair.push_back(trivem::VariantIntT<int>(-700));
  end.goldByChair.push_back(trivem::VariantIntT<int>(700));
  GB2PMJ_FAN fan;
  fan.name = "花牌";
  fan.fan = 2;
  end.fans.push_back(fan);
  end.winFan = 7;
  end.readyBonus = true;
  end.doublings = 1;
  end.missionMultiple = 2;
  end.totalFan = 56;
  const Bytes body = Body(60010015, {0x08, 0x02, 0x18, 0x01, 0x2a, 0x04, 0x08, 0x08, 0x10, 0x41, 0x32, 0x02, 0x11,
                                     0x11, 0x38, 0x11, 0x42, 0x0c, 0xc4, 0xfa, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
                                     0xff, 0x01, 0xbc, 0x05, 0x52, 0x0a, 0x0a, 0x06, 0xe8, 0x8a, 0xb1, 0xe7, 0x89,
                                     0x8c, 0x10, 0x02, 0x58, 0x07, 0x60, 0x01, 0x68, 0x01, 0x70, 0x02, 0x78, 0x38});
  EXPECT_EQ(Encode(end), body);
  MSG_GB2PMJ_GAMEEND read;
  ASSERT_TRUE(Decode(read, body));
  ASSERT_EQ(read.goldByChair.size(), 2u);
  EXPECT_EQ(read.goldByChair[0].value(), -700) << "a loss reads back from its ten bytes";
  EXPECT_EQ(read.totalFan.value(), 56);
}

TEST(TwoPlayerRecordBytes, AReturningPlayersStateAndAChairsTiles) {
  // The extra parentheses keep the commas of the braced list from splitting the macro's arguments.
  // These 17 bytes return inside the next record behind 0x22 0x11, its field 4 and their length.
  EXPECT_EQ(Encode(Cards()), (Bytes{0x0a, 0x01, 0x13, 0x12, 0x04, 0x08, 0x10, 0x10, 0x42, 0x1a, 0x02, 0x00, 0x00, 0x20,
                                    0x02, 0x28, 0x01}));
  MSG_GB2PMJ_RECONNECT state;
  state.bankerChair = 1;
  state.wallCount = 30;
  // A false inside a repeated field keeps its place as a zero byte, giving 0x1a 0x02 0x00 0x01;
  // dropping it would shift the later chairs. A single field at zero is left out instead, like the
  // mission's unset tile below.
  state.autoPlayByChair.push_back(trivem::VariantIntT<bool>(false));
  state.autoPlayByChair.push_back(trivem::VariantIntT<bool>(true));
  state.cardsByChair.push_back(Cards());
  state.turnChair = 1;
  state.mustDiscard = true;
  state.offers.push_back(Op(0x8000, 0));
  state.passWinFan = 7;
  state.noDouble = true;
  state.mission->type = 256;
  state.mission->multiple = 2;
  state.missionDoneBy = kGb2pmjNoChair;
  EXPECT_EQ(Encode(state),
            Body(60010016, {0x08, 0x01, 0x10, 0x1e, 0x1a, 0x02, 0x00, 0x01, 0x22, 0x11, 0x0a, 0x01, 0x13, 0x12, 0x04,
                            0x08, 0x10, 0x10, 0x42, 0x1a, 0x02, 0x00, 0x00, 0x20, 0x02, 0x28, 0x01, 0x28, 0x01, 0x30,
                            0x01, 0x3a, 0x04, 0x08, 0x80, 0x80, 0x02, 0x48, 0x07, 0x50, 0x01, 0x5a, 0x05, 0x08, 0x80,
                            0x02, 0x18, 0x02, 0x60, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x01}));
}

}  // namespace
}  // namespace plovex
