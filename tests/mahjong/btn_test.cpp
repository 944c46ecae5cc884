/*
 * Builds operation bars from lists of offers, taps them, and checks which buttons appear and which
 * operation comes back. TestBar fills in the hooks a game supplies, and Show puts the bar on the
 * scene and routes its callback into reported_. A tap on the bar either stores a report there at
 * once or opens m_pSelectLayer, whose own buttons then report. Buttons are placed from the
 * window's right edge, so tap points are written as the width minus an offset.
 */
#include <gtest/gtest.h>

#include <optional>

#include "games/mahjong/view/base_mj_btn.h"
#include "mahjong/widget_fixture.h"

namespace MJ::testing {
namespace {

class TestBar : public BaseMJBtn {
 public:
  static engine::Ref<TestBar> create(const std::vector<MJ_OPERATE>& offers) {
    auto bar = engine::MakeRef<TestBar>();
    bar->init(offers);
    return bar;
  }
  int GetButtonStyle() const override { return kLight; }
  // The result can be null: CreateMeld makes nothing for a code such as 0x8040, and the bar then
  // has to do without a preview.
  engine::Ref<BaseMJOPCard> CreateMJOPCard(int view, unsigned char tile, int code) const override {
    return CreateMeld<TestMeld>(view, tile, code);
  }
};

class BtnTest : public WidgetTest {
 protected:
  explicit BtnTest(engine::Size window = {1024, 768}, bool draw = false) : WidgetTest(window, draw) {}

  engine::Ref<TestBar> Show(const std::vector<MJ_OPERATE>& offers) {
    auto bar = TestBar::create(offers);
    // Only the latest report is kept, so a test expecting several must clear reported_ between
    // taps.
    bar->m_fnCallback = [this](const MJ_OPERATE& op) { reported_ = op; };
    scene_->AddChild(bar.get());
    host_.Step(1);
    return bar;
  }

  // The buttons' pictures from right to left, by their number in "btn_N.png".
  static std::vector<std::pair<float, int>> Buttons(engine::Node* bar) {
    // Kept in child order and not sorted, so comparing this list also checks the order in which
    // the bar added its buttons.
    std::vector<std::pair<float, int>> found;
    for (const auto& child : bar->Children()) {
      auto* button = dynamic_cast<ui::CButton*>(child.get());
      if (button == nullptr) {
        continue;
      }
      const std::string name(button->normalSprite()->PictureName());
      // Reads one digit: in "btn_3.png" the fifth character from the end is the '3'.
      found.emplace_back(button->PositionX(), name[name.size() - 5] - '0');
    }
    return found;
  }

