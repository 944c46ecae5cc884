/*
 * Checks how server messages become the plain structs that the match panels read. Each test fills
 * a message with distinct values, converts or applies it, and compares field by field, so that a
 * swapped or forgotten field shows up. Rules, profiles and standings are converted into new
 * structs, while score and stage-begin notices change a KMATCH_STATE in place, so there the fields
 * that must stay untouched are checked as well.
 */
#include <gtest/gtest.h>

#include "match/match_data.h"
#include "match_fixture.h"

namespace match {
namespace {

using testing::Coin;

TEST(MatchData, RulesNoticeGivesAWholeNewPrizeTable) {
  plovex::MSG_KMATCH_NOTIFY_RULES notice;
  notice.name = "周末赛";
  notice.reserved2 = 7;
  auto& first = notice.awards->awards.emplace_back();
  first.firstRank = 1;
  first.lastRank = 1;
  first.coins->coins.push_back(Coin("栩栩券", "张", 150));
  // A coin with no name, unit or amount must still come through as an entry of its own and not be
  // dropped.
  first.coins->coins.push_back(Coin("", "", 0));
  first.coins->coins.back().reserved4 = 4;
  first.coins->coins.back().reserved5 = 5;
  auto& rest = notice.awards->awards.emplace_back();
  rest.firstRank = 2;
  rest.lastRank = 10;

  KMATCH_RULE rule = ToKMatchRule(notice);
  // Converting the same notice again must give two awards, not four: the table is built anew and
  // not added to.
  rule = ToKMatchRule(notice);
  EXPECT_EQ(rule.name, "周末赛");
  EXPECT_EQ(rule.value, 7);
  ASSERT_EQ(rule.awards.size(), 2u);
  EXPECT_EQ(rule.awards[1].firstRank, 2);
  EXPECT_EQ(rule.awards[1].lastRank, 10);
  EXPECT_TRUE(rule.awards[1].coins.empty());
  ASSERT_EQ(rule.awards[0].coins.size(), 2u);
  EXPECT_EQ(rule.awards[0].coins[0].name, "栩栩券");
  EXPECT_EQ(rule.awards[0].coins[0].unit, "张");
  EXPECT_EQ(rule.awards[0].coins[0].amount, 150);
  const MATCH_COIN& blank = rule.awards[0].coins[1];
  EXPECT_EQ(blank.name, "");
  EXPECT_EQ(blank.unit, "");
  EXPECT_EQ(blank.value4, 4);
  EXPECT_EQ(blank.value5, 5);
}

TEST(MatchData, StageBeginReplacesTheStagesAndKeepsTheGame) {
  KMATCH_STATE state;
  EXPECT_EQ(state.game, 1);
  plovex::MSG_KMATCH_NOTIFY_SCORE score;
  score.game = 3;
  score.rank = 99;
  // A score notice sets the game but not the rank: the 99 is ignored and the rank stays 0.
  ApplyScore(state, score);
  EXPECT_EQ(state.rank, 0);

  plovex::MSG_KMATCH_NOTIFY_STAGE_BEGIN notice;
  notice.phase = 2;
  notice.system = 2;
  notice.stages = {64, 32, 16, 8};
  notice.stage = 2;
  notice.gamesPerStage = 6;
  notice.reserved6 = 60;
  notice.reserved7 = 70;
  notice.rankedPlayers = 32;
  notice.rank = 5;
  notice.score = -40;
  ApplyStageBegin(state, notice);
  notice.stages = {};
  notice.stage = 0;
  // The copy takes a second notice without stages, which must empty its list and keep game 3,
  // while state keeps the first notice's values for the checks below.
  KMATCH_STATE empty = state;
  ApplyStageBegin(empty, notice);

  EXPECT_EQ(state.stages, (std::vector<int>{64, 32, 16, 8}));
  EXPECT_EQ(state.phase, 2);
  EXPECT_EQ(state.system, 2);
  EXPECT_EQ(state.stage, 2);
  EXPECT_EQ(state.gamesPerStage, 6);
  EXPECT_EQ(state.game, 3);
  EXPECT_EQ(state.value6, 60);
  EXPECT_EQ(state.value7, 70);
  EXPECT_EQ(state.players, 32);
  EXPECT_EQ(state.rank, 5);
  EXPECT_EQ(state.value10, -40);
  EXPECT_TRUE(empty.stages.empty());
  EXPECT_EQ(empty.game, 3);
}

TEST(MatchData, TimedMatchValues) {
  plovex::QVM_MATCH_PROFILE profile;
  profile.rankedPlayers = 120;
  profile.closed = true;
  profile.matchMinutes = 30;
  auto& period = profile.periods->periods.emplace_back();
  period.startMinute = 600;
  period.endMinute = 1290;
  profile.awards->awards.emplace_back().firstRank = 1;
  const MATCH_PROFILE got = ToMatchProfile(profile);
  EXPECT_EQ(got.players, 120);
  EXPECT_TRUE(got.closed);
  EXPECT_EQ(got.minutes, 30);
  // Each period becomes a pair of start and end, in that order.
  EXPECT_EQ(got.periods, (std::vector<std::pair<int, int>>{{600, 1290}}));
  ASSERT_EQ(got.awards.size(), 1u);

  plovex::QVM_MATCH_PERSONAL_STATE own;
  own.score = 12;
  own.rank = 3;
  own.reserved3 = 9;
  own.secondsLeft = 50;
  const MATCH_PERSONAL_STATE mine = ToPersonalState(own, "我");
  EXPECT_EQ(mine.name, "我");
  EXPECT_EQ(mine.score, 12);
  EXPECT_EQ(mine.rank, 3);
  EXPECT_EQ(mine.value3, 9);

  plovex::MSG_MATCH_RANK_REPLY_ITEM row;
  row.name = "甲";
  row.rank = 1;
  row.score = 80;
  const MATCH_PERSONAL_STATE top = ToPersonalState(row);
  EXPECT_EQ(top.name, "甲");
  EXPECT_EQ(top.score, 80);
  EXPECT_EQ(top.rank, 1);
  // A row of the rank list has no source for value3, so it stays 0.
  EXPECT_EQ(top.value3, 0);
}

// Only empty paths are filled in: the arrow set here survives, and the other four get the default
// pictures.
TEST(MatchData, EmptyPicturePathsTakeTheirDefaults) {
  MatchResData res;
  res.arrow = "game/x/arrow.png";
  const MatchResData got = WithDefaults(res);
  EXPECT_EQ(got.background, "game/common/TableMatch/MatchBg.png");
  EXPECT_EQ(got.arrow, "game/x/arrow.png");
  EXPECT_EQ(got.rankListBackground, "game/common/TableMatch/MatchDetailBg.png");
  EXPECT_EQ(got.ruleButton, "game/common/TableMatch/MatchRuleBtn.png");
  EXPECT_EQ(got.matchNamePicture, "game/common/TableMatch/defaultGame.png");
}

}  // namespace
}  // namespace match
