// The game's records on the wire: the negative chair, the field numbers that skip, and what a pass leaves out.
#include <gtest/gtest.h>

#include <algorithm>

#include "games/national_2p/messages.h"
#include "protocol/record_bytes.h"

namespace plovex {
namespace {

using protocol_test::Body;
using protocol_test::Bytes;
using protocol_test::Decode;
using protocol_test::Encode;
using protocol_test::RoundTrip;

// Checks encoded records against literal bytes, and decoded ones against their values, to pin
// field numbers and default handling. This constant is -1 as a varint: the sign extends to 64
// bits, which takes ten bytes of seven bits each.
const Bytes kMinusOne = {0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x01};

TEST(TwoPlayerMessagesTest, RequestsAndTheFieldsThatSkip) {
  EXPECT_EQ(Encode(MSG_GB2PMJ_OPERATE_REQUEST()), Body(60010051, {})) << "a pass carries only the opcode";
  MSG_GB2PMJ_PUSHCARD_REQUEST discard;
  discard.tile = 0x25;
  discard.ready = true;
  EXPECT_EQ(Encode(discard), Body(60010050, {0x08, 0x25, 0x10, 0x01}));
  MSG_GB2PMJ_OPERATE offer;
  offer.passWinFan = 2;
  offer.noDouble = true;
  // A key is the field number times 8 plus the wire type, so 0x20 is field 4 and 0x40 is field 8,
  // both varints.
  EXPECT_EQ(Encode(offer), Body(60010013, {0x20, 0x02, 0x40, 0x01})) << "field 8 follows field 4";
}

TEST(TwoPlayerMessagesTest, AReconnectKeepsNobodyAsMinusOneAndEveryChairsTiles) {
  MSG_GB2PMJ_RECONNECT reconnect;
  reconnect.missionDoneBy = kGb2pmjNoChair;
  reconnect.mission->type = kGb2pmjMissionKong;
  MSG_GB2PMJ_RECONNECT_USERCARD cards;
  cards.flowers = 3;
  cards.ready = true;
  reconnect.cardsByChair.push_back(cards);
  // 0x60 is 12 * 8 + 0, the key of field 12. Searching for key and value together pins the number
  // without spelling out the whole record.
  Bytes field12 = {0x60};
  field12.insert(field12.end(), kMinusOne.begin(), kMinusOne.end());
  const Bytes body = Encode(reconnect);
  EXPECT_TRUE(std::search(body.begin(), body.end(), field12.begin(), field12.end()) != body.end());
  const MSG_GB2PMJ_RECONNECT back = RoundTrip(reconnect);
  EXPECT_EQ(back.missionDoneBy.value(), -1);
  EXPECT_EQ(back.mission->type.value(), 16);
  ASSERT_EQ(back.cardsByChair.size(), 1u);
  EXPECT_EQ(back.cardsByChair[0].flowers.value(), 3);
  EXPECT_TRUE(back.cardsByChair[0].ready.value());

  MSG_GB2PMJ_PUSHCARD pushed;
  // The nested record is two bytes long and holds only field 1, so its winning tiles stay empty.
  ASSERT_TRUE(Decode(pushed, Body(60010011, {0x08, 0x01, 0x10, 0x15, 0x1a, 0x02, 0x08, 0x15})));
  EXPECT_EQ(pushed.ting->discardTile.value(), 0x15);
  EXPECT_TRUE(pushed.ting->winningTiles.bytes().empty()) << "no winning tiles: not ready";
}

}  // namespace
}  // namespace plovex
