// The run-fast records against byte strings written by hand: what the requests send, negative gold changes as
// ten-byte varints, map entries in any order, and the reconnect's field numbers across its gaps.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "games/run_fast/messages.h"
#include "protocol/record_bytes.h"

namespace PaoDeKuai {
namespace {

using protocol_test::Body;
using protocol_test::Bytes;
using protocol_test::Decode;
using protocol_test::Encode;
using protocol_test::Join;
using protocol_test::Nested;

// -200 and -400 as the ten bytes a negative varint takes.
const Bytes kMinus200 = {0xb8, 0xfe, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x01};
const Bytes kMinus400 = {0xf0, 0xfc, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x01};

TEST(RunFastMessages, RequestsAreTheirOpcodeAndOnlyTheFieldsThatAreSet) {
  MSG_HUNANRUN_START_REQUEST start;
  start.start = true;
  MSG_HUNANRUN_PUSHCARD_REQUEST play;
  play.cards = std::string("\x13\x23\x33");
  // A pass and the auto-play cancel carry nothing but their opcode.
  const std::pair<Bytes, Bytes> requests[] = {
      {Encode(MSG_HUNANRUN_PUSHCARD_REQUEST()), Body(50010052, {})},
      {Encode(MSG_HUNANRUN_AUTO_REQUEST()), Body(50010053, {})},
      {Encode(start), Body(50010051, {0x08, 0x01})},
      {Encode(play), Body(50010052, {0x0a, 0x03, 0x13, 0x23, 0x33})},
  };
  for (const auto& [written, expected] : requests) {
    EXPECT_EQ(written, expected);
  }
}

TEST(RunFastMessages, ResultAndBombPaymentsCarryNegativeChangesInTenBytes) {
  MSG_HUNANRUN_GAMEEND end;
  ASSERT_TRUE(Decode(end, Body(50010017, Join({{0x10, 0xff, 0x01},
                                               Nested(0x32, Join({{0xd8, 0x04}, kMinus200, kMinus400})),
                                               Nested(0x3a, {0x04, 0x04, 0x01})}))));
  EXPECT_EQ(end.payAllChair, kNoChair);
  ASSERT_EQ(end.goldChangeByChair.size(), 3u);
  EXPECT_EQ(end.goldChangeByChair[0], 600);
  EXPECT_EQ(end.goldChangeByChair[1], -200);
  EXPECT_EQ(end.goldChangeByChair[2], -400);
  EXPECT_EQ(end.statusByChair, std::string("\x04\x04\x01", 3));

  // The same list written unpacked, an element a field, reads the same.
  MSG_HUNANRUN_BOOM boom;
  ASSERT_TRUE(Decode(boom, Body(50010020, Join({{0x30}, kMinus200, {0x30, 0xd8, 0x04}, {0x30}, kMinus400}))));
  ASSERT_EQ(boom.goldChangeByView.size(), 3u);
  EXPECT_EQ(boom.goldChangeByView[0], -200);
  EXPECT_EQ(boom.goldChangeByView[1], 600);
  EXPECT_EQ(boom.goldChangeByView[2], -400);
  // A list too short to hold its last varint is refused.
  EXPECT_FALSE(Decode(boom, Body(50010020, Join({{0x30}, Bytes(kMinus200.begin(), kMinus200.end() - 1)}))));
}

TEST(RunFastMessages, ShownHandsReadTheirChairsInAnyOrder) {
  // Chair 2 before chair 0, and in the second entry the cards before the chair.
  MSG_HUNANRUN_SHOWCARD shown;
  ASSERT_TRUE(Decode(shown, Body(50010016, Join({Nested(0x0a, Join({{0x08, 0x02}, Nested(0x12, {0x11, 0xd3})})),
                                                 Nested(0x0a, Join({Nested(0x12, {0x13}), {0x08, 0x00}}))}))));
  ASSERT_EQ(shown.cardsByChair.size(), 2u);
  EXPECT_EQ(shown.cardsByChair[0], std::string("\x13"));
  EXPECT_EQ(shown.cardsByChair[2], std::string("\x11\xd3"));
}

TEST(RunFastMessages, PlayAndReconnectFromKnownBytes) {
  MSG_HUNANRUN_PUSHCARD play;
  ASSERT_TRUE(Decode(play, Body(50010014, Join({{0x10, 0x01, 0x18, 0x02, 0x20, 0x02}, Nested(0x32, {0x13, 0x14})}))));
  EXPECT_FALSE(play.clearFirst);
  EXPECT_TRUE(play.freeLead);
  EXPECT_EQ(play.chair, 2);
  EXPECT_EQ(play.nextChair, 2);
  EXPECT_EQ(play.cards, std::string("\x13\x14"));

  MSG_HUNANRUN_RECONNECT back;
  back.baseScore = 40;
  back.state = kReconnectPlaying;
  back.autoPlayByChair.push_back(trivem::VariantIntT<bool>(false));
  back.autoPlayByChair.push_back(trivem::VariantIntT<bool>(true));
  back.cardCountByChair = std::string("\x05\x10\x01", 3);
  back.cards = std::string("\x13\x24", 2);
  back.lastPlay = std::string("\x91", 1);
  back.lastPlayChair = 1;
  back.turnChair = 2;
  const Bytes bytes = Encode(back);
  EXPECT_EQ(bytes, Body(50010018, Join({{0x08, 0x28, 0x18, 0x03},
                                        Nested(0x2a, {0x00, 0x01}),
                                        Nested(0x32, {0x05, 0x10, 0x01}),
                                        Nested(0x3a, {0x13, 0x24}),
                                        Nested(0x4a, {0x91}),
                                        {0x60, 0x01, 0x68, 0x02}})));
  MSG_HUNANRUN_RECONNECT read;
  ASSERT_TRUE(Decode(read, bytes));
  EXPECT_EQ(read.turnChair, 2);
  EXPECT_TRUE(read.autoPlayByChair[1]);
  EXPECT_FALSE(read.freeLead) << "a default is not written and reads back as the default";
}

}  // namespace
}  // namespace PaoDeKuai
