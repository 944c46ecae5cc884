/*
 * Builds the arena result panel from a hand-made round-ended notice and checks it from outside:
 * label pairs laid out per player, button presses reported through a callback, and removal by the
 * back key. Scores makes the notice and Labels reads the rows back from the panel's children. A
 * parameterised test then takes a picture of the panel at two window shapes.
 */
#include "match/arena_end_panel.h"

#include <vector>

#include "engine/widget/label.h"
#include "panel_fixture.h"

namespace match {
namespace {

using match_test::PanelShotTest;
using match_test::PanelTest;

// Entries keep the order of the argument, which the row checks rely on: entry i must appear in row
// i.
plovex::MSG_ARENA_ROUND_ENDED_NOTIFY Scores(const std::vector<std::pair<const char*, int>>& players) {
  plovex::MSG_ARENA_ROUND_ENDED_NOTIFY notice;
  for (const auto& [name, score] : players) {
    auto& entry = notice.scores.emplace_back();
    entry.name = name;
    entry.score = score;
  }
  return notice;
}

// Looks at direct children only and keeps their order, so player i has the name at 2 * i and the
// score at 2 * i + 1. The pointers are borrowed and last only as long as the panel keeps its
// children.
std::vector<const engine::Label*> Labels(engine::Node& panel) {
  std::vector<const engine::Label*> labels;
  for (const auto& child : panel.Children()) {
    if (const auto* label = dynamic_cast<const engine::Label*>(child.get())) {
      labels.push_back(label);
    }
  }
  return labels;
}

using ArenaEndPanelTest = PanelTest;

TEST_F(ArenaEndPanelTest, OneRowAPlayerDownFromTheCentreWithTheScoreAsSent) {
  const auto notice = Scores({{"东家", 120}, {"南家", -35}, {"西家", 0}, {"北家", -85}});
  auto panel = CArenaEndPanel::create(&notice);
  ASSERT_NE(panel, nullptr);
  scene_->AddChild(panel);
  const auto labels = Labels(*panel);
  ASSERT_EQ(labels.size(), 8u);
  const engine::Vec2 c = Centre();
  // Offsets from the centre, 49 apart going down: 65, 16, -33, -82.
  const float rows[] = {65, 16, -33, -82};
  const char* scores[] = {"120", "-35", "0", "-85"};
  for (std::size_t i = 0; i < 4; ++i) {
    const engine::Label* name = labels[2 * i];
    const engine::Label* score = labels[2 * i + 1];
    EXPECT_EQ(name->Position(), c + engine::Vec2(-200, rows[i])) << i;
    EXPECT_EQ(name->AnchorPoint(), engine::Vec2(0, 0.5f));
    EXPECT_EQ(score->Position(), c + engine::Vec2(125, rows[i])) << i;
    EXPECT_EQ(score->String(), scores[i]);
    EXPECT_EQ(name->Color(), CArenaEndPanel::kTextColour);
  }
  EXPECT_EQ(labels[2]->String(), "南家");
  EXPECT_TRUE(host_.MissingResources().empty());
}

TEST_F(ArenaEndPanelTest, ButtonsReportOnlyOnceBoundAndTheBackKeyCloses) {
  const auto notice = Scores({});
  auto panel = CArenaEndPanel::create(&notice);
  ASSERT_NE(panel, nullptr);
  scene_->AddChild(panel);
  EXPECT_TRUE(Labels(*panel).empty());
  const auto* share = host_.FindByPicture("game/common/Arena/shareBtn.png");
  const auto* back = host_.FindByPicture("game/common/Arena/returnBtn.png");
  ASSERT_NE(share, nullptr);
  ASSERT_NE(back, nullptr);
  EXPECT_NE(host_.FindByPicture("game/common/Arena/scoreBg.png"), nullptr);
  // Aims 20 units above the middle of the button's bottom edge, converted to world space because
  // taps are given there.
  const engine::Vec2 shareAt = share->ConvertToWorldSpace({share->ContentSize().width / 2, 0}) + engine::Vec2(0, 20);
  const engine::Vec2 backAt = back->ConvertToWorldSpace({back->ContentSize().width / 2, 0}) + engine::Vec2(0, 20);
  // A press before a callback is bound must do no harm and must not be delivered later, as the
  // final list holds two presses only.
  host_.Tap(shareAt);
  host_.Step(4);

  std::vector<int> pressed;
  panel->setCallback([&pressed](int button) { pressed.push_back(button); });
  host_.Tap(shareAt);
  host_.Step(4);
  host_.Tap(backAt);
  host_.Step(4);
  // A tap between the buttons reports nothing and leaves the panel open.
  host_.Tap(Centre());
  host_.Step(4);
  EXPECT_EQ(pressed, (std::vector<int>{CArenaEndPanel::kShare, CArenaEndPanel::kReturn}));
  EXPECT_NE(panel->Parent(), nullptr);

  host_.Back();
  host_.Step(4);
  EXPECT_EQ(panel->Parent(), nullptr);
}

TEST_P(PanelShotTest, ArenaEndPanel) {
  const auto notice = Scores({{"茶客甲", 1280}, {"一二三四五六七八", -460}, {"Player_3", -20}, {"丙", -800}});
  scene_->AddChild(engine::ColorLayer::Create({29, 90, 69, 255}));
  scene_->AddChild(CArenaEndPanel::create(&notice));
  host_.Step(4);
  // Where no picture can be taken the test counts as skipped, not passed, and the resource check
  // below is not reached.
  if (!Shoot("arena_end_panel" + Suffix())) {
    GTEST_SKIP() << "no renderer";
  }
  EXPECT_TRUE(host_.MissingResources().empty());
}

// The width alone names each instance, so two shapes of equal width would clash.
INSTANTIATE_TEST_SUITE_P(ScreenShapes, PanelShotTest,
                         ::testing::Values(engine::Size{1024, 768}, engine::Size{1365, 768}),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param.width)); });

}  // namespace
}  // namespace match
