/*
 * Builds the ready-hand panel from made-up server lists, adds it to a scene and checks its size,
 * scrolling, labels and touches. A test describes a list with Param, and Show initialises the
 * panel, puts it in the scene and steps one frame, so what the test then reads comes from a panel
 * that has run. Node counts come from a walk over the panel's tree. Tests that show several panels
 * in turn remove each before the next, because the scene is shared for the length of a test.
 */
#include <gtest/gtest.h>

#include "engine/input/touch.h"
#include "engine/widget/label.h"
#include "games/mahjong/rules/tile_set.h"
#include "games/mahjong/view/base_mj_hu_panel.h"
#include "mahjong/widget_fixture.h"
#include "ui/button.h"

namespace MJ::testing {
namespace {

class TestHuPanel : public BaseMJHuPanel {
 public:
  explicit TestHuPanel(std::string unit = "番") : unit_(std::move(unit)) {}
  engine::Ref<BaseMJCard> CreateMJCard(std::uint8_t tile, int view, BaseMJCard::CardType type) const override {
    return TestCard::create(tile, view, type);
  }
  std::string GetFanName() const override { return unit_; }

 private:
  std::string unit_;
};

// A negative length means one entry for each tile; any other value makes that list shorter or
// longer than the tiles. Param(3, 2, 1) gives tiles 0x11 to 0x13, fans 1 and 2, and the single
// count 4.
BaseMJHuPanel::TingParam Param(int n, int fans = -1, int left = -1) {
  BaseMJHuPanel::TingParam param;
  param.discardTile = 0x11;
  std::string tiles;
  for (int i = 0; i < n; ++i) {
    // The tile value wraps after nine, so a long list repeats 0x11 to 0x19 and stays within one
    // byte however large n is.
    tiles.push_back(static_cast<char>(0x11 + i % 9));
  }
  param.winningTiles = tiles;
  for (int i = 0; i < (fans < 0 ? n : fans); ++i) {
    param.fans.push_back(i + 1);
  }
  for (int i = 0; i < (left < 0 ? n : left); ++i) {
    param.tilesLeft.push_back(4 - i % 4);
  }
  return param;
}

class HuPanelTest : public WidgetTest {
 protected:
  explicit HuPanelTest(engine::Size window = {1024, 768}, bool draw = false) : WidgetTest(window, draw) {}

  // Depth 10 puts the panel over the buttons the touch tests add at depth 1. The returned
  // reference keeps the panel alive after a test removes it from the scene.
  engine::Ref<TestHuPanel> Show(const BaseMJHuPanel::TingParam& param, bool modal, std::string unit = "番") {
    auto panel = engine::MakeRef<TestHuPanel>(std::move(unit));
    EXPECT_TRUE(panel->init(param, modal));
    scene_->AddChild(panel.get(), 10);
    host_.Step(1);
    return panel;
  }

  static int Count(engine::Node* root, const std::function<bool(engine::Node*)>& match) {
    int n = match(root) ? 1 : 0;
    for (const auto& child : root->Children()) {
      n += Count(child.get(), match);
    }
    return n;
  }

