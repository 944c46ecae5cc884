/*
 * Checks the rule panel in two layers: static text functions, which need only a rule or a state,
 * and the scrolling window built from them. Award, Coin and State keep the test data short. The
 * panel test compares positions in world space, because the blocks sit inside scrolled content.
 */
#include "match/kmatch_rule_panel.h"

#include <gtest/gtest.h>

#include "engine/widget/scroll_view.h"
#include "match/match_texts.h"
#include "match_fixture.h"

namespace match {
namespace {

MATCH_AWARD Award(int first, int last, std::vector<MATCH_COIN> coins) {
  return MATCH_AWARD{.firstRank = first, .lastRank = last, .coins = std::move(coins)};
}

MATCH_COIN Coin(const char* name, int amount) {
  return MATCH_COIN{.name = name, .unit = "", .amount = amount};
}

// The order is phase, system, stage sizes, current stage, current game, games per stage; the last
// three are plain integers and easy to swap.
KMATCH_STATE State(int phase, int system, std::vector<int> stages, int stage, int game, int games) {
  KMATCH_STATE state;
  state.phase = phase;
  state.system = system;
  state.stages = std::move(stages);
  state.stage = stage;
  state.game = game;
  state.gamesPerStage = games;
  return state;
}

TEST(KMatchRuleTexts, StageSystemAndPromotion) {
  struct Case {
    KMATCH_STATE state;
    const char* stage;
    const char* system;
    const char* promotion;
  };
  // The stage counts from one, so stages[stage] is the size that goes through: stage 2 of 64, 32,
  // 16, 8, 4 promotes 16. At or past the end of the list the text speaks of deciding first place,
  // and a negative stage gives none.
  const Case cases[] = {
      {State(2, 2, {64, 32, 16, 8, 4}, 2, 3, 6), "预赛（第2/5轮，第3/6局）", "瑞士移位", "前16名晋级"},
      {State(4, 1, {64, 32, 16}, 1, 1, 2), "决赛（第1/3轮，第1/2局）", "打立出局", "前32名晋级"},
      {State(0, 3, {64, 32, 16}, 3, 1, 2), "等待比赛开始", "定局积分", "决出第一名"},
      {State(1, 0, {}, 0, 1, 0), "等待比赛开始", "未知", "决出第一名"},
      {State(3, 4, {8}, -1, 1, 1), "等待决赛开始", "未知", ""},
      {State(5, 2, {8}, 1, 1, 1), "比赛结束", "瑞士移位", "决出第一名"},
      {State(7, 2, {8}, 0, 1, 1), "未知", "瑞士移位", "前8名晋级"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CKMatchRulePanel::StageText(c.state), c.stage);
    EXPECT_EQ(CKMatchRulePanel::SystemText(c.state), c.system);
    EXPECT_EQ(CKMatchRulePanel::PromotionText(c.state), c.promotion);
  }
}

TEST(KMatchRuleTexts, PrizeLinesFaceTheirRanks) {
  KMATCH_RULE rule;
  rule.awards = {Award(1, 1, {Coin("栩栩券", 1050), Coin("金币", 5000)}), Award(2, 3, {Coin("栩栩券", 1000)}),
                 Award(4, 10, {})};
  EXPECT_EQ(CKMatchRulePanel::GetRankFromTo(rule), "第1名\n第2-3名\n第4-10名\n");
  // An award without coins still produces an empty line; otherwise later prizes would slide up
  // against the wrong ranks.
  EXPECT_EQ(CKMatchRulePanel::GetRankPrize(rule), "10.50栩栩券 +5000金币 \n10栩栩券 \n\n");
}

class KMatchRulePanelTest : public testing::MatchTest {};

TEST_F(KMatchRulePanelTest, ALongPrizeTableScrollsAndOpensAtTheStage) {
  KMATCH_RULE rule;
  rule.name = "周末大奖赛";
  // Twelve ranks, paying 12000 down to 1000, make the table outgrow the window.
  for (int rank = 1; rank <= 12; ++rank) {
    rule.awards.push_back(Award(rank, rank, {Coin("金币", 1000 * (13 - rank))}));
  }
  auto panel = CKMatchRulePanel::create(rule, State(2, 2, {64, 32, 16}, 1, 1, 3));
  scene_->AddChild(panel);
  host_.Step(1);
  // The scroll view is found by position: it has to be the panel's last child, or the cast gives
  // null.
  auto* view = dynamic_cast<engine::ScrollView*>(panel->Children().back().get());
  ASSERT_NE(view, nullptr);
  engine::Node* stage = host_.FindByText("当前阶段");
  engine::Node* prizes = host_.FindByText(CKMatchRulePanel::GetRankFromTo(rule));
  ASSERT_NE(stage, nullptr);
  ASSERT_NE(prizes, nullptr);
  // The content is taller than the view; its top, the stage block, is at the top of the window, and the end of the
  // prize table lies below it.
  EXPECT_GT(view->ScrollContentSize().height, CKMatchRulePanel::kViewSize.height);
  const float viewTop = view->ConvertToWorldSpace({0, CKMatchRulePanel::kViewSize.height}).y;
  const float stageTop = stage->ConvertToWorldSpace({0, stage->ContentSize().height}).y;
  EXPECT_LE(stageTop, viewTop);
  // Allows the stage heading up to 60 units below the window's top edge.
  EXPECT_GT(stageTop, viewTop - 60);
  EXPECT_LT(prizes->ConvertToWorldSpace({0, 0}).y, view->ConvertToWorldSpace({0, 0}).y);
  EXPECT_TRUE(Shows("前32名晋级"));

  host_.Back();
  host_.Step(1);
  EXPECT_EQ(panel->Parent(), nullptr);
}

}  // namespace
}  // namespace match
