/*
 * Checks that the rule panel refuses null texts, shows its text from the top and, while open,
 * keeps touches from what lies behind it. The layout test finds the scroll view among the panel's
 * children and compares world positions for a short and a long text. The last fixtures draw the
 * panel at two window sizes and save the pictures.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/widget/label.h"
#include "engine/widget/scroll_view.h"
#include "ui/button.h"
#include "ui/game_rule_panel.h"
#include "ui_environment.h"
#include "ui_fixture.h"

namespace ui {
namespace {

std::string Lines(int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) {
    text += "第" + std::to_string(i) + "条：出牌规则说明\n";
  }
  return text;
}

// Looks at direct children only and returns null if none is a scroll view. TextTop does not check
// for that, so a test should assert the view first.
engine::ScrollView* ViewOf(CGameRulePanel* panel) {
  for (const auto& child : panel->Children()) {
    if (auto* view = dynamic_cast<engine::ScrollView*>(child.get())) {
      return view;
    }
  }
  return nullptr;
}

class RulePanel : public testing::UiTest {
 protected:
  // The world y of the top edge of the body text.
  float TextTop(CGameRulePanel* panel) {
    engine::ScrollView* view = ViewOf(panel);
    // Relies on the body text being the first child in the container.
    engine::Node* body = view->Container()->Children()[0].get();
    return body->ConvertToWorldSpace({0, body->ContentSize().height}).y;
  }
};

TEST_F(RulePanel, NullTextsMakeNoPanel) {
  EXPECT_FALSE(CGameRulePanel::create(nullptr, "rules"));
  EXPECT_FALSE(CGameRulePanel::create("斗地主", nullptr));
}

TEST_F(RulePanel, TheTextStartsAtTheTopOfTheViewLongOrShort) {
  // 384 + 210 = 594. The view starts at y = 384 - 210 = 174, so it is 420 tall, and the text is
  // expected to begin at 564.
  const float viewTop = 768.0f / 2 + 210;
  for (int lines : {3, 40}) {
    auto panel = CGameRulePanel::create("斗地主", Lines(lines).c_str());
    ASSERT_TRUE(panel);
    scene_->AddChild(panel);
    engine::ScrollView* view = ViewOf(panel.get());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Position(), engine::Vec2(1024.0f / 2 - 360, 768.0f / 2 - 210));
    EXPECT_EQ(view->ContentOffset(), view->MinContainerOffset());
    // The content is 30 taller than the text, the spare room at its top.
    EXPECT_NEAR(TextTop(panel.get()), viewTop - 30, 0.5f) << lines;
    // Without this the second panel would open on top of the first.
    panel->RemoveFromParent();
  }
}

TEST_F(RulePanel, BackKeyAndCloseButtonCloseOnlyThePanel) {
  int behind = 0;
  auto button = CButton::create("common/closeBtn.png");
  button->SetPosition(100, 100);
  button->setButtonEvent(CButton::kClicked, [&](CButton::BtEvent) { ++behind; });
  scene_->AddChild(button);
  auto table = engine::Layer::Create();
  scene_->AddChild(table);

  engine::WeakRef<CGameRulePanel> panel = CGameRulePanel::create("斗地主", "规则").get();
  table->AddChild(panel.get(), 1000);
  Settle();
  // Modal: the button behind the panel takes nothing.
  host_.Tap({100, 100});
  EXPECT_EQ(behind, 0);
  EXPECT_NE(host_.FindByText("斗地主"), nullptr);
  host_.Back();
  Settle();
  EXPECT_FALSE(panel);
  EXPECT_NE(table->Parent(), nullptr);

  panel = CGameRulePanel::create("斗地主", "规则").get();
  table->AddChild(panel.get(), 1000);
  Settle();
  // The close button, at 902, 624.
  host_.Tap({1024.0f / 2 + 390, 768.0f / 2 + 240});
  Settle();
  EXPECT_FALSE(panel);
  // The same tap now counts, which shows that the earlier one was stopped by the panel and not by
  // a dead button.
  host_.Tap({100, 100});
  EXPECT_EQ(behind, 1);
}

class RulePanelScreenshot : public testing::UiTest {
 protected:
  explicit RulePanelScreenshot(engine::Size design) : UiTest(design, true) {}
  // GTEST_SKIP only returns from this function, so a test should do nothing after calling it.
  void Shoot(const std::string& name) {
    if (!host_.CanDraw()) {
      GTEST_SKIP() << "no renderer";
    }
    scene_->AddChild(engine::ColorLayer::Create({29, 90, 69, 255}));
    auto panel = CGameRulePanel::create("斗地主", ("【基本规则】\n" + Lines(20)).c_str());
    scene_->AddChild(panel);
    host_.Step(2);
    EXPECT_TRUE(host_.Screenshot(ui_test::ScreenshotPath(name)));
    EXPECT_TRUE(host_.MissingResources().empty());
  }
};

// TEST_F builds its fixture without arguments, so each window size needs a class of its own.
class RulePanel4x3 : public RulePanelScreenshot {
 protected:
  RulePanel4x3() : RulePanelScreenshot({1024, 768}) {}
};
class RulePanel16x9 : public RulePanelScreenshot {
 protected:
  RulePanel16x9() : RulePanelScreenshot({1365, 768}) {}
};

TEST_F(RulePanel4x3, Screenshot) {
  Shoot("rule_panel_1024x768.png");
}
TEST_F(RulePanel16x9, Screenshot) {
  Shoot("rule_panel_1365x768.png");
}

}  // namespace
}  // namespace ui
