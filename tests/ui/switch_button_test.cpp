/*
 * Tests a two-state switch whose on and off pictures take turns on a track. State can change by a
 * tap or by a call, and the call decides whether the listener hears of it.
 */
#include "ui/switch_button.h"

#include "ui_fixture.h"

namespace ui {
namespace {

struct Listener : engine::Node {
  void OnChanged(engine::Object* sender) {
    ++calls;
    // The cast is unchecked, so this handler may only be connected to a CSwitchButton.
    last = static_cast<CSwitchButton*>(sender)->isSwitchOn();
  }
  int calls = 0;
  bool last = true;
};

class SwitchTest : public testing::UiTest {
 protected:
  SwitchTest() {
    Picture("t/track.png", 120, 50);
    Picture("t/on.png", 50, 50);
    Picture("t/off.png", 50, 50);
  }
};

TEST_F(SwitchTest, QuietSetKeepsTheHandlerOutATapCallsIt) {
  // One picture that cannot be found is enough for create to return null.
  EXPECT_FALSE(CSwitchButton::create("t/track.png", "t/on.png", "t/none.png"));
  auto button = CSwitchButton::create("t/track.png", "t/on.png", "t/off.png");
  ASSERT_TRUE(button);
  EXPECT_EQ(button->ContentSize(), engine::Size(120, 50));
  EXPECT_EQ(button->offSprite()->Position(), engine::Vec2(120, 25));
  EXPECT_TRUE(button->isSwitchOn());
  EXPECT_TRUE(button->onSprite()->IsVisible());
  EXPECT_FALSE(button->offSprite()->IsVisible());
  auto listener = engine::MakeRef<Listener>();
  // The selector is typed for a base class, so it must be paired with an object that really is a
  // Listener, as here.
  button->setOnChangedEvent(listener.get(), static_cast<CSwitchButton::Selector>(&Listener::OnChanged));
  button->SetPosition(100, 100);
  scene_->AddChild(button);

  // The first argument is the new state, the second whether to call the listener. Even a quiet
  // change swaps the sprites.
  button->setOnOff(false, false);
  EXPECT_EQ(listener->calls, 0);
  EXPECT_FALSE(button->onSprite()->IsVisible());
  EXPECT_TRUE(button->offSprite()->IsVisible());
  host_.Tap({110, 110});
  EXPECT_EQ(listener->calls, 1);
  EXPECT_TRUE(listener->last);
  button->setOnOff(false, true);
  EXPECT_EQ(listener->calls, 2);
  EXPECT_FALSE(listener->last);
  // Unchanged: nothing.
  button->setOnOff(false, true);
  EXPECT_EQ(listener->calls, 2);

  // Disabled, it takes no touch but keeps its look.
  button->setEnabled(false);
  host_.Tap({110, 110});
  EXPECT_EQ(listener->calls, 2);
  EXPECT_TRUE(button->offSprite()->IsVisible());
  // A press that ends outside does not toggle.
  button->setEnabled(true);
  host_.TouchDown({110, 110});
  host_.TouchUp({600, 600});
  // The switch was off before the press, so off here means that no toggle took place.
  EXPECT_FALSE(button->isSwitchOn());
}

}  // namespace
}  // namespace ui
