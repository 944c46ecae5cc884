/*
 * Checks scene records against literal bytes, with the opcode written out low byte first in front
 * of the fields. Join and leave requests are encoded, replies and the abort notice are decoded,
 * and the table enter records go through RoundTrip, which encodes a record and decodes it into a
 * fresh one.
 */
#include <gtest/gtest.h>

#include "protocol/record_bytes.h"
#include "protocol/scene.h"

namespace protocol_test {
namespace {

TEST(SceneRecords, JoinRequestOmitsModeZero) {
  plovex::MSG_SCENE_PEIZHUO_JOIN_REQUEST join;
  EXPECT_EQ(Encode(join), (Bytes{0xe1, 0x80, 0x99, 0x00}));
  join.mode = 2;
  EXPECT_EQ(Encode(join), (Bytes{0xe1, 0x80, 0x99, 0x00, 0x08, 0x02}));
  EXPECT_EQ(Encode(plovex::MSG_SCENE_TABLE_LEAVE_REQUEST()), (Bytes{0xf6, 0x80, 0x99, 0x00}));
}

// The code 0x83031807 arrives as 07 18 03 83; its top bit is set, so AsSigned gives a negative
// number.
TEST(SceneRecords, ResultCodesReadAsSigned) {
  plovex::MSG_SCENE_PEIZHUO_JOIN_REPLY refused;
  ASSERT_TRUE(Decode(refused, {0xe2, 0x80, 0x99, 0x00, 0x0d, 0x07, 0x18, 0x03, 0x83, 0x10, 0x05}));
  EXPECT_EQ(refused.result, plovex::kSceneAlreadySeated);
  EXPECT_LT(refused.result.AsSigned(), 0);
  EXPECT_EQ(refused.reserved2, 5);

  // Without field 1 the reply succeeds.
  plovex::MSG_SCENE_PEIZHUO_JOIN_REPLY accepted;
  ASSERT_TRUE(Decode(accepted, {0xe2, 0x80, 0x99, 0x00}));
  EXPECT_EQ(accepted.result.AsSigned(), 0);

  plovex::MSG_SCENE_PEIZHUO_ABORT_NOTIFY abort;
  ASSERT_TRUE(Decode(abort, {0xe5, 0x80, 0x99, 0x00, 0x0d, 0x03, 0x10, 0x03, 0x83}));
  EXPECT_EQ(abort.result.AsSigned(), static_cast<int>(0x83031003u));

  plovex::MSG_SCENE_TABLE_LEAVE_REPLY left;
  // A zero that is sent explicitly is accepted just like a missing field.
  EXPECT_TRUE(Decode(left, {0xf7, 0x80, 0x99, 0x00, 0x0d, 0x00, 0x00, 0x00, 0x00}));
  // A result sent as a varint is the wrong wire type for the fixed32 field.
  EXPECT_FALSE(Decode(left, {0xf7, 0x80, 0x99, 0x00, 0x08, 0x01}));
}

// A negative int is sign-extended to 64 bits before it becomes a varint, so -2 takes ten bytes:
// 0xfe, eight times 0xff, then 0x01.
TEST(SceneRecords, FilledTableEnterRecordsRoundTrip) {
  plovex::MSG_SCENE_TABLE_ENTER_REQUEST request;
  request.reserved1 = 1;
  request.reserved2 = -2;
  request.reserved3 = 3;
  request.reserved4 = "座";
  const Bytes body = Join({{0xf4, 0x80, 0x99, 0x00, 0x08, 0x01, 0x10, 0xfe, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
                            0xff, 0x01, 0x18, 0x03},
                           Nested(0x22, Text("座"))});
  EXPECT_EQ(Encode(request), body);
  const plovex::MSG_SCENE_TABLE_ENTER_REQUEST back = RoundTrip(request);
  EXPECT_EQ(back.reserved2, -2);
  EXPECT_EQ(back.reserved4, "座");

  plovex::MSG_SCENE_TABLE_ENTER_REPLY reply;
  // This is the top bit alone, and it must come back unchanged.
  reply.result = 0x80000000u;
  reply.reserved2 = 2;
  reply.reserved3 = 3;
  const plovex::MSG_SCENE_TABLE_ENTER_REPLY replyBack = RoundTrip(reply);
  EXPECT_EQ(replyBack.result, 0x80000000u);
  EXPECT_EQ(replyBack.reserved3, 3);
}

}  // namespace
}  // namespace protocol_test
