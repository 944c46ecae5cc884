/*
 * Sends touches through the host to buttons in a scene and checks the events, click sounds and
 * pictures that result. NotingButton records what it is told and ButtonTest places such buttons
 * over a known rectangle, so a test reads the outcome from the button itself. Later tests cover
 * how touches pass between overlapping nodes and what happens when a handler removes the button's
 * own panel. Removed nodes are released on a later host step, so lifetime checks step the host
 * first.
 */
#include "ui/button.h"

#include "engine/scene/layer.h"
#include "ui/base_layer.h"
#include "ui/button_with_red_sign.h"
#include "ui/gray_sprite.h"
#include "ui_fixture.h"

namespace ui {
namespace {

// A button that notes its events and every click sound it would play.
struct NotingButton : CButton {
  static engine::Ref<NotingButton> Make(const char* normal, const char* selected = nullptr) {
    auto button = engine::MakeRef<NotingButton>();
    button->init(engine::Sprite::Create(normal), selected ? engine::Sprite::Create(selected) : nullptr,
                 CGraySprite::create(normal));
    // The handlers capture a plain pointer because the button itself keeps them; a Ref here would
    // make the button hold itself alive.
    button->setButtonEvent(kTouchDown, [b = button.get()](BtEvent e) { b->events.push_back(e); });
    button->setButtonEvent(kReleasedOutside, [b = button.get()](BtEvent e) { b->events.push_back(e); });
    button->setButtonEvent(kClicked, [b = button.get()](BtEvent e) { b->events.push_back(e); });
    return button;
  }
  void playClickSnd() override {
    // Counts only while the shared sound switch is on, so a muted click leaves the number
    // unchanged even if this method is called.
    sounds += IsBtnClickSndEnabled() ? 1 : 0;
    CButton::playClickSnd();
  }
  std::vector<int> events;
  int sounds = 0;
};

class ButtonTest : public testing::UiTest {
 protected:
  ButtonTest() {
    Picture("t/normal.png", 100, 40);
    Picture("t/pressed.png", 100, 40);
  }
  // A button centred at (200, 200), 100 x 40.
  engine::Ref<NotingButton> Place(const char* selected = nullptr, engine::Node* parent = nullptr) {
    auto button = NotingButton::Make("t/normal.png", selected);
    // At this position the 100 x 40 button covers x 150 to 250 and y 180 to 220, the ranges the
    // touch points in the tests are chosen around.
    button->SetPosition(200, 200);
    (parent != nullptr ? parent : scene_)->AddChild(button);
    return button;
  }
};

TEST_F(ButtonTest, DraggedOutAndBackClicksReleasedOutsideDoesNot) {
  auto button = Place();
  EXPECT_EQ(button->ContentSize(), engine::Size(100, 40));
  host_.TouchDown({200, 200});
  EXPECT_TRUE(button->isSelected());
  EXPECT_FLOAT_EQ(button->PositionY(), 196);  // pressed: down by a tenth of its height
  // Leaving the rectangle undoes the pressed look but does not end the touch: the button keeps
  // following it and raises no event yet.
  host_.TouchMove({400, 400});
  EXPECT_FALSE(button->isSelected());
  EXPECT_FLOAT_EQ(button->PositionY(), 200);
  host_.TouchMove({240, 210});
  host_.TouchUp({240, 210});
  // The release at (240, 210) is inside again, so it is a click. Only the place of release
  // decides, and the trip outside leaves no event behind.
  EXPECT_EQ(button->events, (std::vector<int>{CButton::kTouchDown, CButton::kClicked}));
  EXPECT_EQ(button->sounds, 1);

  button->events.clear();
  host_.TouchDown({200, 200});
  host_.TouchUp({300, 300});
  EXPECT_EQ(button->events, (std::vector<int>{CButton::kTouchDown, CButton::kReleasedOutside}));
  EXPECT_EQ(button->sounds, 1);
  // The edges belong to the button.
  host_.Tap({150, 180});
  // (150, 180) is the exact corner, 200 - 50 and 200 - 20, so the bounds test has to include its
  // limits.
  EXPECT_EQ(button->sounds, 2);
}

TEST_F(ButtonTest, PressedPictureOrShrinkInsteadOfMoving) {
  auto pictured = Place("t/pressed.png");
  host_.TouchDown({200, 200});
  EXPECT_TRUE(pictured->selectedSprite()->IsVisible());
  EXPECT_FALSE(pictured->normalSprite()->IsVisible());
  // With a pressed picture the sprites swap and the button neither moves nor shrinks.
  EXPECT_EQ(pictured->Position(), engine::Vec2(200, 200));
  EXPECT_FLOAT_EQ(pictured->Scale(), 1);
  host_.TouchUp({200, 200});
  EXPECT_TRUE(pictured->normalSprite()->IsVisible());
  EXPECT_FALSE(pictured->selectedSprite()->IsVisible());
  // Taken out so that the next button, placed at the same spot, has no rival for the touch.
  pictured->RemoveFromParent();

  auto shrinking = Place();
  shrinking->m_nPressStyle = CButton::kPressShrink;
  shrinking->SetScale(1.5f);
  host_.TouchDown({200, 200});
  // Shrinking works from the current scale, 1.5 x 0.9 = 1.35, and the release has to bring back
  // 1.5 rather than 1.
  EXPECT_FLOAT_EQ(shrinking->Scale(), 1.35f);
  EXPECT_EQ(shrinking->Position(), engine::Vec2(200, 200));
  host_.TouchUp({200, 200});
  EXPECT_FLOAT_EQ(shrinking->Scale(), 1.5f);
}

TEST_F(ButtonTest, DisabledMutedOrUnderAHiddenParentItTakesNothing) {
  // Behind the buttons, a layer that takes what they do not.
  int reached = 0;
  struct Catcher : CBaseLayer {
    int* reached = nullptr;
    // The counter goes up only if the base layer accepts the touch, and the comparison keeps the
    // result true. It is reached through a pointer because a local struct cannot use the test's
    // local variables.
    bool touchBegan(const engine::Touch& touch) override { return CBaseLayer::touchBegan(touch) && ++*reached > 0; }
  };
  auto catcher = engine::MakeRef<Catcher>();
  catcher->init();
  catcher->reached = &reached;
  // Lower numbers are asked first, so at 10 the catcher sees only touches the buttons let through.
  catcher->SetTouchPriority(10);
  scene_->AddChild(catcher);

  auto button = Place();
  button->setEnabled(false);
  EXPECT_TRUE(button->disabledSprite()->IsVisible());
  EXPECT_TRUE(static_cast<engine::Sprite*>(button->disabledSprite())->IsGrey());
  EXPECT_FALSE(button->normalSprite()->IsVisible());
  host_.Tap({200, 200});
  EXPECT_EQ(reached, 1);
  EXPECT_TRUE(button->events.empty());
  button->setEnabled(true);
  EXPECT_TRUE(button->normalSprite()->IsVisible());
  EXPECT_FALSE(button->disabledSprite()->IsVisible());

  auto hidden = engine::Layer::Create();
  scene_->AddChild(hidden);
  auto inner = Place(nullptr, hidden);
  inner->SetPosition(500, 500);
  // The inner button stays visible and enabled itself; the hidden parent alone must make it pass
  // the touch on.
  hidden->SetVisible(false);
  host_.Tap({500, 500});
  EXPECT_EQ(reached, 2);
  EXPECT_TRUE(inner->events.empty());

  CButton::SetBtnClickSndEnabled(false);
  host_.Tap({200, 200});
  // The switch is static and shared by all buttons, so it is turned back on at once to keep later
  // tests from running muted.
  CButton::SetBtnClickSndEnabled(true);
  EXPECT_EQ(button->events.back(), CButton::kClicked);
  EXPECT_EQ(button->sounds, 0);
}

// A panel whose button closes it: the target's handler removes the panel, the function handler still runs.
struct ClosingPanel : engine::Layer {
  void OnClose(engine::Object* button) {
    closedBy = button;
    RemoveFromParent();
  }
  engine::Object* closedBy = nullptr;
};

TEST_F(ButtonTest, AHandlerThatDestroysItsPanelLeavesTheButtonWhole) {
  auto panel = engine::MakeRef<ClosingPanel>();
  // Observes the panel without owning it, so the test can tell when it is really destroyed.
  engine::WeakRef<ClosingPanel> watch(panel.get());
  scene_->AddChild(panel);
  auto button = CButton::create("t/normal.png");
  button->SetPosition(200, 200);
  panel->AddChild(button);
  // The cast turns a ClosingPanel method into the general selector type, which is valid only
  // because the target passed with it is a ClosingPanel.
  button->setButtonEvent(CButton::kClicked, panel.get(), static_cast<CButton::Selector>(&ClosingPanel::OnClose));
  int after = 0;
  button->setButtonEvent(CButton::kClicked, [&](CButton::BtEvent) { ++after; });
  CButton* raw = button.get();
  // With both local references dropped, the scene alone owns the panel and the panel owns the
  // button, so OnClose removes their last owner in the middle of the click.
  button = nullptr;
  panel = nullptr;
  host_.Tap({200, 200});
  EXPECT_EQ(after, 1);
  // The panel can still be read here because its release waits for the next step; raw serves only
  // as an address to compare.
  EXPECT_EQ(watch->closedBy, raw);
  host_.Step(1);
  EXPECT_FALSE(watch);

  // Event numbers above 2 bind nothing; a target that went away is not called.
  auto lone = NotingButton::Make("t/normal.png");
  lone->setButtonEvent(3, [&](CButton::BtEvent) { ADD_FAILURE(); });
  {
    auto gone = engine::MakeRef<ClosingPanel>();
    lone->setButtonEvent(CButton::kClicked, gone.get(), static_cast<CButton::Selector>(&ClosingPanel::OnClose));
  }
  // Lets any delayed release of the target finish, so the click below meets a binding whose target
  // no longer exists. The function handler set in Make must still record it.
  host_.Step(1);
  lone->SetPosition(200, 200);
  scene_->AddChild(lone);
  host_.Tap({200, 200});
  EXPECT_EQ(lone->events.back(), CButton::kClicked);
}

TEST_F(ButtonTest, PriorityDecidesWhichOfTwoOverlappingButtonsTakesTheTouch) {
  auto first = Place();
  auto second = Place();
  // At equal priority the one registered last goes first.
  host_.Tap({200, 200});
  EXPECT_TRUE(first->events.empty());
  // Two events are one full tap, touch down and click.
  EXPECT_EQ(second->events.size(), 2u);
  first->setPriority(-1);
  host_.Tap({200, 200});
  EXPECT_EQ(first->events.size(), 2u);
  // Still 2: the new priority applies to a button already in the scene, and the first one to take
  // the touch keeps it from the other.
  EXPECT_EQ(second->events.size(), 2u);
}

TEST_F(ButtonTest, RedSignStartsHiddenAndFollowsItsOwner) {
  auto button = CButtonWithRedSign::create("t/normal.png");
  ASSERT_TRUE(button);
  ASSERT_NE(button->sign(), nullptr);
  EXPECT_EQ(button->sign()->PictureName(), CButtonWithRedSign::kSignPicture);
  // The sign exists from creation but stays hidden until EnableRedSign, so sign() can be used
  // before that.
  EXPECT_FALSE(button->sign()->IsVisible());
  button->EnableRedSign(true);
  button->SetSignPos({90, 30});
  button->SetSignScale(0.5f);
  EXPECT_TRUE(button->sign()->IsVisible());
  EXPECT_EQ(button->sign()->Position(), engine::Vec2(90, 30));
  EXPECT_FLOAT_EQ(button->sign()->Scale(), 0.5f);
}

TEST_F(ButtonTest, MissingPicturesGiveAnEmptyButton) {
  auto button = CButton::create("t/none.png");
  // A missing file still gives a button, but with zero size and null sprites, so callers must
  // check the sprite pointers and not just the button.
  ASSERT_TRUE(button);
  EXPECT_EQ(button->ContentSize(), engine::Size(0, 0));
  EXPECT_EQ(button->normalSprite(), nullptr);
  EXPECT_EQ(button->disabledSprite(), nullptr);
  scene_->AddChild(button);
  // The button was never positioned; the tap only has to get through without touching the null
  // sprites.
  host_.Tap({0, 0});
}

}  // namespace
}  // namespace ui
