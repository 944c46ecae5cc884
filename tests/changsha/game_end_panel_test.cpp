/*
 * Feeds hand-made results to the end panel and reads back the signs, texts, pictures and button
 * events that a player would meet. Show puts a panel on the host's scene and collects its events
 * in events_, which the button tests compare with the buttons they tapped. Rows and result fields
 * go by view, with view 0 the local player. Most tests start from one self-drawn win and change
 * only the fields they are about. The EndPanelShots tests use the same fixture with drawing turned
 * on, at two window sizes, and skip themselves where the host cannot draw.
 */
#include "games/changsha/view/game_end_panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/layout/widget.h"
#include "engine/system/file_utils.h"
#include "engine/testing/test_host.h"
#include "support/build_paths.h"
#include "support/find_node.h"

namespace CSMJ {
namespace {

using support::WorldBox;

using engine::ui::FindWidget;

class EndPanelTest : public ::testing::Test {
 protected:
  explicit EndPanelTest(engine::Size window = {1024, 768}, bool draw = false) : host_(window, draw) {
    // Set before any panel is made, so that its layout and pictures can be found; the tests that
    // expect no missing resources depend on it.
    engine::FileUtils::instance().SetSearchPaths({support::PackDir()});
    scene_ = host_.RunScene();
    host_.Step(1);
  }

  // Data and callback go in before the panel joins the scene, and the step then lets it run a
  // frame. Every call adds one more panel, so a test showing several must remove each before the
  // next. The callback writes into this fixture, which therefore has to outlive any tap.
  engine::Ref<GameEndPanel> Show(const CSMJGameEndData& data) {
    auto panel = GameEndPanel::create();
    EXPECT_TRUE(panel);
    panel->SetGameEnd(data, [this](GameEndPanel::EventType event) { events_.push_back(event); });
    panel->SetVisible(true);
    scene_->AddChild(panel, 10);
    host_.Step(1);
    return panel;
  }

  // Whether the child of a row is shown.
  static bool RowShows(engine::Node* panel, int view, const char* name) {
    // The row is found first and the child inside it, because all four rows use the same child
    // names. False stands for a hidden child as well as for one that was not found.
    engine::ui::Widget* row = FindWidget(panel, "Panel_player_" + std::to_string(view));
    engine::ui::Widget* child = row != nullptr ? FindWidget(row, name) : nullptr;
    return child != nullptr && child->IsVisible();
  }
  static std::string RowText(engine::Node* panel, int view, const char* name) {
    engine::ui::Widget* row = FindWidget(panel, "Panel_player_" + std::to_string(view));
    engine::ui::Widget* child = row != nullptr ? FindWidget(row, name) : nullptr;
    // The placeholder tells a label that was not found from one whose text is empty.
    return child != nullptr ? std::string(child->Text()) : "(none)";
  }
  static engine::Vec2 Centre(const engine::Node& node) {
    const engine::Size size = node.ContentSize();
    // Goes from the node's own coordinates to world ones, so the tap lands right wherever the
    // parents place the button.
    return node.ConvertToWorldSpace({size.width / 2, size.height / 2});
  }

  // Four players; view 2 won by drawing its own tile, the banker is view 1 and the bird flew to view 3.
  static CSMJGameEndData SelfDrawnByView2() {
    CSMJGameEndData data;
    data.endKind = plovex::kCsmjEndSelfDrawn;
    data.winKind = {0, 0, 1, 0};
    data.winnerMark = {0, 0, 3, 0};
    data.bankerView = 1;
    data.birdView = 3;
    // No seat discarded the winning tile, so no row may show the dianpao sign.
    data.dianpaoView = -1;
    data.nickNames = {"我自己", "湘江客", "岳麓山下的老茶客", "Robot 4"};
    // Type 30 has no name and comes out as 未知类型, which covers the fallback beside two known types.
    data.fanTypes[2] = {1, 18, 30};
    data.fanValues[2] = {1};  // shorter than the types: the rest count as 0
    data.huCount = {0, 0, 7, 0};
    // The scores add up to nothing, -7 - 7 + 28 - 14 = 0, and the gold is a hundred times each
    // score, so a label filled from the wrong list is noticed.
    data.score = {-7, -7, 28, -14};
    data.gold = {-700, -700, 2800, -1400};
    return data;
  }

