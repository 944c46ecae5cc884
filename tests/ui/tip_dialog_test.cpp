/*
 * Tests the tip dialog: its size and buttons as derived from text and flags, and the event it
 * reports for a button, the back key or a touch outside. Most tests open it through a helper that
 * records events from the callback. The flag word selects the buttons as well as dimming, outside
 * touches and automatic removal, so cases are mainly sets of flag values. Dialogs can be stacked,
 * and then only the top one may react.
 */
#include "ui/tip_dialog.h"

#include "engine/widget/label.h"
#include "ui_fixture.h"

namespace ui {
namespace {

class TipDialogTest : public testing::UiTest {
 protected:
  // The callback writes here through a plain pointer, so the record is kept on the heap, where its
  // address survives the return from Show. It must outlive the dialog's last event. The dialog
  // pointer does not own.
  struct Shown {
    CTipDialog* dialog;
    std::vector<int> events;
  };
  // A dialog on the scene that notes what it reports.
  std::unique_ptr<Shown> Show(const std::string& text, std::uint16_t flags, int z = 0, int touchOrder = 0) {
    auto shown = std::make_unique<Shown>();
    Shown* raw = shown.get();
    raw->dialog = CTipDialog::popup(
        scene_, text, flags, [raw](CTipDialog::EventType e) { raw->events.push_back(e); }, z, touchOrder, 400);
    Settle();
    return shown;
  }
  static engine::Vec2 Centre() { return {512, 384}; }
  // The centre of a button in world points.
  static engine::Vec2 At(CButton* button) { return button->ConvertToWorldSpaceAR({}); }
  // Looks at the frame's direct children only, so a label inside a button is not found. Returns
  // null if there is none.
  static engine::Label* LabelOf(CTipDialog* dialog) {
    for (const auto& child : dialog->frame()->Children()) {
      if (auto* label = dynamic_cast<engine::Label*>(child.get())) {
        return label;
      }
    }
    return nullptr;
  }
};

TEST_F(TipDialogTest, FrameIsSizedFromTheTextWithAFloorByButtons) {
  const engine::Size textSize = engine::Label::Create("好", "arial", CTipDialog::kFontSize)->ContentSize();
  struct Case {
    std::uint16_t flags;
    float width;
    float height;
    std::vector<float> buttonX;
  };
  // The text height plus 128 is the frame height without buttons; a button row adds 103. The cast
  // drops fractions, as frame sizes are whole numbers.
  const int lh = static_cast<int>(textSize.height + 128);
  // Widths are 128 plus a minimum text area: 170 for one button and 230 more for each further one,
  // so two give 128 + 400 = 528. Buttons stand 230 apart around the middle, for two at 264 - 115
  // and 264 + 115.
  const Case cases[] = {
      {0x31, 298, static_cast<float>(lh + 103), {149}},
      {0x33, 528, static_cast<float>(lh + 103), {264 - 115, 264 + 115}},
      {0x72, 528, static_cast<float>(lh + 103), {264 - 115, 264 + 115}},
      {0x10, 228, static_cast<float>(lh), {}},
      // Three buttons, which no caller asks for: side by side, the text area wide enough for them.
      {0x53, 758, static_cast<float>(lh + 103), {379 - 230, 379, 379 + 230}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags);
    auto dialog = CTipDialog::create("好", c.flags);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->frameSize(), engine::Size(c.width, c.height));
    ASSERT_EQ(dialog->buttons().size(), c.buttonX.size());
    for (std::size_t i = 0; i < c.buttonX.size(); ++i) {
      EXPECT_EQ(dialog->buttons()[i]->Position(), engine::Vec2(c.buttonX[i], 100));
      EXPECT_EQ(dialog->buttons()[i]->m_nPressStyle, CButton::kPressShrink);
    }
    EXPECT_EQ(LabelOf(dialog)->PositionY(), c.buttonX.empty() ? 64 : 166);
    EXPECT_EQ(dialog->Opacity(), 127);
  }
  // Cancel before Retry, by its picture.
  auto retry = CTipDialog::create("好", 0x72);
  EXPECT_EQ(retry->buttons()[0]->normalSprite()->PictureName(), "common/tip/cancel.png");
  EXPECT_EQ(retry->buttons()[1]->normalSprite()->PictureName(), "common/tip/retry.png");
  // A wide text sets the width itself; undimmed dialogs are clear.
  const std::string wide(60, 'W');
  // Here the text is wider than the one-button minimum, so its width plus 128 counts. The flags
  // lack the 0x10 that all cases above carry, hence opacity 0.
  auto broad = CTipDialog::create(wide, 0x01);
  const float wideWidth = engine::Label::Create(wide, "arial", CTipDialog::kFontSize)->ContentSize().width;
  EXPECT_EQ(broad->frameSize().width, static_cast<float>(static_cast<int>(wideWidth + 128)));
  EXPECT_EQ(broad->Opacity(), 0);
}

TEST_F(TipDialogTest, BackActsAsCancelThenCloseThenOk) {
  struct Case {
    std::uint16_t flags;
    std::vector<int> events;
  };
  // 0x31 and 0x35 differ only in 0x04, which adds Close; back then reports Close although OK is
  // present too.
  const Case cases[] = {
      {0x72, {CTipDialog::kEventCancel}},
      {0x31, {CTipDialog::kEventOk}},
      {0x35, {CTipDialog::kEventClose}},
      {0x70, {CTipDialog::kEventRetry}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags);
    auto shown = Show("网络连接已断开", c.flags);
    if (c.flags == 0x70) {
      // Retry alone: back does nothing; the button reports Retry.
      host_.Back();
      // Back left the dialog open as well, so its button can still be tapped.
      EXPECT_TRUE(shown->events.empty());
      host_.Tap(At(shown->dialog->buttons()[0]));
    } else {
      host_.Back();
    }
    EXPECT_EQ(shown->events, c.events);
    EXPECT_EQ(shown->dialog->Parent(), nullptr);
    host_.Step(1);
  }
}

TEST_F(TipDialogTest, OnlyTheTopDialogHearsBackAndTouchesStopAtIt) {
  // The lower dialog has the smaller touch order, -1 against 0, yet the back key goes to the one
  // with the higher z.
  auto lower = Show("下面", 0x33, 100, -1);
  auto upper = Show("上面", 0x33, 1000, 0);
  host_.Back();
  EXPECT_TRUE(lower->events.empty());
  EXPECT_EQ(upper->events, (std::vector<int>{CTipDialog::kEventCancel}));
  Settle();
  // The lower dialog's OK button is covered by nothing now and works; a tap on the dim ground does nothing.
  host_.Tap({10, 10});
  EXPECT_TRUE(lower->events.empty());
  host_.Tap(At(lower->dialog->buttons()[0]));
  EXPECT_EQ(lower->events, (std::vector<int>{CTipDialog::kEventOk}));
}

TEST_F(TipDialogTest, OutsideTouchOnADimGroundReportsAndRemoves) {
  auto shown = Show("点击外面关闭", 0x39);
  // The frame is over 231 high with its button row, so a point 80 above the centre is still on it
  // and not outside.
  host_.Tap(Centre() + engine::Vec2(0, 80));
  EXPECT_TRUE(shown->events.empty());
  host_.Tap({5, 5});
  EXPECT_EQ(shown->events, (std::vector<int>{CTipDialog::kEventOutside}));
  EXPECT_EQ(shown->dialog->Parent(), nullptr);

  // Without the flag an outside touch does nothing; without auto-remove the callback closes the dialog itself.
  CTipDialog* kept = nullptr;
  // The callback captures the variable by reference, because the pointer is assigned only when
  // popup returns; it is read later, when the button is tapped.
  kept = CTipDialog::popup(
      scene_, "留下", 0x11,
      [&](CTipDialog::EventType e) {
        if (e == CTipDialog::kEventOk) {
          kept->RemoveFromParent();
        }
      },
      0, 0);
  Settle();
  host_.Tap({5, 5});
  EXPECT_NE(kept->Parent(), nullptr);
  host_.Tap(At(kept->buttons()[0]));
  EXPECT_EQ(kept->Parent(), nullptr);
  host_.Step(1);
}

TEST_F(TipDialogTest, AnEmptyCallbackStillRemovesAndDialogsAreNeverScaled) {
  auto dialog = CTipDialog::popupWithOKCancel(scene_, "无回调", nullptr, 0, 0);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->flags(), 0x33);
  dialog->setScale(2);
  // setScale leaves both the dialog and its frame at 1.
  EXPECT_FLOAT_EQ(dialog->Scale(), 1);
  EXPECT_FLOAT_EQ(dialog->frame()->Scale(), 1);
  // The dialog was opened with touch order 0, and its buttons come out one lower, at -1.
  EXPECT_EQ(dialog->buttons()[0]->priority(), -1);
  Settle();
  // No callback was given, so the removal seen next comes from the dialog itself.
  host_.Tap(At(dialog->buttons()[1]));
  EXPECT_EQ(dialog->Parent(), nullptr);
  EXPECT_EQ(CTipDialog::popupWithOK(scene_, "OK", nullptr, 0, 0)->flags(), 0x31);
}

}  // namespace
}  // namespace ui