  std::optional<MJ_OPERATE> reported_;
};

TEST_F(BtnTest, EverySubsetOfKindsGivesPassThenItsButtonsInOrder) {
  // The six kinds in the bar's order, each with its picture number.
  const std::vector<std::pair<MJ_OPERATE, int>> kinds = {
      {{MJ_OP_HU, 0x11}, 3},         {{MJ_OP_TING, 0}, 5},    {{MJ_OP_XIAO, 0}, 6},
      {{MJ_OP_GANG_ADDED, 0x12}, 4}, {{MJ_OP_PENG, 0x13}, 2}, {{MJ_OP_CHI_MID, 0x14}, 1},
  };
  const float w = 1024;
  for (int mask = 0; mask < 64; ++mask) {
    // The discard flag is in every set but gets no button, so mask 0 expects pass alone, at 924.
    // Mask 5 adds MJ_OP_HU at 774 and MJ_OP_XIAO at 604, with no gap left for the kind between
    // them.
    std::vector<MJ_OPERATE> offers = {{MJ_OP_FLAG_DISCARD, 0}};
    std::vector<std::pair<float, int>> expected = {{w - 100, 0}};
    float x = w - 250;
    for (int k = 0; k < 6; ++k) {
      if ((mask & (1 << k)) != 0) {
        offers.push_back(kinds[k].first);
        expected.emplace_back(x, kinds[k].second);
        x -= 170;
      }
    }
    auto bar = Show(offers);
    EXPECT_EQ(Buttons(bar.get()), expected) << mask;
    bar->RemoveFromParent();
  }
}

TEST_F(BtnTest, CodesMatchExactly) {
  // Neither offer counts as its kind, although one contains the pung code and the other the 0x40
  // kong bit; the single button is pass.
  auto bar = Show({{MJ_OP_PENG | MJ_OP_FLAG_DISCARD, 0x21}, {0x8040, 0x22}});
  EXPECT_EQ(Buttons(bar.get()).size(), 1u);
}

TEST_F(BtnTest, FixedButtonsReportTheirCodes) {
  auto bar = Show({{MJ_OP_HU, 0x27}, {MJ_OP_TING, 0x11}, {MJ_OP_XIAO, 0x12}});
  struct Case {
    float x;
    MJ_OPERATE report;
  };
  // Only the win hands its tile on: ting is offered with 0x11 and reported with 0. Clearing
  // reported_ before each tap makes a button that does nothing fail instead of passing on the
  // previous report.
  for (const Case& c : {Case{1024 - 100, {0, 0}}, Case{1024 - 250, {MJ_OP_HU, 0x27}}, Case{1024 - 420, {MJ_OP_TING, 0}},
                        Case{1024 - 590, {MJ_OP_XIAO, 0}}}) {
    reported_.reset();
    host_.Tap({c.x, 200});
    ASSERT_TRUE(reported_) << c.x;
    EXPECT_EQ(*reported_, c.report);
  }
}

TEST_F(BtnTest, SinglePungReportsAtOnce) {
  Show({{MJ_OP_PENG, 0x33}});
  host_.Tap({1024 - 250, 200});
  ASSERT_TRUE(reported_);
  EXPECT_EQ(*reported_, (MJ_OPERATE{MJ_OP_PENG, 0x33}));
}

TEST_F(BtnTest, TwoKongsOpenAChoiceThatReportsThePick) {
  auto bar = Show({{MJ_OP_GANG_EXPOSED, 0x21}, {MJ_OP_GANG_EXPOSED, 0x25}});
  host_.Tap({1024 - 250, 200});
  EXPECT_FALSE(reported_);
  ASSERT_TRUE(bar->m_pSelectLayer);
  EXPECT_FLOAT_EQ(bar->m_pSelectLayer->ContentSize().width, 516);
  // The second option's button, at 65 + 243 + 70 from the layer's left edge.
  const engine::Vec2 corner = bar->m_pSelectLayer->ConvertToWorldSpace({0, 0});
  host_.Tap(corner + engine::Vec2{65 + 243 + 70, 85});
  ASSERT_TRUE(reported_);
  EXPECT_EQ(*reported_, (MJ_OPERATE{MJ_OP_GANG_EXPOSED, 0x25}));
  // Pressing the kong again closes the choice.
  host_.Tap({1024 - 250, 200});
  // This also shows that the pick left the choice open, since a press on a closed one would have
  // opened it.
  EXPECT_FALSE(bar->m_pSelectLayer);
}

TEST_F(BtnTest, ChoiceWithoutPreviewKeepsItsButton) {
  // 0x8040 has a kong bit but shows no meld: it keeps an option button.
  auto bar = Show({{MJ_OP_GANG_CONCEALED, 0x21}, {0x8040, 0x25}});
  host_.Tap({1024 - 250, 200});
  ASSERT_TRUE(bar->m_pSelectLayer);
  int melds = 0;
  int buttons = 0;
  for (const auto& child : bar->m_pSelectLayer->Children()) {
    melds += dynamic_cast<BaseMJOPCard*>(child.get()) != nullptr ? 1 : 0;
    buttons += dynamic_cast<ui::CButton*>(child.get()) != nullptr ? 1 : 0;
  }
  // Only 0x21 has a meld to show, but the second option still occupies its usual slot, so the same
  // offset as with two melds hits it.
  EXPECT_EQ(melds, 1);
  EXPECT_EQ(buttons, 2);
  const engine::Vec2 corner = bar->m_pSelectLayer->ConvertToWorldSpace({0, 0});
  host_.Tap(corner + engine::Vec2{65 + 243 + 70, 85});
  ASSERT_TRUE(reported_);
  EXPECT_EQ(reported_->code, 0x8040);
}

class NarrowBtnTest : public BtnTest {
 protected:
  NarrowBtnTest() : BtnTest({600, 768}) {}
};

TEST_F(NarrowBtnTest, ChoiceNearTheLeftEdgeIsPulledIn) {
  // Pass at 500, kong 350, pung 180, chow 10: the chow's choice would start left of the window.
  auto bar = Show({{MJ_OP_GANG_EXPOSED, 0x11}, {MJ_OP_PENG, 0x12}, {MJ_OP_CHI_LOW, 0x13}, {MJ_OP_CHI_HIGH, 0x15}});
  // Both chow codes share this one button, so pressing it has to open a choice.
  host_.Tap({10, 200});
  ASSERT_TRUE(bar->m_pSelectLayer);
  EXPECT_FLOAT_EQ(bar->m_pSelectLayer->ConvertToWorldSpace({0, 0}).x, 0);
  EXPECT_FLOAT_EQ(bar->m_pSelectLayer->PositionY(), 300);
}

}  // namespace
}  // namespace MJ::testing
