/*
 * Covers the in-table match displays: the ladder of stage sizes, the status box fed by server
 * notices, and the start animations that remove themselves. The ladder first picks a window of
 * stages around the current one and then draws it. The box needs the rules notice before it shows
 * anything, after which stage notices add the rank.
 */
#include "match/kmatch_status_panel.h"

#include <gtest/gtest.h>

#include "match/kmatch_start.h"
#include "match/stage_ladder.h"
#include "match_fixture.h"

namespace match {
namespace {

TEST(StageLadder, WindowAroundTheFocus) {
  struct Case {
    int n;
    int focus;
    int first;
    int count;
  };
  // At most five stages, with the focus in the middle where possible: focus 5 of 8 starts at 5 - 2
  // = 3. Near the ends the window is held inside the list, so focus 7 also starts at 3. A focus
  // outside the list is accepted.
  const Case cases[] = {
      {8, 5, 3, 5}, {8, 0, 0, 5}, {8, 7, 3, 5}, {3, 1, 0, 3}, {3, -1, 0, 3}, {0, 0, 0, 0}, {5, 9, 0, 5},
  };
  for (const Case& c : cases) {
    const LadderWindow window = StageLadderWindow(c.n, c.focus);
    EXPECT_EQ(window.first, c.first) << c.n << " " << c.focus;
    EXPECT_EQ(window.count, c.count) << c.n << " " << c.focus;
  }
}

// Counts direct children only, so it must be given the ladder itself and not a parent of it.
int Highlights(engine::Node& ladder) {
  int count = 0;
  for (const auto& child : ladder.Children()) {
    count += child->PictureName() == "game/common/TableKMatch/matchStageHighLight.png";
  }
  return count;
}

class KMatchStatusTest : public testing::MatchTest {};

TEST_F(KMatchStatusTest, LadderLayout) {
  auto three = CreateStageLadder({64, 32, 16}, 1);
  // Three stages of 65 and the two stretches of 67 between them make 329.
  EXPECT_FLOAT_EQ(three->ContentSize().width, 3 * 65 + 2 * 67);
  EXPECT_EQ(Highlights(*three), 1);
  auto outside = CreateStageLadder({64, 32, 16}, -1);
  EXPECT_EQ(Highlights(*outside), 0);
  // Index 5 shows entries 3 to 7, which are 32 to 2, so 64 falls just outside.
  auto eight = CreateStageLadder({256, 128, 64, 32, 16, 8, 4, 2}, 5);
  scene_->AddChild(eight);
  EXPECT_FALSE(Shows("64"));
  EXPECT_TRUE(Shows("32"));
  EXPECT_TRUE(Shows("2"));
  EXPECT_EQ(Highlights(*eight), 1);
}

TEST_F(KMatchStatusTest, NoticesFillTheBoxAndATouchOpensTheRules) {
  auto panel = CKMatchStatusPanel::create(nullptr);
  panel->SetPosition(120, 700);
  scene_->AddChild(panel);
  int opened = 0;
  panel->setRulesCallback([&] { ++opened; });
  host_.Step(1);

  plovex::MSG_KMATCH_NOTIFY_STAGE_BEGIN stage;
  stage.rank = 3;
  stage.rankedPlayers = 64;
  panel->OnKMatchNotifyStateBegin(&stage);
  // A stage notice alone builds nothing, as the name has not arrived yet.
  EXPECT_EQ(panel->label(), nullptr);
  // Without a picture the box claims no touch.
  host_.Tap({120, 700});
  EXPECT_EQ(opened, 0);

  plovex::MSG_KMATCH_NOTIFY_RULES rules;
  rules.name = "一二三四五六七八九十一二三四五六七八九十";
  panel->OnKMatchNotifyRules(&rules);
  // The repeated notice must replace the box and not stack a second one, hence the single child
  // below.
  panel->OnKMatchNotifyRules(&rules);
  ASSERT_NE(panel->picture(), nullptr);
  EXPECT_EQ(panel->Children().size(), 1u);
  EXPECT_EQ(panel->picture()->PictureName(), "game/common/TableMatch/MatchBg.png");
  // The name is cut after eight characters, not bytes, and gets two dots.
  EXPECT_EQ(panel->label()->String(), "一二三四五六七八..");
  panel->OnKMatchNotifyStateBegin(&stage);
  EXPECT_EQ(panel->label()->String(), "一二三四五六七八..\n名次：3/64");

  const engine::Size size = panel->picture()->ContentSize();
  // Two units beyond the right edge misses; two units inside the lower right corner hits.
  host_.Tap({120 + size.width / 2 + 2, 700});
  EXPECT_EQ(opened, 0);
  host_.Tap({120 + size.width / 2 - 2, 700 - size.height / 2 + 2});
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(CKMatchStatusPanel::GetShortName("决赛"), "决赛");
}

TEST_F(KMatchStatusTest, StartAnimationsRemoveThemselves) {
  auto start = CKMatchStart::create();
  scene_->AddChild(start);
  KMATCH_STATE state;
  state.stages = {64, 32, 16, 8};
  // The stage counts from one, so 4 is the last of the four and must still be highlighted.
  state.stage = 4;
  auto final = CKMatchFinalStart::create(state);
  scene_->AddChild(final);
  host_.Step(1);
  EXPECT_TRUE(ShowsPicture("game/common/TableKMatch/matchBeginLeft.png"));
  EXPECT_TRUE(ShowsPicture("game/common/TableKMatch/matchEndBegin.png"));
  EXPECT_EQ(Highlights(*final->Children().back()), 1);
  // The steps place the first removal between 1.2 s and 1.4 s and the second before 2.5 s. The
  // local references keep both nodes alive, so their parents can still be read.
  host_.StepSeconds(1.2f);
  EXPECT_NE(start->Parent(), nullptr);
  host_.StepSeconds(0.2f);
  EXPECT_EQ(start->Parent(), nullptr);
  EXPECT_NE(final->Parent(), nullptr);
  host_.StepSeconds(1.1f);
  EXPECT_EQ(final->Parent(), nullptr);
}

}  // namespace
}  // namespace match
