/*
 * Pins the wire form of the Changsha messages, which follows the protobuf encoding: a tag holds
 * the field number times 8 plus the wire type, and integers are varints. Messages compared with
 * literal bytes fix opcode, field numbers and order, while round trips only show that writing and
 * reading agree. Body puts the opcode with the fields, Nested writes a tag with its length and
 * content, and Join strings the pieces together. Fields left unset do not appear in the bytes.
 */
#include <gtest/gtest.h>

#include <string>

#include "games/changsha/messages.h"
#include "protocol/record_bytes.h"

namespace plovex {
namespace {

using protocol_test::Body;
using protocol_test::Bytes;
using protocol_test::Decode;
using protocol_test::Encode;
using protocol_test::Join;
using protocol_test::Nested;
using protocol_test::RoundTrip;

// A varint carries seven bits per byte, so -1 as a 64-bit value takes nine full bytes for 63 bits
// and a tenth for the last one.
const Bytes kMinusOne = {0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x01};

CSMJ_OPERATE Op(int code, int tile) {
  CSMJ_OPERATE op;
  op.code = code;
  op.tile = tile;
  return op;
}

TEST(ChangshaMessages, RequestsCarryCodeAndTileAndAPassIsTheOpcodeAlone) {
  // With neither code nor tile set the body is empty, and this is what a pass looks like to the
  // server.
  EXPECT_EQ(Encode(MSG_CSMJ_OPERATE_REQUEST()), Body(60040051, {}));
  EXPECT_EQ(Encode(MSG_CSMJ_AUTO_REQUEST()), Body(60040052, {}));

  MSG_CSMJ_PUSHCARD_REQUEST discard;
  discard.tile = 0x25;
  EXPECT_EQ(Encode(discard), Body(60040050, {0x08, 0x25}));

  MSG_CSMJ_OPERATE_REQUEST kong;
  kong.code = kCsmjOpBuConcealed;
  kong.tile = 0x19;
  // The code is 2048: 0x80 gives a low part of 0 and 0x10 gives 16 * 128. The second 0x10 is
  // something else, the tag of field 2, with tile 0x19 after it.
  EXPECT_EQ(Encode(kong), Body(60040051, {0x08, 0x80, 0x10, 0x10, 0x19}));

  MSG_CSMJ_OPERATE_QISHOU_REQUEST opening;
  opening.code = 128;
  // 128 is the first value that no longer fits one byte: low part 0 with the continuation bit,
  // then 1 * 128.
  EXPECT_EQ(Encode(opening), Body(60040055, {0x08, 0x80, 0x01}));
  MSG_CSMJ_OPERATE_HAIDI_REQUEST last;
  last.code = kCsmjOpHaidi;
  // Reads as 2 * 128, so this code is 256.
  EXPECT_EQ(Encode(last), Body(60040057, {0x08, 0x80, 0x02}));
  MSG_CSMJ_HU_REQUEST hu;
  hu.code = 128;
  hu.tile = 0x11;
  EXPECT_EQ(RoundTrip(hu).tile, 0x11);
}

TEST(ChangshaMessages, DrawWithoutATileAndWithOffersFromKnownBytes) {
  // Wall 50, chair 2, no field 3; ready-hand list (field 5) then offers (field 6), an unknown field 9 skipped.
  MSG_CSMJ_PICKCARD draw;
  // The first 0x32 is the value 50; the later ones are tags, 6 * 8 + 2, for the offers. The bytes
  // 0x80 0x80 0x02 make 2 * 16384, which is 0x8000. The last pair is field 9 with value 7, and
  // decoding must step over it without failing.
  ASSERT_TRUE(Decode(draw, Body(60040012, Join({{0x08, 0x32, 0x10, 0x02},
                                                Nested(0x2a, Join({{0x08, 0x13},
                                                                   Nested(0x12, {0x12, 0x15}),
                                                                   Nested(0x1a, {0x02, 0x04}),
                                                                   Nested(0x22, {0x03, 0x01})})),
                                                Nested(0x32, {0x08, 0x80, 0x80, 0x02}),
                                                Nested(0x32, {0x08, 0x40, 0x10, 0x27}),
                                                {0x48, 0x07}}))));
  EXPECT_EQ(draw.wallCount, 50);
  EXPECT_EQ(draw.chair, 2);
  EXPECT_EQ(draw.tile, 0);
  ASSERT_EQ(draw.offers.size(), 2u);
  EXPECT_EQ(draw.offers[0].code, 0x8000);
  EXPECT_EQ(draw.offers[0].tile, 0);
  EXPECT_EQ(draw.offers[1].code, 64);
  EXPECT_EQ(draw.offers[1].tile, 0x27);
  ASSERT_EQ(draw.tings.size(), 1u);
  EXPECT_EQ(draw.tings[0].discardTile, 0x13);
  // The three lists of a ready hand run in parallel by position: winning tile 0x12 has 3 tiles
  // left, and 0x15 is worth 4 fan.
  EXPECT_EQ(draw.tings[0].winningTiles, std::string("\x12\x15"));
  ASSERT_EQ(draw.tings[0].fanByWinningTile.size(), 2u);
  EXPECT_EQ(draw.tings[0].fanByWinningTile[1], 4);
  EXPECT_EQ(draw.tings[0].tilesLeftByWinningTile[0], 3);

  // Written back, the fields go out by number: 5 before 6 though the record keeps 6 first.
  MSG_CSMJ_PICKCARD again;
  again.chair = 1;
  again.tile = 0x31;
  // The offer is filled in before the ready hand, so the expected bytes cannot come from the order
  // of assignment.
  again.offers.push_back(Op(0x8000, 0));
  CSMJ_TING_PARAM ting;
  ting.discardTile = 0x31;
  again.tings.push_back(ting);
  EXPECT_EQ(Encode(again),
            Body(60040012,
                 Join({{0x10, 0x01, 0x18, 0x31}, Nested(0x2a, {0x08, 0x31}), Nested(0x32, {0x08, 0x80, 0x80, 0x02})})));
}

TEST(ChangshaMessages, ReconnectWritesNoBankerAsTenBytesAndReadsItBack) {
  MSG_CSMJ_RECONNECT state;
  // No chair is -1 and not 0, because 0 is a real chair. It costs the ten bytes of kMinusOne after
  // the tag of field 1.
  state.bankerChair = kCsmjNoChair;
  state.wallCount = 40;
  // In a list the position is the chair, so even a false takes its byte: the expected content is
  // 0x00, 0x01.
  state.autoPlayByChair.push_back(false);
  state.autoPlayByChair.push_back(true);
  MSG_CSMJ_RECONNECT_USERCARD mine;
  mine.discards = std::string("\x11");
  mine.melds.push_back(Op(8, 0x22));
  mine.hand = std::string("\x13\x14");
  state.cardsByChair.push_back(mine);
  state.turnChair = 3;
  state.mustDiscard = true;
  state.offers.push_back(Op(0x8000, 0));

  const Bytes bytes = Encode(state);
  // Field 4 is the wall, 0x28 or 40 tiles. Inside field 6 the player's discards, melds and hand
  // are fields 1, 2 and 3, and the meld is a nested record of its own with code 8 and tile 0x22.
  EXPECT_EQ(bytes, Body(60040016, Join({{0x08},
                                        kMinusOne,
                                        {0x20, 0x28},
                                        Nested(0x2a, {0x00, 0x01}),
                                        Nested(0x32, Join({Nested(0x0a, {0x11}), Nested(0x12, {0x08, 0x08, 0x10, 0x22}),
                                                           Nested(0x1a, {0x13, 0x14})})),
                                        {0x38, 0x03, 0x40, 0x01},
                                        Nested(0x4a, {0x08, 0x80, 0x80, 0x02})})));
  MSG_CSMJ_RECONNECT back;
  ASSERT_TRUE(Decode(back, bytes));
  EXPECT_EQ(back.bankerChair, kCsmjNoChair);
  ASSERT_EQ(back.cardsByChair.size(), 1u);
  EXPECT_EQ(back.cardsByChair[0].melds[0].tile, 0x22);
  EXPECT_EQ(back.cardsByChair[0].hand, std::string("\x13\x14"));
  EXPECT_TRUE(back.autoPlayByChair[1]);
  EXPECT_TRUE(back.mustDiscard);
}

TEST(ChangshaMessages, GameEndAndBirdKeepEveryChairsFieldApart) {
  // Each chair has its own fields for hand, melds and types instead of one list. Some chairs are
  // filled and others left empty, so a field read into the wrong chair shows up either as a
  // missing value or as an unexpected one.
  MSG_CSMJ_GAMEEND end;
  end.endKind = kCsmjEndOnDiscard;
  end.discardChair = 3;
  end.winnerChairs.push_back(0);
  end.winnerChairs.push_back(2);
  end.handOfChair0 = std::string("\x11\x11");
  end.handOfChair3 = std::string("\x39");
  end.winningTile = 0x15;
  // The discarder, chair 3, pays both winners: 6 + 6 - 12 = 0. The negative value must come back
  // with its sign.
  end.scoreByChair = {6, 0, 6, -12};
  end.goldChangeByChair = {600, 0, 600, -1200};
  end.huCountByChair = {1, 0, 4, 0};
  end.meldsOfChair2.push_back(Op(16, 0x33));
  end.fanTypesOfChair0 = {1, 3};
  end.fanValuesOfChair0 = {2, 4};
  end.fanTypesOfChair3 = {5};
  end.birdChair = 2;
  end.winKindByChair = {2, 0, 2, 0};

  const MSG_CSMJ_GAMEEND back = RoundTrip(end);
  EXPECT_EQ(back.endKind, kCsmjEndOnDiscard);
  EXPECT_EQ(back.discardChair, 3);
  ASSERT_EQ(back.winnerChairs.size(), 2u);
  EXPECT_EQ(back.winnerChairs[1], 2);
  EXPECT_EQ(back.handOfChair0, std::string("\x11\x11"));
  EXPECT_TRUE(back.handOfChair1.empty());
  EXPECT_EQ(back.handOfChair3, std::string("\x39"));
  EXPECT_EQ(back.goldChangeByChair[3], -1200);
  EXPECT_EQ(back.huCountByChair[2], 4);
  ASSERT_EQ(back.meldsOfChair2.size(), 1u);
  EXPECT_TRUE(back.meldsOfChair0.empty());
  EXPECT_EQ(back.fanValuesOfChair0[1], 4);
  EXPECT_EQ(back.fanTypesOfChair3[0], 5);
  EXPECT_EQ(back.birdChair, 2);
  EXPECT_EQ(back.winKindByChair[0], 2);

  // The high fields take two-byte tags: bird chair is field 25, the win kinds field 26.
  MSG_CSMJ_GAMEEND bird;
  bird.birdChair = 1;
  bird.winKindByChair.push_back(1);
  // 25 * 8 + 0 is 200, written 0xc8 0x01, and 26 * 8 + 2 is 210, written 0xd2 0x01. The win kinds
  // are a packed list, so a length of 1 stands before the single value.
  EXPECT_EQ(Encode(bird), Body(60040015, Join({{0xc8, 0x01, 0x01}, {0xd2, 0x01, 0x01, 0x01}})));

  MSG_CSMJ_NIAOCARD niao;
  niao.birdTile = 0x17;
  niao.birdChair = 2;
  niao.winningTile = 0x15;
  niao.openChairs.push_back(0);
  // Melds go to chair 3 and a hand to chair 1, while the hand of chair 0 must stay empty after the
  // round trip.
  niao.meldsOfChair3.push_back(Op(64, 0x21));
  niao.handOfChair1 = std::string("\x12\x13");
  const MSG_CSMJ_NIAOCARD niaoBack = RoundTrip(niao);
  EXPECT_EQ(niaoBack.birdTile, 0x17);
  EXPECT_EQ(niaoBack.openChairs.size(), 1u);
  EXPECT_EQ(niaoBack.meldsOfChair3[0].code, 64);
  EXPECT_EQ(niaoBack.handOfChair1, std::string("\x12\x13"));
  EXPECT_TRUE(niaoBack.handOfChair0.empty());
}

TEST(ChangshaMessages, NoticesRoundTrip) {
  MSG_CSMJ_GAMESTART start;
  start.bankerChair = 2;
  start.wildTile = 0x19;
  start.shownTile = 0x18;
  start.wallCount = 55;
  start.hand = std::string("\x11\x12\x13");
  // 0x18 appears twice, first as the tag of field 3 and then as the shown tile in field 4. The
  // wall of 55 is 0x37.
  EXPECT_EQ(Encode(start),
            Body(60040010, Join({{0x08, 0x02, 0x18, 0x19, 0x20, 0x18, 0x28, 0x37}, Nested(0x32, {0x11, 0x12, 0x13})})));

  MSG_CSMJ_PUSHCARD push;
  push.chair = 1;
  push.tile = 0x29;
  push.ting.get().discardTile = 0x29;
  push.ting.get().winningTiles = std::string("\x21");
  // The ready hand is a single nested record in field 3, not a list, and is filled through get().
  EXPECT_EQ(Encode(push),
            Body(60040011, Join({{0x08, 0x01, 0x10, 0x29}, Nested(0x1a, Join({{0x08, 0x29}, Nested(0x12, {0x21})}))})));
  const MSG_CSMJ_PUSHCARD pushBack = RoundTrip(push);
  EXPECT_EQ(pushBack.ting.get().winningTiles, std::string("\x21"));

  MSG_CSMJ_OPERATE offer;
  offer.chair = 3;
  offer.offers.push_back(Op(1, 0x14));
  offer.offers.push_back(Op(4, 0x14));
  // A ready hand with nothing set must still count as one entry after the round trip, so an empty
  // record may not vanish from its list.
  offer.tings.push_back(CSMJ_TING_PARAM());
  const MSG_CSMJ_OPERATE offerBack = RoundTrip(offer);
  ASSERT_EQ(offerBack.offers.size(), 2u);
  EXPECT_EQ(offerBack.offers[1].code, 4);
  EXPECT_EQ(offerBack.tings.size(), 1u);

  MSG_CSMJ_OPERATE_NOTIFY notice;
  notice.fromChair = 1;
  notice.chair = 1;
  notice.code = 128;
  notice.tile = 0x15;
  EXPECT_EQ(Encode(notice), Body(60040014, {0x08, 0x01, 0x10, 0x01, 0x18, 0x80, 0x01, 0x20, 0x15}));

  MSG_CSMJ_AUTO autoPlay;
  autoPlay.chair = 2;
  autoPlay.on = true;
  EXPECT_EQ(Encode(autoPlay), Body(60040017, {0x08, 0x02, 0x10, 0x01}));

  MSG_CSMJ_OPERATE_QISHOU opening;
  opening.chair = 1;
  opening.offers.push_back(Op(128, 0));
  // The offer's tile is 0 and is left out of the nested record, which holds the code alone.
  EXPECT_EQ(Encode(opening), Body(60040054, Join({{0x08, 0x01}, Nested(0x12, {0x08, 0x80, 0x01})})));
  MSG_CSMJ_OPERATE_HAIDI last;
  last.offers.push_back(Op(kCsmjOpHaidi, 0));
  // No chair is set, so the body starts straight at field 2.
  EXPECT_EQ(Encode(last), Body(60040056, Nested(0x12, {0x08, 0x80, 0x02})));

  MSG_CSMJ_PICKHAIDICARD lastDraw;
  lastDraw.chair = 2;
  lastDraw.tile = 0x36;
  lastDraw.reserved4 = 9;
  // The fields of this message are numbered from 2, and the reserved one is written like the
  // others.
  EXPECT_EQ(Encode(lastDraw), Body(60040058, {0x10, 0x02, 0x18, 0x36, 0x20, 0x09}));
  MSG_CSMJ_PUSHHAIDICARD lastDiscard;
  lastDiscard.chair = 2;
  lastDiscard.tile = 0x36;
  EXPECT_EQ(RoundTrip(lastDiscard).tile, 0x36);

  MSG_CSMJ_OPERATE_QISHOU_FANPAI shown;
  shown.chair = 3;
  shown.hand = std::string("\x11\x11\x11\x11");
  shown.winTypes = {kCsmjBigFourJoys, kCsmjNoTwoFiveEight};
  // The win types are packed as one byte each, 24 and 27.
  EXPECT_EQ(Encode(shown),
            Body(60040061, Join({{0x08, 0x03}, Nested(0x12, {0x11, 0x11, 0x11, 0x11}), Nested(0x1a, {0x18, 0x1b})})));
}

TEST(ChangshaMessages, ATruncatedBodyDoesNotDecode) {
  MSG_CSMJ_OPERATE offer;
  // The nested record announces five bytes but only two follow.
  EXPECT_FALSE(Decode(offer, Body(60040013, {0x12, 0x05, 0x08, 0x01})));
  MSG_CSMJ_GAMEEND end;
  // Here a tag for field 1 stands without any value. Both bodies must be refused rather than read
  // as far as they go.
  EXPECT_FALSE(Decode(end, Body(60040015, {0x08})));
}

}  // namespace
}  // namespace plovex