  static int Arrows(engine::Node* panel) {
    return Count(panel, [](engine::Node* node) {
      auto* button = dynamic_cast<ui::CButton*>(node);
      return button != nullptr &&
             (button->normalSprite()->PictureName() == "game/common/mahjong/MJHuPanel/ArrowLeft.png" ||
              button->normalSprite()->PictureName() == "game/common/mahjong/MJHuPanel/ArrowRight.png");
    });
  }
};

TEST_F(HuPanelTest, WidthAndPagingBySize) {
  struct Case {
    int n;
    float width;
    int arrows;
    float viewWidth;
    float listX;
  };
  // Seven tiles of 110 fill the 770 view exactly, so no arrows are needed. Eight need 880, more
  // than the 760 view, so both arrows appear; from there on the frame keeps its width and only the
  // content grows.
  for (const Case& c : {Case{7, 899, 0, 770, 12}, Case{8, 921, 2, 760, 23}, Case{10, 921, 2, 760, 23}}) {
    auto panel = Show(Param(c.n), true);
    EXPECT_FLOAT_EQ(panel->m_pOuter->ContentSize().width, c.width) << c.n;
    EXPECT_EQ(Arrows(panel.get()), c.arrows) << c.n;
    EXPECT_FLOAT_EQ(panel->m_pScroll->ViewSize().width, c.viewWidth) << c.n;
    EXPECT_FLOAT_EQ(panel->m_pScroll->PositionX(), c.listX) << c.n;
    EXPECT_FLOAT_EQ(panel->m_pScroll->ScrollContentSize().width, c.n * 110.0f);
    panel->RemoveFromParent();
  }
}

TEST_F(HuPanelTest, AServersListLongerThanAWholeSetIsCutThere) {
  auto panel = Show(Param(20000), true);
  const int cards = Count(panel.get(), [](engine::Node* node) { return dynamic_cast<BaseMJCard*>(node) != nullptr; });
  // The cards are counted as well as the scroll width, so the cut must hold for the nodes made and
  // not just for the width reported.
  EXPECT_EQ(cards, static_cast<int>(kMostTiles));
  EXPECT_FLOAT_EQ(panel->m_pScroll->ScrollContentSize().width, static_cast<float>(kMostTiles) * 110.0f);
}

TEST_F(HuPanelTest, ArrowsStopAtBothEnds) {
  auto panel = Show(Param(10), true);
  panel->OnArrowRight();
  host_.StepSeconds(1);
  // Ten tiles are 1100 wide in a view of 760, so the furthest offset is 760 - 1100 = -340. The
  // second press to the right must leave it there.
  EXPECT_FLOAT_EQ(panel->m_pScroll->ContentOffset().x, -340);
  panel->OnArrowRight();
  host_.StepSeconds(1);
  EXPECT_FLOAT_EQ(panel->m_pScroll->ContentOffset().x, -340);
  panel->OnArrowLeft();
  host_.StepSeconds(1);
  EXPECT_FLOAT_EQ(panel->m_pScroll->ContentOffset().x, 0);
}

TEST_F(HuPanelTest, LabelsShowTheServersNumbersAndSkipMissingEntries) {
  auto full = Show(Param(3), true);
  EXPECT_TRUE(host_.FindByText("3番"));
  EXPECT_TRUE(host_.FindByText("4张"));
  full->RemoveFromParent();

  // Two fans and one count for three tiles: the missing labels are left out.
  auto shortLists = Show(Param(3, 2, 1), true);
  const auto labels = [&](const std::string& suffix) {
    return Count(shortLists.get(), [&](engine::Node* node) {
      // Only labels are counted, so another kind of node that reports the same text does not raise
      // the number.
      const std::string text(node->Text());
      return dynamic_cast<engine::Label*>(node) != nullptr && text.ends_with(suffix);
    });
  };
  EXPECT_EQ(labels("番"), 2);
  EXPECT_EQ(labels("张"), 1);
  // Left in the scene, this panel's own 4张 could satisfy the last look-up below.
  shortLists->RemoveFromParent();

  auto noUnit = Show(Param(3), true, "");
  // With an empty unit a fan label would read just "1". None may appear, while the counts of tiles
  // left stay.
  EXPECT_FALSE(host_.FindByText("1"));
  EXPECT_TRUE(host_.FindByText("4张"));
}

TEST_F(HuPanelTest, ModalSwallowsAndCallsBack) {
  // A button of the table behind, there before the panel.
  int behind = 0;
  auto button = ui::CButton::create("game/common/mahjong/MJBtn/Light/btn_0.png");
  button->SetPosition(100, 600);
  button->setButtonEvent(ui::CButton::kClicked, [&](ui::CButton::BtEvent) { ++behind; });
  scene_->AddChild(button.get(), 1);
  host_.Step(1);
  auto panel = Show(Param(3), true);
  int closed = 0;
  panel->m_fnClose = [&] { ++closed; };
  // The point lies outside the frame but on the button, so one tap shows both that the touch is
  // swallowed and that the panel reports the close.
  host_.Tap({100, 600});
  EXPECT_EQ(behind, 0);
  EXPECT_EQ(closed, 1);
  // A touch on the frame closes nothing.
  host_.Tap({512, 150 + 66});
  // The counter still holds the 1 from the first tap; a second callback would make it 2.
  EXPECT_EQ(closed, 1);
}

TEST_F(HuPanelTest, NonModalLetsOutsideTouchesThroughAndClosesByItsButton) {
  // A button of the table behind, there before the panel.
  int behind = 0;
  auto button = ui::CButton::create("game/common/mahjong/MJBtn/Light/btn_0.png");
  button->SetPosition(100, 600);
  button->setButtonEvent(ui::CButton::kClicked, [&](ui::CButton::BtEvent) { ++behind; });
  scene_->AddChild(button.get(), 1);
  host_.Step(1);
  auto panel = Show(Param(3), false);
  int closed = 0;
  panel->m_fnClose = [&] { ++closed; };
  host_.Tap({100, 600});
  EXPECT_EQ(behind, 1);
  EXPECT_EQ(closed, 0);
  // Five units in from the top right corner of the frame is on the close button. The point is
  // worked out from the frame's size, then turned into world coordinates for the tap.
  const engine::Vec2 close = panel->m_pOuter->ConvertToWorldSpace(
      {panel->m_pOuter->ContentSize().width - 5, panel->m_pOuter->ContentSize().height - 5});
  host_.Tap(close);
  EXPECT_FALSE(panel->IsVisible());
  // A hidden panel must refuse a touch even when it is handed one directly.
  EXPECT_FALSE(panel->touchBegan(engine::Touch(1, {512, 200}, {512, 200})));
}

}  // namespace
}  // namespace MJ::testing
