/*
 * Checks role records in both directions: requests are encoded and compared with the bytes
 * expected on the wire, while replies are decoded from hand-written bodies and read field by
 * field. The task finish reply goes through both steps with its nested task filled in. Body puts
 * the opcode in front of the fields, so each comparison made with it covers the opcode too.
 */
#include "protocol/role.h"

#include <gtest/gtest.h>

#include "record_bytes.h"

namespace {

using protocol_test::Body;
using protocol_test::Bytes;
using protocol_test::Decode;
using protocol_test::Encode;

// The first expectation spells out its opcode, 10130104 = 0x009a92b8 with the low byte first, and
// so checks the byte order without relying on Body.
TEST(RoleRecords, RequestsAsTheClientSendsThem) {
  plovex::MSG_ROLE_TASK_PROGRESS_REQUEST share;
  share.taskId = 10;
  share.progress = 1;
  EXPECT_EQ(Encode(share), (Bytes{0xb8, 0x92, 0x9a, 0x00, 0x08, 0x0a, 0x10, 0x01}));

  plovex::MSG_ROLE_CARD_REQUEST card;
  card.userId = 12345;
  // The user id is a fixed32, not a varint: tag 0x0d, then four bytes for 12345 = 0x3039.
  EXPECT_EQ(Encode(card), Body(10130008, {0x0d, 0x39, 0x30, 0x00, 0x00}));

  plovex::MSG_ROLE_CHANGE_PROPERTY_REQUEST property;
  property.name = "Li";
  property.headAddress = "h";
  property.sex = plovex::kUserSexMale;
  EXPECT_EQ(Encode(property), Body(10130006, {0x0a, 0x02, 'L', 'i', 0x12, 0x01, 'h', 0x18, 0x02}));

  // A request without fields is the four opcode bytes and nothing more.
  EXPECT_EQ(Encode(plovex::MSG_ROLE_RELIEF_RECEIVE_REQUEST()), Body(10130055, {}));
  EXPECT_EQ(Encode(plovex::MSG_ROLE_TASK_DETAIL_REQUEST()), Body(10130100, {}));
  EXPECT_EQ(Encode(plovex::MSG_ROLE_TASK_SC_DETAIL_REQUEST()), Body(10130110, {}));
}

// The map travels as repeated entries with the key in field 1 and the value in field 2. The list
// length 0x33 covers three entries, 31 + 10 + 10 = 51 bytes, but two of them share the key 7, so
// two tasks remain.
TEST(RoleRecords, TaskDetailReplyFromKnownBytes) {
  const Bytes body = Body(10130101, {
                                        0x0a, 0x33,                                            // the task list
                                        0x0a, 0x1d, 0x08, 0x0a, 0x12, 0x19,                    // task 10
                                        0x08, 0x0a, 0x10, 0x05, 0x1a, 0x02, 'T',  't',         // id, sort value, title
                                        0x22, 0x01, 'd',  0x28, 0x64, 0x30, 0xc8, 0x01,        // description, reward
                                        0x3a, 0x01, 'r',  0x48, 0x01, 0x50, 0x01, 0x58, 0x03,  // ready, progress 1/3
                                        0x0a, 0x08, 0x08, 0x07, 0x12, 0x04, 0x08, 0x07, 0x40, 0x01,  // task 7, done
                                        0x0a, 0x08, 0x08, 0x07, 0x12, 0x04, 0x08, 0x07, 0x10, 0x02,  // task 7 again
                                    });
  plovex::MSG_ROLE_TASK_DETAIL_REPLY reply;
  ASSERT_TRUE(Decode(reply, body));
  const auto& tasks = reply.tasks->tasks;
  ASSERT_EQ(tasks.size(), 2u);

  const plovex::QVM_TASK& share = tasks.find(10)->second;
  EXPECT_EQ(share.id, 10);
  EXPECT_EQ(share.sortValue, 5);
  EXPECT_EQ(share.title, "Tt");
  EXPECT_EQ(share.description, "d");
  EXPECT_EQ(share.rewardType, plovex::kGoodsVoucher);
  EXPECT_EQ(share.rewardAmount, 200);
  EXPECT_EQ(share.reserved7, "r");
  EXPECT_FALSE(share.done);
  EXPECT_TRUE(share.ready);
  EXPECT_EQ(share.progress, 1);
  EXPECT_EQ(share.progressNeeded, 3);

  // The second entry of a key replaces the first whole.
  const plovex::QVM_TASK& seven = tasks.find(7)->second;
  // The earlier entry for 7 set field 8, done, and the later one carries only the id and a sort
  // value; merging the two would have left done true.
  EXPECT_EQ(seven.sortValue, 2);
  EXPECT_FALSE(seven.done);
}

// The card's length 0x10 is 16 bytes: five for the user id, three for the score and eight for the
// four counters. The score 0xe8 0x07 is 104 + 7 * 128 = 1000.
TEST(RoleRecords, CardReplyFromKnownBytes) {
  plovex::MSG_ROLE_CARD_REPLY reply;
  ASSERT_TRUE(Decode(reply, Body(10130009, {0x0d, 0xff, 0xff, 0xff, 0xff,  // result -1
                                            0x12, 0x10, 0x0d, 0x39, 0x30, 0x00, 0x00, 0x40, 0xe8,
                                            0x07, 0x48, 0x0a, 0x50, 0x06, 0x58, 0x03, 0x60, 0x01})));
  EXPECT_EQ(reply.result.AsSigned(), -1);
  EXPECT_EQ(reply.card->userId, 12345u);
  EXPECT_EQ(reply.card->score, 1000);
  EXPECT_EQ(reply.card->innings, 10);
  EXPECT_EQ(reply.card->wins, 6);
  EXPECT_EQ(reply.card->losses, 3);
  EXPECT_EQ(reply.card->draws, 1);
}

// The reply's taskId 7 and the nested task's id 8 differ, so a mix-up between the two levels would
// show.
TEST(RoleRecords, TaskFinishReplyRoundTrip) {
  plovex::MSG_ROLE_TASK_FINISH_REPLY reply;
  reply.result = 0x83031b04u;
  reply.taskId = 7;
  plovex::QVM_TASK& task = reply.task.get();
  task.id = 8;
  task.sortValue = -3;
  task.title = "每日任务";
  task.description = "玩三局";
  task.rewardType = plovex::kGoodsGold;
  task.rewardAmount = 1000;
  task.reserved7 = "x";
  task.done = true;
  task.ready = true;
  task.progress = 2;
  task.progressNeeded = 3;

  const Bytes body = Encode(reply);
  plovex::MSG_ROLE_TASK_FINISH_REPLY back;
  ASSERT_TRUE(Decode(back, body));
  EXPECT_EQ(back.result, 0x83031b04u);
  EXPECT_EQ(back.taskId, 7);
  EXPECT_EQ(back.task->id, 8);
  EXPECT_EQ(back.task->sortValue, -3);
  EXPECT_EQ(back.task->title, "每日任务");
  EXPECT_EQ(back.task->description, "玩三局");
  EXPECT_EQ(back.task->rewardType, plovex::kGoodsGold);
  EXPECT_EQ(back.task->rewardAmount, 1000);
  EXPECT_EQ(back.task->reserved7, "x");
  EXPECT_TRUE(back.task->done);
  EXPECT_TRUE(back.task->ready);
  EXPECT_EQ(back.task->progress, 2);
  EXPECT_EQ(back.task->progressNeeded, 3);
  EXPECT_EQ(Encode(back), body);
}

}  // namespace
