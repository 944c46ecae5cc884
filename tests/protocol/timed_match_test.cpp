/*
 * Checks the timed-match records, from a rank request with no fields to a rules notice nested
 * several levels deep. The rules body is built from the inside out, with Nested adding the tag and
 * length at each level, then decoded, read by name and encoded again. The rank reply and the
 * round-end notice start as filled records instead.
 */
#include <gtest/gtest.h>

#include "protocol/record_bytes.h"
#include "protocol/timed_match.h"

namespace protocol_test {
namespace {

TEST(TimedMatchRecords, RankRequestIsItsOpcodeAlone) {
  EXPECT_EQ(Encode(plovex::MSG_MATCH_RANK_REQUEST()), (Bytes{0x0a, 0xcf, 0x99, 0x00}));
}

TEST(TimedMatchRecords, RulesNoticeFromKnownBytes) {
  // Times are minutes since midnight: 0xd8 0x04 is 88 + 4 * 128 = 600, which is 10:00. Each period
  // is a separate field 1 entry.
  const Bytes periods = Join({Nested(0x0a, {0x08, 0xd8, 0x04, 0x10, 0xd0, 0x05}),    // 10:00 to 12:00
                              Nested(0x0a, {0x08, 0xf4, 0x08, 0x10, 0xec, 0x09})});  // 19:00 to 21:00
  const Bytes coin =
      Join({Nested(0x0a, Text("栩栩券")), Nested(0x12, Text("张")), {0x18, 0xfa, 0x01, 0x20, 0x04, 0x28, 0x05}});
  // The coins have a list record of their own: the coin is field 1 of the list, and the list is
  // field 3 of the award.
  const Bytes award = Join({{0x08, 0x01, 0x10, 0x03}, Nested(0x1a, Nested(0x0a, coin))});
  const Bytes profile = Join({
      {0x10, 0x01},                    // closed
      {0x28, 0x78},                    // 120 ranked players
      {0x30, 0x1e},                    // 30-minute matches
      {0x3d, 0x01, 0x00, 0x00, 0x80},  // field 7, fixed32
      Nested(0x4a, periods),
      Nested(0x52, Nested(0x0a, award)),
  });
  // Nested writes a one-byte length, so the profile and each part inside it have to stay below 128
  // bytes.
  const Bytes body =
      Join({{0x01, 0xcf, 0x99, 0x00}, Nested(0x0a, profile), Nested(0x12, {0x08, 0xdc, 0x0b, 0x10, 0x03, 0x18, 0x07})});

  plovex::MSG_MATCH_NOTIFY_RULES rules;
  ASSERT_TRUE(Decode(rules, body));
  EXPECT_TRUE(rules.profile->closed);
  EXPECT_EQ(rules.profile->rankedPlayers, 120);
  EXPECT_EQ(rules.profile->matchMinutes, 30);
  EXPECT_EQ(rules.profile->reserved7, 0x80000001u);
  ASSERT_EQ(rules.profile->periods->periods.size(), 2u);
  EXPECT_EQ(rules.profile->periods->periods[0].startMinute, 600);
  EXPECT_EQ(rules.profile->periods->periods[1].endMinute, 1260);
  ASSERT_EQ(rules.profile->awards->awards.size(), 1u);
  const plovex::QVM_MATCH_AWARD& prize = rules.profile->awards->awards[0];
  EXPECT_EQ(prize.firstRank, 1);
  EXPECT_EQ(prize.lastRank, 3);
  ASSERT_EQ(prize.coins->coins.size(), 1u);
  EXPECT_EQ(prize.coins->coins[0].name, "栩栩券");
  EXPECT_EQ(prize.coins->coins[0].unit, "张");
  EXPECT_EQ(prize.coins->coins[0].amount, 250);
  EXPECT_EQ(prize.coins->coins[0].reserved5, 5);
  EXPECT_EQ(rules.state->score, 1500);
  EXPECT_EQ(rules.state->rank, 3);
  EXPECT_EQ(rules.state->reserved3, 7);
  EXPECT_EQ(rules.state->secondsLeft, 0);

  // The coin's field 4 is not read by name above; this comparison covers it.
  EXPECT_EQ(Encode(rules), body);
}

TEST(TimedMatchRecords, FilledRankReplyRoundTripsAndCopies) {
  plovex::MSG_MATCH_RANK_REPLY reply;
  for (int rank = 1; rank <= 5; ++rank) {
    plovex::MSG_MATCH_RANK_REPLY_ITEM& row = reply.rows.emplace_back();
    row.reserved1 = 0xfffffff0u + static_cast<unsigned int>(rank);
    row.name = "玩家";
    row.rank = rank;
    row.score = 1000 - rank;
  }
  const plovex::MSG_MATCH_RANK_REPLY back = RoundTrip(reply);
  ASSERT_EQ(back.rows.size(), 5u);
  // The last row holds 0xfffffff0 + 5 and 1000 - 5, so the rows kept their order.
  EXPECT_EQ(back.rows[4].reserved1, 0xfffffff5u);
  EXPECT_EQ(back.rows[4].name, "玩家");
  EXPECT_EQ(back.rows[4].rank, 5);
  EXPECT_EQ(back.rows[4].score, 995);
  EXPECT_EQ(Encode(back), Encode(reply));

  // The panels keep copies of rank rows and prize lists.
  const plovex::MSG_MATCH_RANK_REPLY_ITEM row = back.rows[0];
  EXPECT_EQ(Encode(row), Encode(reply.rows[0]));
}

// Rank 40 is 0x10 0x28 inside a two-byte state. The untouched prizes leave no bytes, yet reading
// them after decoding gives an empty list.
TEST(TimedMatchRecords, RoundEndWithoutPrizesHasNoSecondField) {
  plovex::MSG_MATCH_NOTIFY_ROUND_END end;
  end.state->rank = 40;
  const Bytes body = Encode(end);
  EXPECT_EQ(body, (Bytes{0x04, 0xcf, 0x99, 0x00, 0x0a, 0x02, 0x10, 0x28}));
  plovex::MSG_MATCH_NOTIFY_ROUND_END back;
  ASSERT_TRUE(Decode(back, body));
  EXPECT_TRUE(back.prizes->coins.empty());
}

}  // namespace
}  // namespace protocol_test