  engine::testing::TestHost host_;
  engine::Scene* scene_ = nullptr;
  std::vector<GameEndPanel::EventType> events_;
};

TEST_F(EndPanelTest, ASelfDrawnWinShowsItsSignsTypesAndCountsOnTheWinnersRow) {
  auto panel = Show(SelfDrawnByView2());
  EXPECT_TRUE(RowShows(panel.get(), 2, "Image_sign_zimo_0"));
  EXPECT_TRUE(RowShows(panel.get(), 2, "Image_sign_hu_0"));
  EXPECT_TRUE(RowShows(panel.get(), 1, "Image_sign_zhuang_0"));
  EXPECT_TRUE(RowShows(panel.get(), 3, "Image_sign_zhongniao_0")) << "a self-drawn win counts the bird anywhere";
  // Walks all four rows, so a sign that also turns up on a wrong row fails, not just one missing
  // from the right row.
  for (int view = 0; view < 4; ++view) {
    EXPECT_FALSE(RowShows(panel.get(), view, "Image_sign_dianpao_0")) << view;
    EXPECT_EQ(RowShows(panel.get(), view, "BitmapLabel_paixing_0"), view == 2) << view;
    EXPECT_EQ(RowShows(panel.get(), view, "BitmapLabel_hufa_0"), view == 2) << view;
    EXPECT_EQ(RowShows(panel.get(), view, "Image_sign_zhuang_0"), view == 1) << view;
  }
  // Types keep the order of the data, each followed by a space and a line break, including the
  // last one.
  EXPECT_EQ(RowText(panel.get(), 2, "BitmapLabel_paixing_0"), "自摸 \n清一色 \n未知类型 \n");
  // The row with winner mark 3 reads 大胡 here; in the discard test below mark 1 reads 小胡 and mark 3
  // again 大胡.
  EXPECT_EQ(RowText(panel.get(), 2, "BitmapLabel_hufa_0"), "大胡:7");
  EXPECT_EQ(RowText(panel.get(), 2, "BitmapLabel_jiesuan_0"), "28");
  EXPECT_EQ(RowText(panel.get(), 3, "BitmapLabel_gold_0"), "-1400");
  EXPECT_EQ(RowText(panel.get(), 0, "Label_name_0"), "我自己");
  EXPECT_NE(RowText(panel.get(), 2, "Label_name_0"), "岳麓山下的老茶客") << "long names are shortened";
  // The local player lost though someone won.
  EXPECT_TRUE(FindWidget(panel.get(), "Image_lose")->IsVisible());
  EXPECT_FALSE(FindWidget(panel.get(), "Image_win")->IsVisible());
  EXPECT_TRUE(host_.MissingResources().empty());
}

TEST_F(EndPanelTest, OnADiscardTheBirdCountsOnlyForTheDiscarderAndTheWinners) {
  // Now views 0 and 2 win on a tile from view 1, and view 3 has no part in it. The bird at view 3,
  // shown for the self-drawn win, must therefore stay hidden.
  CSMJGameEndData data = SelfDrawnByView2();
  data.endKind = plovex::kCsmjEndOnDiscard;
  data.winKind = {2, 0, 3, 0};
  data.winnerMark = {1, 0, 3, 0};
  data.dianpaoView = 1;
  data.huCount = {3, 0, 4, 0};
  struct Case {
    int birdView;
    bool shown;
  };
  for (const Case c : {Case{0, true}, Case{1, true}, Case{2, true}, Case{3, false}}) {
    data.birdView = c.birdView;
    auto panel = Show(data);
    EXPECT_EQ(RowShows(panel.get(), c.birdView, "Image_sign_zhongniao_0"), c.shown) << c.birdView;
    EXPECT_TRUE(RowShows(panel.get(), 1, "Image_sign_dianpao_0"));
    EXPECT_TRUE(RowShows(panel.get(), 0, "Image_sign_hu_0"));
    EXPECT_FALSE(RowShows(panel.get(), 2, "Image_sign_hu_0")) << "win kind 3 shows no win sign";
    EXPECT_FALSE(RowShows(panel.get(), 0, "Image_sign_zimo_0"));
    EXPECT_EQ(RowText(panel.get(), 0, "BitmapLabel_hufa_0"), "小胡:3");
    EXPECT_EQ(RowText(panel.get(), 2, "BitmapLabel_hufa_0"), "大胡:4");
    // View 0 is among the winners this time, so the picture turns from lose to win.
    EXPECT_TRUE(FindWidget(panel.get(), "Image_win")->IsVisible());
    EXPECT_FALSE(FindWidget(panel.get(), "Image_lose")->IsVisible());
    // Otherwise the panels of earlier cases would pile up in the scene under the next one.
    panel->RemoveFromParent();
  }
}

TEST_F(EndPanelTest, TheSheetsButtonsReportTheirEventsAndThePanelClaimsTouches) {
  auto panel = Show(SelfDrawnByView2());
  // The four taps go to one panel, and the events are compared in tap order, so two buttons with
  // their events swapped would fail.
  for (const char* name : {"Button_start", "Button_return", "Button_change", "Button_share"}) {
    engine::ui::Widget* button = FindWidget(panel.get(), name);
    ASSERT_NE(button, nullptr) << name;
    host_.Tap(Centre(*button));
  }
  EXPECT_EQ(events_, (std::vector<GameEndPanel::EventType>{GameEndPanel::kContinue, GameEndPanel::kBack,
                                                           GameEndPanel::kChangeTable, GameEndPanel::kShare}));
  // The point lies near a corner, away from the buttons: the panel claims the touch there too.
  EXPECT_TRUE(panel->touchBegan(engine::Touch(1, {5, 5}, {5, 5})));
  // The named types run from 0 to 29. Both ends are checked here, with -1 just below them; 30,
  // just above, is in the self-drawn data.
  EXPECT_EQ(GameEndPanel::GetFanText(-1, 0), "未知类型");
  EXPECT_EQ(GameEndPanel::GetFanText(29, 5), "豪华七对");
  EXPECT_EQ(GameEndPanel::GetFanText(0, 0), "庄");
}

TEST_F(EndPanelTest, ADrawnHandShowsNoSheetAndItsButtonsOnlyAfterTheAnimationsFirstRound) {
  CSMJGameEndData data;
  data.endKind = plovex::kCsmjEndDrawn;
  auto panel = Show(data);
  EXPECT_EQ(FindWidget(panel.get(), "Image_1"), nullptr);
  EXPECT_EQ(host_.FindByPicture("game/csmj/GameEnd/start.png"), nullptr);
  // After one second the buttons must still be absent and after two they must be there, so the
  // first round has to end between the two.
  host_.StepSeconds(1.0f);
  EXPECT_EQ(host_.FindByPicture("game/csmj/GameEnd/start.png"), nullptr) << "still in its first round";
  host_.StepSeconds(1.0f);
  const std::vector<std::pair<const char*, GameEndPanel::EventType>> buttons = {
      {"game/csmj/GameEnd/return.png", GameEndPanel::kBack},
      {"game/csmj/GameEnd/changeTable.png", GameEndPanel::kChangeTable},
      {"game/csmj/GameEnd/start.png", GameEndPanel::kContinue},
  };
  for (const auto& [picture, event] : buttons) {
    engine::Node* button = host_.FindByPicture(picture);
    ASSERT_NE(button, nullptr) << picture;
    // Emptied before each tap, so the comparison asks for exactly one event from this button.
    events_.clear();
    host_.Tap(Centre(*button));
    EXPECT_EQ(events_, std::vector<GameEndPanel::EventType>{event}) << picture;
  }
  // Nothing more comes on later rounds: the animation was stopped.
  host_.StepSeconds(3.0f);
  int starts = 0;
  for (const auto& child : panel->Children()) {
    starts += child->PictureName() == "game/csmj/GameEnd/start.png" ? 1 : 0;
  }
  EXPECT_LE(starts, 1);
  EXPECT_TRUE(host_.MissingResources().empty());
}

// Screenshots of both states at the two window shapes, to be looked at.
class EndPanelShots : public EndPanelTest, public ::testing::WithParamInterface<engine::Size> {
 protected:
  // gtest sets the parameter before it constructs the fixture, so the window size can already be
  // read here.
  EndPanelShots() : EndPanelTest(GetParam(), true) {}
};

TEST_P(EndPanelShots, BothStates) {
  if (!host_.CanDraw()) {
    GTEST_SKIP() << "no drawing here";
  }
  std::filesystem::create_directories(support::ScreenshotDir("changsha"));
  const std::string size =
      std::to_string(static_cast<int>(GetParam().width)) + "x" + std::to_string(static_cast<int>(GetParam().height));
  CSMJGameEndData win = SelfDrawnByView2();
  // Two winners at once, views 0 and 2, put a filled type list on two rows of the same sheet.
  win.winnerMark = {1, 0, 3, 0};
  win.winKind = {2, 0, 2, 0};
  win.endKind = plovex::kCsmjEndOnDiscard;
  win.dianpaoView = 1;
  win.birdView = 2;
  win.fanTypes[0] = {0, 28};
  win.fanValues[0] = {1, 1};
  win.huCount[0] = 2;
  win.fanTypes[2] = {3, 16, 18, 8};
  auto sheet = Show(win);
  host_.Step(2);
  EXPECT_TRUE(host_.Screenshot(support::ScreenshotDir("changsha") + "/end_sheet_" + size + ".png"));
  sheet->RemoveFromParent();

  CSMJGameEndData drawn;
  Show(drawn);
  // The same wait after which the drawn-hand test finds its buttons.
  host_.StepSeconds(2.0f);
  EXPECT_TRUE(host_.Screenshot(support::ScreenshotDir("changsha") + "/end_drawn_" + size + ".png"));
  EXPECT_TRUE(host_.MissingResources().empty());
}

TEST_P(EndPanelShots, TheHandTypesFitTheirRowAtEveryCount) {
  if (!host_.CanDraw()) {
    GTEST_SKIP() << "no drawing here";
  }
  for (const std::size_t count : {1u, 3u, 4u, 6u, 10u}) {
    SCOPED_TRACE(count);
    CSMJGameEndData data = SelfDrawnByView2();
    data.fanTypes[2].clear();
    for (std::size_t j = 0; j < count; ++j) {
      // Ten types give 0, 3, 6 up to 27: all different and all within the named range, so real
      // names of various lengths are measured.
      data.fanTypes[2].push_back(static_cast<int>(j * 3 % 30));
    }
    auto panel = Show(data);
    if (count >= 6) {
      host_.Step(1);
      EXPECT_TRUE(host_.Screenshot(support::ScreenshotDir("changsha") + "/end_sheet_types_" + std::to_string(count) +
                                   "_" + std::to_string(static_cast<int>(GetParam().width)) + ".png"));
    }
    engine::ui::Widget* row = FindWidget(panel.get(), "Panel_player_2");
    ASSERT_NE(row, nullptr);
    engine::ui::Widget* types = FindWidget(row, "BitmapLabel_paixing_0");
    ASSERT_NE(types, nullptr);
    // Each line ends in a break, so the label measures an empty line below its last: the lines that show lie
    // within the row.
    const engine::Rect box = WorldBox(*types);
    const engine::Rect rowBox = WorldBox(*row);
    const std::string text(types->Text());
    // Four types in the label's text hold four breaks and measure as five lines, so one line is a
    // fifth of the height. The breaks are counted in the text rather than taken from count,
    // because types may also stand in further columns.
    const float line = box.size.height / static_cast<float>(std::count(text.begin(), text.end(), '\n') + 1);
    EXPECT_GT(box.size.height, 0);
    EXPECT_LE(box.MaxY(), rowBox.MaxY());
    // World y grows upwards: the top edge minus all but the empty line gives the bottom of the
    // last line that shows.
    EXPECT_GE(box.MaxY() - (box.size.height - line), rowBox.MinY());
    if (count <= 6) {
      EXPECT_EQ(types->Scale(), 1.0f) << "up to six types keep their size";
    }
    // Every column of types stays clear of the hu count beside it.
    engine::ui::Widget* hu = FindWidget(row, "BitmapLabel_hufa_0");
    ASSERT_NE(hu, nullptr);
    const float huLeft = WorldBox(*hu).MinX();
    EXPECT_LT(WorldBox(*types).MaxX(), huLeft);
    // The further columns are children of the label, so each one's box is checked besides the
    // label's own.
    for (const auto& column : types->Children()) {
      EXPECT_LT(WorldBox(*column).MaxX(), huLeft) << "a column of types runs into the hu count";
    }
    panel->RemoveFromParent();
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, EndPanelShots, ::testing::Values(engine::Size{1024, 768}, engine::Size{1365, 768}));

}  // namespace
}  // namespace CSMJ
