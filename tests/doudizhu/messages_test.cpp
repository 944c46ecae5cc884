/*
 * Pins the byte layout of the Dou Di Zhu messages. Encoded messages are compared with an opcode
 * and hand-written protobuf fields, and known bytes are decoded and read back field by field. Body
 * puts the opcode in front of the fields, Nested wraps a length-delimited field, and Join strings
 * the pieces together. Where the exact bytes are not the point, a message only makes a round trip.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "games/doudizhu/messages.h"
#include "protocol/record_bytes.h"

namespace DDZ {
namespace {

using protocol_test::Body;
using protocol_test::Bytes;
using protocol_test::Decode;
using protocol_test::Encode;
using protocol_test::Join;
using protocol_test::Nested;

// A field holding its default is not written, so passing, declining and cancelling auto-play have
// an empty body.
TEST(LordMessages, RequestsWithDefaultValuesAreTheirOpcodeAlone) {
  MSG_LORD_PUSHCARD_REQUEST pass;
  EXPECT_EQ(Encode(pass), Body(50010052, {}));
  MSG_LORD_CALL_REQUEST decline;
  EXPECT_EQ(Encode(decline), Body(50010051, {}));
  MSG_LORD_AUTO_REQUEST cancel;
  EXPECT_EQ(Encode(cancel), Body(50010053, {}));

  MSG_LORD_CALL_REQUEST call;
  call.accept = true;
  // 0x08 is field 1 as a varint and 0x01 is true. In the play below, 0x0a is field 1 with a
  // length, followed by 3 and the three card bytes.
  EXPECT_EQ(Encode(call), Body(50010051, {0x08, 0x01}));
  MSG_LORD_PUSHCARD_REQUEST play;
  play.cards = std::string("\x31\x32\xe1");
  EXPECT_EQ(Encode(play), Body(50010052, {0x0a, 0x03, 0x31, 0x32, 0xe1}));
}

TEST(LordMessages, PlayNoticeFromKnownBytes) {
  MSG_LORD_PUSHCARD push;
  // A tag is the field number times 8 plus the wire type: 0x18 is field 3, the chair. Field 4 is
  // 0xff 0x01, or 127 + 128 = 255, which reads as kNoChair. Field 2 is absent, so freeLead keeps
  // false.
  ASSERT_TRUE(Decode(push, Body(50010014, Join({{0x08, 0x01, 0x18, 0x02, 0x20, 0xff, 0x01, 0x28, 0x06},
                                                Nested(0x32, {0x51, 0x52}),
                                                {0x38, 0x01, 0x48, 0x07}}))));  // field 9 is unknown, skipped
  EXPECT_TRUE(push.clearFirst);
  EXPECT_FALSE(push.freeLead);
  EXPECT_EQ(push.chair, 2);
  EXPECT_EQ(push.nextChair, kNoChair);
  EXPECT_EQ(push.multiple, 6);
  EXPECT_EQ(push.cards, std::string("\x51\x52"));
  EXPECT_TRUE(push.cannotBeat);
}

TEST(LordMessages, ResultAndRemainingCardsFromKnownBytes) {
  MSG_LORD_GAMEEND end;
  // Gold changes +200, -100, -100 as a packed list, multiple 4, anti-spring.
  ASSERT_TRUE(
      Decode(end, Body(50010017, Join({{0x08, 0x05, 0x40, 0x04},
                                       Nested(0x4a, {0xc8, 0x01, 0x9c, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
                                                     0x01, 0x9c, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x01}),
                                       {0x50, 0x02}}))));
  EXPECT_EQ(end.reserved1, 5);
  EXPECT_EQ(end.multiple, 4);
  // In the packed list 0xc8 0x01 is 72 + 128 = 200. A negative int32 is sign-extended to 64 bits,
  // so each -100 takes ten bytes.
  ASSERT_EQ(end.goldChangeByChair.size(), 3u);
  EXPECT_EQ(end.goldChangeByChair[0], 200);
  EXPECT_EQ(end.goldChangeByChair[1], -100);
  EXPECT_EQ(end.goldChangeByChair[2], -100);
  EXPECT_EQ(end.spring, kAntiSpring);

  // The cards by chair are a map: each entry is its own field 1 record, with the chair in field 1
  // and the cards in field 2.
  MSG_LORD_SHOWCARD show;
  ASSERT_TRUE(Decode(show, Body(50010016, Join({Nested(0x0a, Join({{0x08, 0x01}, Nested(0x12, {0x11, 0xe0})})),
                                                Nested(0x0a, Join({{0x08, 0x02}, Nested(0x12, {0xd3})}))}))));
  ASSERT_EQ(show.cardsByChair.size(), 2u);
  EXPECT_EQ(show.cardsByChair[1], std::string("\x11\xe0"));
  EXPECT_EQ(show.cardsByChair[2], std::string("\xd3"));

  // The table keeps the record until it shows the cards, then empties it.
  MSG_LORD_SHOWCARD kept = std::move(show);
  EXPECT_EQ(kept.cardsByChair.size(), 2u);
  kept = MSG_LORD_SHOWCARD();
  EXPECT_TRUE(kept.cardsByChair.empty());
}

TEST(LordMessages, ReconnectKeepsItsFieldNumbersAcrossTheGap) {
  MSG_LORD_RECONNECT state;
  state.baseScore = 50;
  state.state = kReconnectPlaying;
  state.landlordChair = 1;
  state.autoPlayByChair.push_back(false);
  state.autoPlayByChair.push_back(true);
  state.autoPlayByChair.push_back(false);
  // One byte per chair: 0x11, 0x14 and 0x0f are 17, 20 and 15 cards.
  state.cardCountByChair = std::string("\x11\x14\x0f");
  state.freeLead = true;
  state.lastPlay = std::string("\x31");
  state.multiple = 3;
  state.lastPlayChair = 2;
  state.turnChair = 0;
  state.missionState = kMissionCompleted;

  const Bytes bytes = Encode(state);
  // Field numbers above 15 need two tag bytes: 0x90 0x01 is 16 + 128 = 144, which is field 18, the
  // multiple. In the same way 0x98 0x01 is field 19 and 0xc0 0x01 is field 24. The false entries
  // of the packed auto-play list are written, since their position tells the chair.
  const Bytes expected = Body(50010018, Join({{0x08, 0x32, 0x18, 0x03, 0x20, 0x01},
                                              Nested(0x2a, {0x00, 0x01, 0x00}),
                                              Nested(0x32, {0x11, 0x14, 0x0f}),
                                              {0x50, 0x01},
                                              Nested(0x62, {0x31}),
                                              {0x90, 0x01, 0x03, 0x98, 0x01, 0x02, 0xc0, 0x01, 0x02}}));
  EXPECT_EQ(bytes, expected);
  // Chair 0's turn is the default value and is not written; it reads back as 0.
  MSG_LORD_RECONNECT back;
  ASSERT_TRUE(Decode(back, bytes));
  EXPECT_EQ(back.turnChair, 0);
  EXPECT_TRUE(back.autoPlayByChair[1]);
  EXPECT_EQ(back.cardCountByChair, std::string("\x11\x14\x0f"));
}

// Round trips show that both directions agree with each other, but not which field numbers they
// use; the last two messages are therefore compared with bytes.
TEST(LordMessages, NoticesRoundTrip) {
  MSG_LORD_SENDCARD deal;
  deal.firstCallerChair = kNoChair;
  deal.cards = std::string("\x11\x12\x13");
  const MSG_LORD_SENDCARD dealBack = protocol_test::RoundTrip(deal);
  EXPECT_EQ(dealBack.firstCallerChair, kNoChair);
  EXPECT_EQ(dealBack.cards, std::string("\x11\x12\x13"));

  MSG_LORD_CALL call;
  call.callKind = kGrabLord;
  call.multiple = 2;
  call.chair = 1;
  call.accepted = true;
  call.nextCallKind = kGrabLord;
  call.nextChair = 2;
  const MSG_LORD_CALL callBack = protocol_test::RoundTrip(call);
  EXPECT_EQ(callBack.callKind, kGrabLord);
  EXPECT_TRUE(callBack.accepted);
  EXPECT_EQ(callBack.nextChair, 2);

  MSG_LORD_GAMESTART start;
  start.landlordChair = 2;
  start.bottomCards = std::string("\xe0\xe1\xd0");
  start.bottomType = 3;
  start.missionType = 18;
  start.missionMultiple = 2;
  start.missionCardValue = 13;
  start.multiple = 6;
  const MSG_LORD_GAMESTART startBack = protocol_test::RoundTrip(start);
  EXPECT_EQ(startBack.bottomCards, std::string("\xe0\xe1\xd0"));
  EXPECT_EQ(startBack.missionType, 18);
  EXPECT_EQ(startBack.multiple, 6);

  MSG_LORD_AUTO autoPlay;
  autoPlay.chair = 2;
  autoPlay.on = true;
  EXPECT_EQ(Encode(autoPlay), Body(50010019, {0x08, 0x02, 0x10, 0x01}));
  MSG_LORD_CHECK_TASK task;
  task.result = kMissionFailed;
  // The body 0x08 0x01 fixes kMissionFailed at 1. A value of 0 would be the default and leave the
  // body empty.
  EXPECT_EQ(Encode(task), Body(50010054, {0x08, 0x01}));
}

}  // namespace
}  // namespace DDZ
