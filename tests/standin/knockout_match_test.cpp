#include <gtest/gtest.h>

#include "protocol/knockout_match.h"
#include "standin/knockout_match_service.h"
#include "standin_fixture.h"

namespace standin_test {
namespace {

// The full-start and the whole-hour match of Dou Di Zhu.
constexpr int kFullMatch = 9050011;
constexpr int kTimedMatch = 9050012;

class StandinKnockoutTest : public StandinTest {
 protected:
  static plovex::MSG_KMATCH_SIGNUP_REQUEST SignUp(int match) {
    plovex::MSG_KMATCH_SIGNUP_REQUEST request;
    request.matchId = match;
    return request;
  }
};

TEST_F(StandinKnockoutTest, TheWholeHourMatchHasAGoldFee) {
  auto client = LogIn("fee");
  plovex::MSG_KMATCH_ROUND_INFO_REQUEST ask;
  ask.matchId = kTimedMatch;
  ASSERT_TRUE(client->Send({kTimedMatch, 0, 0}, ask));
  const auto reply = client->Expect<plovex::MSG_KMATCH_ROUND_INFO_REPLY>();
  ASSERT_TRUE(reply);
  ASSERT_EQ(reply->info->fee->coins.size(), 1u);
  EXPECT_EQ(reply->info->fee->coins[0].name.str(), "金币");
  EXPECT_GT(reply->info->fee->coins[0].amount, 0);
}

TEST_F(StandinKnockoutTest, RepliesCanBeWithheldOrRefused) {
  auto client = LogIn("modes");
  server_->knockout().SetSignReplies(standin::SignReplies::kSilent);
  ASSERT_TRUE(client->Send({kTimedMatch, 0, 0}, SignUp(kTimedMatch)));
  EXPECT_FALSE(client->Received(plovex::MSG_KMATCH_SIGNUP_REPLY::kOpcode));

  server_->knockout().SetSignReplies(standin::SignReplies::kRefuse, plovex::kKMatchNotFound);
  ASSERT_TRUE(client->Send({kTimedMatch, 0, 0}, SignUp(kTimedMatch)));
  const auto refused = client->Expect<plovex::MSG_KMATCH_SIGNUP_REPLY>();
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->result, plovex::kKMatchNotFound);
  EXPECT_TRUE(server_->users().begin()->second.signedMatches.empty());

  server_->knockout().SetSignReplies(standin::SignReplies::kAnswer);
  ASSERT_TRUE(client->Send({kTimedMatch, 0, 0}, SignUp(kTimedMatch)));
  const auto answered = client->Expect<plovex::MSG_KMATCH_SIGNUP_REPLY>();
  ASSERT_TRUE(answered);
  EXPECT_EQ(answered->result, 0u);
}

TEST_F(StandinKnockoutTest, TheSignUpThatFillsAMatchStartsIt) {
  auto client = LogIn("full");
  const standin::KnockoutMatch* match = server_->knockout().Find(kFullMatch);
  ASSERT_NE(match, nullptr);
  // Others fill every place but the last.
  const_cast<standin::KnockoutMatch*>(match)->signedUp = match->playersNeeded - 1;
  ASSERT_TRUE(client->Send({kFullMatch, 0, 0}, SignUp(kFullMatch)));
  ASSERT_TRUE(client->Expect<plovex::MSG_KMATCH_SIGNUP_REPLY>());
  const auto prompt = client->Expect<plovex::MSG_KMATCH_NOTIFY_PROMPT>();
  ASSERT_TRUE(prompt);
  EXPECT_EQ(prompt->matchId, kFullMatch);
  EXPECT_EQ(prompt->gameId, match->gameId);
  EXPECT_EQ(match->signedUp, 0);
  EXPECT_TRUE(server_->users().begin()->second.signedMatches.empty());
}

}  // namespace
}  // namespace standin_test
