/*
 * Exercises the templates that add back-key, touch, click and slide behaviour to a layer or node.
 * Small structs derive from them and only count their callbacks, then real taps and key presses
 * are sent through the host and the counts compared. What matters in most cases is which of
 * several overlapping nodes gets the event. Nodes are added to the scene before events are sent to
 * them.
 */
#include "engine/scene/layer.h"
#include "ui/ani_layer.h"
#include "ui/base_layer.h"
#include "ui/button.h"
#include "ui/click_event_node.h"
#include "ui/click_outside_to_close.h"
#include "ui/key_back_layer.h"
#include "ui_fixture.h"

namespace ui {
namespace {

// A back-key layer that notes its presses instead of closing, unless told to close.
struct BackLayer : KeyBackLayerT<engine::Layer> {
  // Counts first, so a press is noted even when the base handler then takes the layer off its
  // parent.
  void onBackKeyClicked() override {
    ++presses;
    if (closes) {
      KeyBackLayerT<engine::Layer>::onBackKeyClicked();
    }
  }
  int presses = 0;
  bool closes = false;
};

// The inside handler returns true on every call, since the count is at least 1 after the
// increment; the outside handler returns false.
struct Panel : OrderedTouchNodeT<engine::Layer> {
  bool onInsideClicked(const engine::Touch&) override { return ++inside > 0; }
  bool onOutsideClicked(const engine::Touch&) override {
    ++outside;
    return false;
  }
  int inside = 0;
  int outside = 0;
};

struct Popup : ClickOutsideToCloseT<engine::Layer> {};

struct Clicker : ClickEventNodeT<engine::Node, 0> {
  void onTouched() override { ++touched; }
  // Removing the node from inside its own callback is the case under test, so nothing here touches
  // members after RemoveFromParent.
  void onClicked() override {
    ++clicked;
    if (removes) {
      RemoveFromParent();
    }
  }
  int touched = 0;
  int clicked = 0;
  bool removes = false;
};

class MixinTest : public testing::UiTest {};

TEST_F(MixinTest, BackReachesOnlyTheTopLayerOnce) {
  // Nothing registered under the scene: a press does nothing.
  host_.Back();
  auto table = engine::MakeRef<BackLayer>();
  scene_->AddChild(table);
  auto dialog = engine::MakeRef<BackLayer>();
  dialog->closes = true;
  table->AddChild(dialog, 10);
  // With z -5 this layer lies behind its own parent. The order from the top is therefore dialog,
  // table, below, and the second press must stop at the table.
  auto below = engine::MakeRef<BackLayer>();
  table->AddChild(below, -5);
  host_.Back();
  EXPECT_EQ(dialog->presses, 1);
  EXPECT_EQ(table->presses, 0);
  EXPECT_EQ(dialog->Parent(), nullptr);
  Settle();
  host_.Back();
  EXPECT_EQ(table->presses, 1);
  EXPECT_EQ(below->presses, 0);
}

// Both panels cover x 100 to 300 and y 100 to 200 with equal z, so the one added last is on top.
TEST_F(MixinTest, OnlyTheTopNodeTakesTouchesAndItsEdgesMiss) {
  auto under = engine::MakeRef<Panel>();
  under->SetContentSize({200, 100});
  under->SetPosition(100, 100);
  scene_->AddChild(under);
  auto panel = engine::MakeRef<Panel>();
  panel->SetContentSize({200, 100});
  panel->SetPosition(100, 100);
  scene_->AddChild(panel);
  Settle();
  host_.Tap({150, 150});
  EXPECT_EQ(panel->inside, 1);
  EXPECT_EQ(under->inside + under->outside, 0);
  // The left and bottom edges and x = width miss.
  for (engine::Vec2 edge : {engine::Vec2{100, 150}, engine::Vec2{150, 100}, engine::Vec2{300, 150}}) {
    host_.Tap(edge);
  }
  EXPECT_EQ(panel->inside, 1);
  EXPECT_EQ(panel->outside, 3);
  // Scaled by 2 about its centre, it takes points up to twice its size in its own coordinates.
  panel->SetIgnoreAnchorPointForPosition(false);
  // With the anchor at the lower left corner the origin stays at (100, 100). The tap at (400, 220)
  // becomes (300 / 2, 120 / 2) = (150, 60) in the panel, inside 200 by 100, though it would miss
  // the unscaled panel.
  panel->SetAnchorPoint({0, 0});
  panel->SetScale(2);
  host_.Tap({100 + 2 * 150, 100 + 2 * 60});
  EXPECT_EQ(panel->inside, 2);
}

TEST_F(MixinTest, AnOutsideTouchClosesThePopupAndReachesTheButtonBehind) {
  Picture("t/button.png", 80, 40);
  auto button = CButton::create("t/button.png");
  button->SetPosition(600, 600);
  int clicks = 0;
  button->setButtonEvent(CButton::kClicked, [&](CButton::BtEvent) { ++clicks; });
  scene_->AddChild(button);
  auto popup = engine::MakeRef<Popup>();
  popup->SetContentSize({200, 200});
  popup->SetPosition(100, 100);
  scene_->AddChild(popup);
  popup->SetTouchPriority(-10);
  Settle();
  host_.Tap({150, 150});
  EXPECT_NE(popup->Parent(), nullptr);
  // One tap has two effects: it lies outside the popup, which closes, and it still arrives at the
  // button as a click.
  host_.Tap({600, 600});
  EXPECT_EQ(popup->Parent(), nullptr);
  EXPECT_EQ(clicks, 1);
}

TEST_F(MixinTest, ClickNodeReportsDownAndClickAndMayRemoveItself) {
  auto clicker = engine::MakeRef<Clicker>();
  clicker->SetContentSize({100, 100});
  clicker->SetPosition(10, 10);
  scene_->AddChild(clicker);
  host_.TouchDown({50, 50});
  // Released outside the node, so the press counts as touched but not as clicked.
  host_.TouchUp({500, 500});
  EXPECT_EQ(clicker->touched, 1);
  EXPECT_EQ(clicker->clicked, 0);
  clicker->removes = true;
  Clicker* raw = clicker.get();
  // Drops the test's own reference, leaving the scene to hold the node when onClicked removes it.
  // The reads through raw come before the next Step.
  clicker = nullptr;
  host_.Tap({50, 50});
  EXPECT_EQ(raw->clicked, 1);
  EXPECT_EQ(raw->Parent(), nullptr);
  host_.Step(1);
}

struct Slider : KeyBackLayerT<AniLayerT<engine::Layer>> {
  // The guard makes back do nothing while the panel is still sliding in or already closing.
  void onBackKeyClicked() override {
    if (canStartClosing()) {
      DoCloseAction();
    }
  }
};

TEST_F(MixinTest, AnimatedPanelSlidesInAndOutAndReportsItsClose) {
  const float width = 1024;
  auto panel = engine::MakeRef<Slider>();
  // MakeRef only constructs the object, so init has to be called by hand before the panel joins
  // the scene.
  ASSERT_TRUE(panel->init());
  scene_->AddChild(panel);
  int closed = 0;
  panel->setCloseCallback([&] { ++closed; });
  host_.StepSeconds(0.25f);
  // The whole scene slides, carrying the panel with it. Half way, the scene is at 512 and the
  // content at -1024 within it, so the content shows at -512.
  EXPECT_NEAR(scene_->PositionX(), width / 2, 20);
  EXPECT_EQ(panel->contentLayer()->PositionX(), -width);
  // Not yet open: back does not close it.
  host_.Back();
  EXPECT_FALSE(panel->isClosing());
  host_.StepSeconds(0.3f);
  EXPECT_TRUE(panel->isOpened());
  EXPECT_EQ(scene_->Position(), engine::Vec2(0, 0));
  EXPECT_EQ(panel->contentLayer()->Position(), engine::Vec2(0, 0));

  host_.Back();
  EXPECT_TRUE(panel->isClosing());
  EXPECT_FALSE(panel->canStartClosing());
  // Closing starts with the content back at -1024 and the scene near +1024. The two cancel out, so
  // the panel does not jump on screen before the slide back.
  EXPECT_EQ(panel->contentLayer()->PositionX(), -width);
  host_.Step(1);
  EXPECT_GT(scene_->PositionX(), width * 0.9f);
  host_.StepSeconds(0.6f);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(panel->Parent(), nullptr);
  EXPECT_EQ(scene_->Position(), engine::Vec2(0, 0));
}

}  // namespace
}  // namespace ui
