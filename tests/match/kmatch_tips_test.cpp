/*
 * Tests the messages a player gets during a match: eliminated, stage won, next stage, and the
 * stacked invitations to other matches. The stage tips take their numbers from a KMATCH_STATE and
 * report to a callback once shown, but stay until their owner removes them. Invitations differ:
 * each counts down and leaves its stack by itself.
 */
#include "match/kmatch_tips.h"

#include <gtest/gtest.h>

#include "engine/input/touch.h"
#include "match_fixture.h"

namespace match {
namespace {

// Rank 5 and 16 players are fixed here; the stage-won test looks for that 5 on screen.
KMATCH_STATE State(std::vector<int> stages, int stage) {
  KMATCH_STATE state;
  state.stages = std::move(stages);
  state.stage = stage;
  state.rank = 5;
  state.players = 16;
  return state;
}

// The next-stage size once read past either end of the list, or from an empty one.
TEST(KMatchTipNumbers, StageSizesStayInsideTheList) {
  struct Case {
    std::vector<int> stages;
    int stage;
    int eliminated;
    int next;
  };
  // With the stage counted from one, elimination reads stages[stage - 1] and the next size
  // stages[stage]: stage 2 gives 32 and 16. A next index past the end takes the last entry, so
  // stage 4 gives 8 twice. An elimination index outside the list falls back to the first entry, as
  // stages 9 and 0 show, and an empty list gives 0.
  const Case cases[] = {
      {{64, 32, 16, 8}, 2, 32, 16},
      {{64, 32, 16, 8}, 1, 64, 32},
      {{64, 32, 16, 8}, 4, 8, 8},
      {{64, 32, 16, 8}, 9, 64, 8},
      {{64, 32, 16, 8}, 0, 64, 64},
      {{64, 32, 16, 8}, -3, 64, 64},
      {{}, 2, 0, 0},
      {{}, -1, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EliminatedStageSize(State(c.stages, c.stage)), c.eliminated) << c.stage;
    EXPECT_EQ(NextStageSize(State(c.stages, c.stage)), c.next) << c.stage;
  }
}

class KMatchTipsTest : public testing::MatchTest {
 protected:
  // Depth-first search that includes the starting node and returns the first match, or null. It is
  // limited to one subtree, which matters when several invitations show the same button picture.
  static engine::Node* FindPicture(engine::Node& node, std::string_view name) {
    if (node.PictureName() == name) {
      return &node;
    }
    for (const auto& child : node.Children()) {
      if (engine::Node* found = FindPicture(*child, name)) {
        return found;
      }
    }
    return nullptr;
  }
  // The highlighted stage's number on the ladder, or empty.
  std::string Highlighted(engine::Node& tip) {
    // Looks one level down, in each child of the tip, for the highlight picture. The number is the
    // sibling added right after it, so the loop stops one short of the end to keep i + 1 valid.
    for (const auto& child : tip.Children()) {
      const auto& parts = child->Children();
      for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        if (parts[i]->PictureName() == "game/common/TableKMatch/matchStageHighLight.png") {
          return std::string(parts[i + 1]->Text());
        }
      }
    }
    return {};
  }
};

TEST_F(KMatchTipsTest, EliminatedTipShowsRanksStageAndReports) {
  auto tip = CKMatchTipLose::create(State({64, 32, 16, 8}, 2), 20, 12);
  std::vector<int> events;
  tip->setCallback([&](CKMatchTipLose::Event event, engine::Node* node) {
    // The callback receives the tip itself, letting the owner know which node to remove.
    EXPECT_EQ(node, tip.get());
    events.push_back(event);
  });
  scene_->AddChild(tip);
  host_.Step(1);
  EXPECT_TRUE(Shows("12"));
  EXPECT_TRUE(Shows("20"));
  EXPECT_EQ(Highlighted(*tip), "32");
  host_.StepSeconds(1.9f);
  EXPECT_TRUE(events.empty());
  // The shown event arrives between 1.9 s and 2.1 s, and only once.
  host_.StepSeconds(0.2f);
  EXPECT_EQ(events, (std::vector<int>{CKMatchTipLose::kShown}));
  ASSERT_TRUE(TapPicture("game/common/TableKMatch/matchBtnReturn.png"));
  ASSERT_TRUE(TapPicture("game/common/TableKMatch/matchBtnShare.png"));
  ASSERT_TRUE(TapPicture("game/common/TableKMatch/matchBtnPlay.png"));
  // The shown event, 3, comes first, followed by return 0, share 1 and play 2 in the order tapped.
  EXPECT_EQ(events, (std::vector<int>{3, 0, 1, 2}));
  // The table removes it; the back key does not.
  host_.Back();
  host_.Step(1);
  EXPECT_NE(tip->Parent(), nullptr);
}

TEST_F(KMatchTipsTest, WithoutACallbackTheButtonsDoNothing) {
  auto tip = CKMatchTipLose::create(State({64, 32}, 1), 40, 33);
  scene_->AddChild(tip);
  // Steps past the moment of the shown report as well, so both that and a button press run with no
  // callback set.
  host_.StepSeconds(2.5f);
  EXPECT_TRUE(TapPicture("game/common/TableKMatch/matchBtnPlay.png"));
  EXPECT_NE(tip->Parent(), nullptr);
}

TEST_F(KMatchTipsTest, StageWonAndNextStage) {
  auto won = CKMatchTipWin::create(State({64, 32, 16, 8}, 2), 9);
  int wonReports = 0;
  won->setCallback([&](engine::Node*) { ++wonReports; });
  scene_->AddChild(won);
  host_.Step(1);
  // After winning stage 2 the ladder marks 64, one entry before the 32 that the eliminated and
  // next-stage tips mark for the same state.
  EXPECT_EQ(Highlighted(*won), "64");
  EXPECT_TRUE(Shows("9"));
  EXPECT_TRUE(Shows("5"));
  host_.StepSeconds(2.1f);
  EXPECT_EQ(wonReports, 1);
  EXPECT_NE(won->Parent(), nullptr);
  // Removed before the next tip opens, so that texts such as 16 and 32 are not found on the old
  // ladder.
  won->RemoveFromParent();

  auto next = CKMatchTipNext::create(State({64, 32, 16, 8}, 2));
  int nextReports = 0;
  next->setCallback([&](engine::Node*) { ++nextReports; });
  scene_->AddChild(next);
  host_.Step(1);
  EXPECT_TRUE(Shows("16"));
  EXPECT_EQ(Highlighted(*next), "32");
  // The next-stage tip reports sooner than the others, between 1.2 s and 1.4 s.
  host_.StepSeconds(1.2f);
  EXPECT_EQ(nextReports, 0);
  host_.StepSeconds(0.2f);
  EXPECT_EQ(nextReports, 1);
}

TEST_F(KMatchTipsTest, InvitationsStackAndCloseUp) {
  auto stack = CKMatchTipMatch::create();
  scene_->AddChild(stack);
  std::vector<std::pair<int, int>> entered;
  stack->setEnterCallback([&](int match, int game) { entered.emplace_back(match, game); });
  stack->TipItem("满人赛", 1, 5001);
  stack->TipItem("整点赛", 2, 5001);
  stack->TipItem("周末赛", 3, 5006);
  host_.Step(1);
  ASSERT_EQ(stack->items().size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    // Slots start at 250 and rise by 160, so the three items stand at 250, 410 and 570, in the
    // order added.
    EXPECT_FLOAT_EQ(stack->items()[i]->PositionY(), 250 + 160 * static_cast<float>(i));
    EXPECT_FLOAT_EQ(stack->items()[i]->PositionX(), 1024);
  }
  CKMatchTipItem* newest = stack->items()[2];
  CKMatchTipItem* middle = stack->items()[1];
  middle->setCallback(nullptr);
  stack->removeItem(middle);
  ASSERT_EQ(stack->items().size(), 2u);
  // The newest drops from 570 into the freed slot at 410 at once, without a step of the host.
  EXPECT_FLOAT_EQ(newest->PositionY(), 410);

  // Enter keeps the item; the table decides what follows.
  engine::Node* enter = FindPicture(*newest, "game/common/TableKMatch/matchBtnEnter.png");
  ASSERT_NE(enter, nullptr);
  host_.Tap(Centre(*enter));
  EXPECT_EQ(entered, (std::vector<std::pair<int, int>>{{3, 5006}}));
  EXPECT_EQ(stack->items().size(), 2u);
}

TEST_F(KMatchTipsTest, InvitationCountsDownAndCancelsItself) {
  auto stack = CKMatchTipMatch::create();
  scene_->AddChild(stack);
  stack->TipItem("满人赛", 1, 5001);
  CKMatchTipItem* item = stack->items()[0];
  host_.Step(1);
  EXPECT_EQ(item->countdownLabel()->String(), "10");
  // The label lags the clock by a second: after nine full seconds it reads 2, after ten it reads
  // 1, and the item goes at about eleven.
  host_.StepSeconds(9.5f);
  EXPECT_EQ(item->countdownLabel()->String(), "2");
  host_.StepSeconds(1.0f);
  EXPECT_EQ(item->countdownLabel()->String(), "1");
  ASSERT_EQ(stack->items().size(), 1u);
  host_.StepSeconds(0.6f);
  // The item has left both the list and the scene tree, so the pointer taken above must not be
  // used from here on.
  EXPECT_TRUE(stack->items().empty());
  EXPECT_TRUE(stack->Children().empty());
}

TEST_F(KMatchTipsTest, AnInvitationTakesTouchesOnlyOnItself) {
  auto item = CKMatchTipItem::create("满人赛", 1, 5001);
  item->SetPosition(1024, 250);
  scene_->AddChild(item);
  host_.Step(1);
  const engine::Vec2 inside{1024 - 20, 260};
  const engine::Vec2 outside{1024 - 460, 260};
  // The item extends leftwards from x 1024. A point 20 in from the right is claimed, while one 460
  // in lies beyond it and is declined.
  EXPECT_TRUE(item->touchBegan(engine::Touch(0, inside, inside)));
  EXPECT_FALSE(item->touchBegan(engine::Touch(0, outside, outside)));
}

}  // namespace
}  // namespace match
