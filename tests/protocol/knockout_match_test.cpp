#include <gtest/gtest.h>

#include "protocol/knockout_match.h"
#include "protocol/record_bytes.h"

namespace protocol_test {
namespace {

TEST(KnockoutMatchRecords, RoundListRequestForOneGame) {
  plovex::MSG_KMATCH_ROUND_LIST_REQUEST request;
  request.gameId = 5001;
  EXPECT_EQ(Encode(request), (Bytes{0x75, 0xf6, 0x99, 0x00, 0x08, 0x89, 0x27}));
}

TEST(KnockoutMatchRecords, RoundListItemsAreWrittenByFieldNumber) {
  plovex::MSG_KMATCH_ROUND_LIST_REPLY reply;
  reply.gameId = 5001;
  plovex::QVM_KMATCH_ROUND_LIST_Item& item = reply.rounds->items.emplace_back();
  item.matchId = 1001;
  item.hot = true;
  item.name = "快速赛";
  item.startRule = plovex::kKMatchStartWhenFull;
  item.playersNeeded = 50;
  item.startTime = 1700000000u;
  item.subtitle = "x";
  item.signedUp = 12;
  // The start rule, field 8, comes last.
  const Bytes itemBytes = Join({{0x08, 0xe9, 0x07, 0x10, 0x01},
                                Nested(0x1a, Text("快速赛")),
                                {0x20, 0x32, 0x2d, 0x00, 0xf1, 0x53, 0x65},
                                Nested(0x32, Text("x")),
                                {0x38, 0x0c, 0x40, 0x01}});
  const Bytes expected = Join({{0x76, 0xf6, 0x99, 0x00, 0x08, 0x89, 0x27}, Nested(0x12, Nested(0x0a, itemBytes))});
  EXPECT_EQ(Encode(reply), expected);
}

TEST(KnockoutMatchRecords, RoundInfoReplyFromKnownBytes) {
  const Bytes gold = Join({Nested(0x0a, Text("金币")), Nested(0x12, Text("个")), {0x18, 0x88, 0x27}});
  const Bytes vouchers = Join({Nested(0x0a, Text("栩栩券")), {0x18, 0xfa, 0x01}});
  const Bytes firstPrize = Join({{0x08, 0x01, 0x10, 0x01}, Nested(0x1a, Nested(0x0a, vouchers))});
  const Bytes otherPrizes = Join(
      {{0x08, 0x02, 0x10, 0x0a}, Nested(0x1a, Nested(0x0a, Join({Nested(0x0a, Text("金币")), {0x18, 0xe8, 0x07}})))});
  const Bytes info = Join({
      {0x08, 0xe9, 0x07, 0x10, 0x01},
      Nested(0x1a, Text("周末大奖赛")),
      Nested(0x22, Text("规则")),
      {0x28, 0x89, 0x27, 0x30, 0x02, 0x38, 0x64},
      {0x45, 0x00, 0xf1, 0x53, 0x65},
      Nested(0x4a, Nested(0x0a, gold)),
      Nested(0x52, Join({Nested(0x0a, firstPrize), Nested(0x0a, otherPrizes)})),
      {0x58, 0x2a},
  });
  const Bytes body = Join({{0x78, 0xf6, 0x99, 0x00}, Nested(0x0a, info)});

  plovex::MSG_KMATCH_ROUND_INFO_REPLY reply;
  ASSERT_TRUE(Decode(reply, body));
  const plovex::QVM_KMATCH_ROUND_INFO& got = *reply.info;
  EXPECT_EQ(got.matchId, 1001);
  EXPECT_TRUE(got.reserved2);
  EXPECT_EQ(got.name, "周末大奖赛");
  EXPECT_EQ(got.rules, "规则");
  EXPECT_EQ(got.gameId, 5001);
  EXPECT_EQ(got.startRule, plovex::kKMatchStartAtTime);
  EXPECT_EQ(got.playersNeeded, 100);
  EXPECT_EQ(got.startTime, 1700000000u);
  ASSERT_EQ(got.fee->coins.size(), 1u);
  EXPECT_EQ(got.fee->coins[0].name, "金币");
  EXPECT_EQ(got.fee->coins[0].unit, "个");
  EXPECT_EQ(got.fee->coins[0].amount, 5000);
  ASSERT_EQ(got.awards->awards.size(), 2u);
  EXPECT_EQ(got.awards->awards[0].lastRank, 1);
  EXPECT_EQ(got.awards->awards[0].coins->coins[0].name, "栩栩券");
  EXPECT_EQ(got.awards->awards[0].coins->coins[0].amount, 250);
  EXPECT_EQ(got.awards->awards[1].firstRank, 2);
  EXPECT_EQ(got.awards->awards[1].lastRank, 10);
  EXPECT_EQ(got.awards->awards[1].coins->coins[0].amount, 1000);
  EXPECT_EQ(got.signedUp, 42);

  EXPECT_EQ(Encode(reply), body);
}

TEST(KnockoutMatchRecords, TableNoticesCarryZigZagScoresAndPackedLists) {
  plovex::MSG_KMATCH_NOTIFY_STAGE_BEGIN stage;
  ASSERT_TRUE(Decode(stage, {0xbd, 0xf6, 0x99, 0x00, 0x08, 0x02, 0x10, 0x02, 0x1a, 0x03, 0x40, 0x20, 0x10,
                             0x20, 0x02, 0x28, 0x03, 0x40, 0x40, 0x48, 0x05, 0x50, 0x09, 0x58, 0x3c}));
  EXPECT_EQ(stage.phase, 2);
  EXPECT_EQ(stage.system, plovex::kKMatchSystemSwiss);
  ASSERT_EQ(stage.stages.size(), 3u);
  EXPECT_EQ(stage.stages[2], 16);
  EXPECT_EQ(stage.stage, 2);
  EXPECT_EQ(stage.gamesPerStage, 3);
  EXPECT_EQ(stage.rankedPlayers, 64);
  EXPECT_EQ(stage.rank, 5);
  EXPECT_EQ(stage.score, -5);
  EXPECT_EQ(stage.secondsLeft, 60);

  plovex::MSG_KMATCH_NOTIFY_SCORE score;
  ASSERT_TRUE(Decode(score, {0xbc, 0xf6, 0x99, 0x00, 0x08, 0x13, 0x10, 0x03, 0x18, 0x02, 0x25, 0x21, 0x4e, 0x00, 0x00,
                             0x28, 0x07, 0x30, 0x1e}));
  EXPECT_EQ(score.score, -10);
  EXPECT_EQ(score.rank, 3);
  EXPECT_EQ(score.game, 2);
  EXPECT_EQ(score.userId, 20001u);
  EXPECT_EQ(score.secondScore, 7);
  EXPECT_EQ(score.secondsLeft, 30);

  plovex::MSG_KMATCH_NOTIFY_SCORE_CHANGE change;
  ASSERT_TRUE(Decode(change, {0xbf, 0xf6, 0x99, 0x00, 0x0d, 0x21, 0x4e, 0x00, 0x00, 0x10, 0x13, 0x18, 0xc8, 0x01}));
  EXPECT_EQ(change.userId, 20001u);
  EXPECT_EQ(change.change, -10);
  EXPECT_EQ(change.score, 100);
}

TEST(KnockoutMatchRecords, SignUpReplyAndWaitingNotices) {
  plovex::MSG_KMATCH_SIGNUP_REPLY reply;
  ASSERT_TRUE(Decode(reply, {0x7c, 0xf6, 0x99, 0x00, 0x0d, 0x03, 0x1b, 0x03, 0x83, 0x10, 0xe9, 0x07, 0x1d, 0x00, 0xf1,
                             0x53, 0x65, 0x20, 0x2a}));
  EXPECT_EQ(reply.result, plovex::kKMatchAlreadySignedUp);
  EXPECT_LT(reply.result.AsSigned(), 0);
  EXPECT_EQ(reply.matchId, 1001);
  EXPECT_EQ(reply.startTime, 1700000000u);
  EXPECT_EQ(reply.signedUp, 42);

  plovex::MSG_KMATCH_NOTIFY_SIGNED is;
  is.matchIds = {1001, 7};
  EXPECT_EQ(Encode(is), (Bytes{0x7f, 0xf6, 0x99, 0x00, 0x0a, 0x03, 0xe9, 0x07, 0x07}));

  plovex::MSG_KMATCH_NOTIFY_PROMPT prompt;
  ASSERT_TRUE(Decode(prompt, Join({{0x80, 0xf6, 0x99, 0x00, 0x08, 0xe9, 0x07},
                                   Nested(0x12, Text("比赛开始了")),
                                   {0x1d, 0x00, 0xf1, 0x53, 0x65, 0x20, 0x01, 0x28, 0x89, 0x27}})));
  EXPECT_EQ(prompt.matchId, 1001);
  EXPECT_EQ(prompt.text, "比赛开始了");
  EXPECT_EQ(prompt.gameId, 5001);
}

TEST(KnockoutMatchRecords, FilledProfileListRoundTrips) {
  plovex::MSG_KMATCH_PROFILE_LIST_NOTIFY notice;
  plovex::QVM_KMATCH_PROFILE profile;
  profile.reserved1 = 3;
  profile.reserved3 = true;
  profile.reserved5 = "名称";
  profile.reserved10 = -2;
  profile.launch->reserved6 = 0xffffffffu;
  profile.launch->period->startMinute = 600;
  profile.launch->period->endMinute = 720;
  profile.reserved12->reserved9 = 9;
  profile.reserved12->reserved13 = {64, 32, 16};
  profile.reserved13->reserved17 = 17;
  profile.reserved14->coins.emplace_back().amount = 5;
  profile.awards->awards.emplace_back().lastRank = 3;
  profile.reserved18 = 18;
  notice.org->profiles.push_back(profile);
  notice.org->profiles.emplace_back();
  notice.reserved2[2] = "b";
  notice.reserved2[-1] = "a";

  const plovex::MSG_KMATCH_PROFILE_LIST_NOTIFY back = RoundTrip(notice);
  ASSERT_EQ(back.org->profiles.size(), 2u);
  const plovex::QVM_KMATCH_PROFILE& got = back.org->profiles[0];
  EXPECT_EQ(got.launch->reserved6, 0xffffffffu);
  EXPECT_EQ(got.launch->period->endMinute, 720);
  EXPECT_EQ(got.reserved12->reserved13.size(), 3u);
  EXPECT_EQ(got.reserved13->reserved17, 17);
  EXPECT_EQ(got.reserved18, 18);
  EXPECT_TRUE(back.org->profiles[1].IsEmpty());
  EXPECT_EQ(back.reserved2.size(), 2u);
  EXPECT_EQ(Encode(back), Encode(notice));

  // The rules are copied whole.
  const plovex::QVM_KMATCH_RULE copy = got.reserved12.get();
  EXPECT_EQ(Encode(copy), Encode(profile.reserved12.get()));
}

}  // namespace
}  // namespace protocol_test
