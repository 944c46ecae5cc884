/*
 * Checks the geometry, timing and touch handling of the chat widgets by reading their state
 * instead of taking pictures. A test adds a widget to the fixture's scene, advances the host's
 * time or sends it touches, and then looks at sizes, text, recorded events or the parent. A closed
 * widget is one without a parent, so a test that holds its own reference can still read it
 * afterwards. Several limits are approached from both sides, such as a drag of 30 and one of 31.
 */
#include <cmath>

#include "engine/input/touch.h"
#include "ui/animate_packer.h"
#include "ui/base_layer.h"
#include "ui/phrase_chat_dlg.h"
#include "ui/text_chat_bubble.h"
#include "ui/voice_chat_bubble.h"
#include "ui/voice_chat_button.h"
#include "ui/voice_chat_tip.h"
#include "ui_fixture.h"

namespace ui {
namespace {

constexpr const char* kVoiceAnimations = "game/common/TableChat/VoiceChat.xml";

// The base is built first and destroyed last, so its host is there both when the animations are
// loaded and when they are freed.
class ChatWidgetsTest : public testing::UiTest {
 protected:
  ChatWidgetsTest() { AnimatePacker::getInstance()->loadAnimations(kVoiceAnimations); }
  ~ChatWidgetsTest() override { AnimatePacker::getInstance()->freeAnimations(kVoiceAnimations); }

  static ChatBubbleData Data(int placement, float delay = -1, bool fade = false, float offset = 0) {
    ChatBubbleData data;
    data.placement = placement;
    data.arrowOffset = offset;
    data.fade = fade;
    data.closeDelay = delay;
    return data;
  }
};

TEST_F(ChatWidgetsTest, ThePointerStandsOnItsEdgeForTheBubblesFinalSize) {
  // Two lines of text make the bubble larger than its 100 x 100 start on both axes.
  const char* text = "不要走！决战到天亮！\n坑啊，坑啊，都是坑！";
  // Not zero, so that a missing offset or one with the wrong sign moves the expected position.
  const float d = 7;
  struct Case {
    int placement;
    engine::Vec2 anchor;
    bool mirrored;
    float rotation;
    // The position as fractions of the size, plus multiples of the inset and the offset.
    float fx, ix, ox;
    float fy, iy, oy;
  };
  // Placements 0 to 2 stand on the left edge, 3 to 5 on the right edge mirrored, 6 to 8 on the top
  // turned by 90 degrees and 9 to 11 on the bottom turned by -90. The first of each group measures
  // the offset from the middle of its edge, the other two from its ends, always inwards.
  const Case cases[] = {
      {0, {1, 0.5f}, false, 0, 0, 1, 0, 0.5f, 0, 1},   {1, {1, 1}, false, 0, 0, 1, 0, 1, 0, -1},
      {2, {1, 0}, false, 0, 0, 1, 0, 0, 0, 1},         {3, {0, 0.5f}, true, 0, 1, -1, 0, 0.5f, 0, 1},
      {4, {0, 1}, true, 0, 1, -1, 0, 1, 0, -1},        {5, {0, 0}, true, 0, 1, -1, 0, 0, 0, 1},
      {6, {1, 0.5f}, false, 90, 0.5f, 0, 1, 1, -1, 0}, {7, {1, 0}, false, 90, 0, 0, 1, 1, -1, 0},
      {8, {1, 1}, false, 90, 1, 0, -1, 1, -1, 0},      {9, {1, 0.5f}, false, -90, 0.5f, 0, 1, 0, 1, 0},
      {10, {1, 1}, false, -90, 0, 0, 1, 0, 1, 0},      {11, {1, 0}, false, -90, 1, 0, -1, 0, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.placement);
    auto bubble = CTextChatBubble::create(Data(c.placement, -1, false, d), text);
    ASSERT_TRUE(bubble);
    const engine::Size size = bubble->ContentSize();
    const engine::Size label = bubble->label()->ContentSize();
    // A padding of 16 on each side: a label of 168 x 88 gives a bubble of 200 x 120.
    EXPECT_EQ(size, engine::Size(label.width + 32, label.height + 32));
    EXPECT_GT(size.width, 100);
    EXPECT_GT(size.height, 100);
    EXPECT_EQ(bubble->background()->ContentSize(), size);
    engine::Sprite* arrow = bubble->arrow();
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->AnchorPoint(), c.anchor);
    EXPECT_EQ(arrow->IsFlippedX(), c.mirrored);
    EXPECT_EQ(arrow->Rotation(), c.rotation);
    // For a bubble of 200 x 120, placement 1 expects x = 0 + 16 + 0 = 16 and y = 120 + 0 - 7 =
    // 113, which is 7 below the top of the left edge. Placement 9 expects x = 100 + 7 = 107 and y
    // = 16.
    const engine::Vec2 expected{c.fx * size.width + c.ix * 16 + c.ox * d, c.fy * size.height + c.iy * 16 + c.oy * d};
    EXPECT_NEAR(arrow->PositionX(), expected.x, 0.01f);
    EXPECT_NEAR(arrow->PositionY(), expected.y, 0.01f);
  }
  // A placement outside the table leaves the pointer where the sprite put it; a hidden one stays hidden.
  auto odd = CTextChatBubble::create(Data(12), "好");
  EXPECT_EQ(odd->arrow()->Position(), engine::Vec2());
  ChatBubbleData hidden = Data(0);
  hidden.arrowShown = false;
  EXPECT_FALSE(CTextChatBubble::create(hidden, "好")->arrow()->IsVisible());
  // Null text gives an empty reference, not a bubble without text, so callers have to test the
  // result.
  EXPECT_FALSE(CTextChatBubble::create(Data(0), nullptr));
}

TEST_F(ChatWidgetsTest, BubblesCloseAfterTheirDelayUnlessKeptOpen) {
  // A delay as short as 0.1 does not mean closing at once: this bubble is still there after 31.6
  // seconds.
  auto kept = CTextChatBubble::create(Data(0, 0.1f), "好");
  auto fading = CTextChatBubble::create(Data(0, 1.0f, true), "好");
  auto plain = CTextChatBubble::create(Data(0, 1.0f, false), "好");
  int closed = 0;
  fading->closeCallback = [&closed] { ++closed; };
  scene_->AddChild(kept);
  scene_->AddChild(fading);
  scene_->AddChild(plain);
  host_.StepSeconds(1.1f);
  // At 1.1 seconds the plain bubble is gone, while the fading one has only begun to lose opacity
  // and keeps its parent. By 1.6 seconds it is gone too, with its callback run exactly once.
  EXPECT_EQ(plain->Parent(), nullptr);
  EXPECT_NE(fading->Parent(), nullptr);
  EXPECT_LT(fading->Opacity(), 255);
  host_.StepSeconds(0.5f);
  EXPECT_EQ(fading->Parent(), nullptr);
  EXPECT_EQ(closed, 1);
  host_.StepSeconds(30);
  EXPECT_NE(kept->Parent(), nullptr);
}

TEST_F(ChatWidgetsTest, VoiceBubblesNeedASecondAndAKnownSide) {
  // Less than a second of voice, or a side outside 0 to 3, creates nothing.
  EXPECT_FALSE(CVoiceChatBubble::create({0, 0.9f}));
  EXPECT_FALSE(CVoiceChatBubble::create({4, 2}));
  EXPECT_FALSE(CVoiceChatBubble::create({-1, 2}));
  // Indexed by side, so the order matters: left, right, top, bottom.
  const char* pictures[] = {"voiceChatPanelLeft.png", "voiceChatRight.png", "voiceChatPanelTop.png",
                            "voiceChatPanelBottom.png"};
  for (int side = 0; side < 4; ++side) {
    SCOPED_TRACE(side);
    auto bubble = CVoiceChatBubble::create({side, 1.5f});
    ASSERT_TRUE(bubble);
    scene_->AddChild(bubble);
    EXPECT_EQ(bubble->ContentSize(), engine::Size(120, 90));
    host_.StepSeconds(0.3f);
    EXPECT_EQ(host_.FindByPicture(std::string("game/common/TableChat/") + pictures[side]), bubble->Children()[0]);
    // The waves play, mirrored for the right side only.
    EXPECT_TRUE(bubble->waves()->DisplayFrame());
    EXPECT_EQ(bubble->waves()->IsFlippedX(), side == 1);
    // Together with the 0.3 above this makes 1.6 seconds, just past the 1.5 the voice lasts.
    host_.StepSeconds(1.3f);
    EXPECT_EQ(bubble->Parent(), nullptr);
  }
  EXPECT_TRUE(host_.MissingResources().empty());
}

// A phrase dialog that notes the phrases picked instead of sending them.
struct NotingDialog : CPhraseChatDlg {
  void OnPhrasePicked(const Phrase& phrase) override {
    picked.push_back(phrase.id);
    CPhraseChatDlg::OnPhrasePicked(phrase);
  }
  std::vector<int> picked;
};

class PhraseDialogTest : public ChatWidgetsTest {
 protected:
  // Builds the noting subclass with the standard phrases, since the dialog's own create would not
  // make one. The scene holds the dialog after the local reference ends, so the returned pointer
  // is good only while it stays in the scene.
  NotingDialog* Open() {
    auto dialog = CreateInitialised<NotingDialog>(CPhraseChatDlg::DefaultPhrases());
    scene_->AddChild(dialog);
    Settle();
    return dialog.get();
  }
  // The middle of a row in world points, as the list shows it now.
  static engine::Vec2 RowAt(const NotingDialog* dialog, int index) {
    // 30 is half the row's height: the tests take y = 60 as a row's upper edge.
    return dialog->items()[index]->ConvertToWorldSpace({200, 30});
  }
};

TEST_F(PhraseDialogTest, ListStartsAtItsTopAndPicksTheTappedPhrase) {
  NotingDialog* dialog = Open();
  ASSERT_EQ(dialog->items().size(), 8u);
  EXPECT_EQ(dialog->Opacity(), 127);
  EXPECT_EQ(dialog->items()[0]->phrase().text, "大家好，很高兴认识大家！");
  EXPECT_EQ(dialog->items()[7]->phrase().text, "你是哥哥，还是妹妹?");
  // The first phrase is at the top of the view.
  const engine::Rect view = dialog->scrollView()->ViewRect();
  EXPECT_NEAR(dialog->items()[0]->ConvertToWorldSpace({0, 60}).y, view.MaxY(), 0.01f);
  // The tap below takes the dialog out of the scene. This reference keeps it alive for the checks
  // that follow.
  engine::Ref<NotingDialog> keep(dialog);
  host_.Tap(RowAt(dialog, 2));
  EXPECT_EQ(dialog->picked, std::vector<int>{2});
  EXPECT_EQ(dialog->Parent(), nullptr);
}

TEST_F(PhraseDialogTest, ARowClippedByTheListTakesNoTouch) {
  NotingDialog* dialog = Open();
  const engine::Rect view = dialog->scrollView()->ViewRect();
  const engine::Rect frame = dialog->FrameRect();
  // Row 6 reaches below the list's window into the frame's border: a tap there is on the frame, not on the row.
  CPhraseItem* hidden = dialog->items()[6];
  // Halfway between the bottom of the frame and the bottom of the list's window, so the point is
  // inside the dialog but outside the list.
  const engine::Vec2 below{view.MinX() + 100, (frame.MinY() + view.MinY()) / 2};
  // Both conditions are needed for the test to mean anything: the row must really cover the point,
  // or a tap there would miss it even without clipping.
  ASSERT_LT(hidden->ConvertToWorldSpace({0, 0}).y, below.y);
  ASSERT_GT(hidden->ConvertToWorldSpace({0, 60}).y, below.y);
  host_.Tap(below);
  EXPECT_TRUE(dialog->picked.empty());
  EXPECT_FALSE(hidden->pressed());
  // Inside the frame, off every row: the dialog stays.
  host_.Tap({frame.MinX() + 20, frame.MaxY() - 20});
  EXPECT_NE(dialog->Parent(), nullptr);
  EXPECT_TRUE(dialog->picked.empty());
}

TEST_F(PhraseDialogTest, ADragOfMoreThanThirtyCancelsThePick) {
  NotingDialog* dialog = Open();
  engine::Ref<NotingDialog> keep(dialog);
  CPhraseItem* row = dialog->items()[1];
  // A drag of 31 (upwards: the list does not move past its top) cancels; the highlight goes.
  engine::Vec2 at = RowAt(dialog, 1);
  host_.TouchDown(at);
  EXPECT_TRUE(row->pressed());
  EXPECT_EQ(row->Opacity(), CPhraseItem::kHighlight);
  host_.TouchMove({at.x, at.y + 31});
  EXPECT_FALSE(row->pressed());
  EXPECT_EQ(row->Opacity(), 0);
  host_.TouchUp({at.x, at.y + 31});
  EXPECT_TRUE(dialog->picked.empty());
  // Lets the list come to rest. The row is then located afresh, because its old point may no
  // longer be its middle.
  Settle();
  // A drag of 30 still picks.
  at = RowAt(dialog, 1);
  host_.TouchDown(at);
  host_.TouchMove({at.x, at.y + 30});
  host_.TouchUp({at.x, at.y + 30});
  EXPECT_EQ(dialog->picked, std::vector<int>{1});
}

TEST_F(PhraseDialogTest, OutsideTheFrameBackKeyAndPriority) {
  NotingDialog* dialog = Open();
  dialog->setTouchPriority(-1000);
  EXPECT_EQ(dialog->TouchPriority(), -1000);
  EXPECT_EQ(dialog->scrollView()->TouchPriority(), -1000);
  // A new priority has to reach the list and each row as well. One left behind would compete for
  // touches at its old priority.
  for (CPhraseItem* item : dialog->items()) {
    EXPECT_EQ(item->TouchPriority(), -1000);
  }
  host_.Tap({5, 5});
  EXPECT_EQ(dialog->Parent(), nullptr);
  EXPECT_TRUE(dialog->picked.empty());

  NotingDialog* second = Open();
  host_.Back();
  EXPECT_EQ(second->Parent(), nullptr);
}

TEST_F(ChatWidgetsTest, TalkButtonStartsCancelsAndFinishes) {
  const char* normal = "game/common/TableChat/voiceChatBtn.png";
  const char* pressed = "game/common/TableChat/voiceChatBtn1.png";
  // A picture that cannot be found makes create return an empty reference.
  EXPECT_FALSE(CVoiceChatButton::create(normal, "game/common/TableChat/none.png"));
  auto button = CVoiceChatButton::create(normal, pressed);
  ASSERT_TRUE(button);
  button->SetPosition(400, 100);
  scene_->AddChild(button);
  std::vector<int> events;
  button->callback = [&events](int event) { events.push_back(event); };
  const engine::Vec2 centre = button->ConvertToWorldSpace({48, 48});

  // Slide up by more than 100 cancels; lifting then sends nothing more.
  host_.TouchDown(centre);
  EXPECT_TRUE(button->isSelected());
  EXPECT_TRUE(button->pressedSprite()->IsVisible());
  // Exactly 100 still counts as holding. The next move, to 101, is the first that cancels, and the
  // lift after it must not add a finish to the events.
  host_.TouchMove({centre.x, centre.y + 100});
  EXPECT_TRUE(button->isSelected());
  host_.TouchMove({centre.x, centre.y + 101});
  host_.TouchUp({centre.x, centre.y + 101});
  EXPECT_EQ(events, (std::vector<int>{CVoiceChatButton::kStart, CVoiceChatButton::kCancel}));
  EXPECT_TRUE(button->normalSprite()->IsVisible());

  events.clear();
  host_.Tap(centre);
  EXPECT_EQ(events, (std::vector<int>{CVoiceChatButton::kStart, CVoiceChatButton::kFinish}));

  // Disabled, hidden or missed: no recording.
  events.clear();
  button->setEnabled(false);
  host_.Tap(centre);
  button->setEnabled(true);
  button->SetVisible(false);
  host_.Tap(centre);
  button->SetVisible(true);
  // The centre is 48 from the button's left edge, so 60 to the right of it is a miss.
  host_.Tap({centre.x + 60, centre.y});
  EXPECT_TRUE(events.empty());

  // One picture for both: the press shows it a little smaller.
  auto single = CVoiceChatButton::create(normal, normal);
  EXPECT_FLOAT_EQ(single->pressedSprite()->Scale(), 0.95f);
  EXPECT_FLOAT_EQ(button->pressedSprite()->Scale(), 1);
}

TEST_F(ChatWidgetsTest, RecordingTipClockRuns) {
  auto tip = CVoiceChatTip::create();
  ASSERT_TRUE(tip);
  EXPECT_EQ(tip->ContentSize(), engine::Size(130, 130));
  scene_->AddChild(tip);
  EXPECT_EQ(tip->timeLabel()->String(), "00:00");
  // Frames of an eighth of a second: the first tick comes one second on.
  host_.StepSeconds(0.875f, 0.125f);
  // Seven frames of 0.125 make 0.875. Eighths are exact in binary, so the eighth frame reaches one
  // second with no rounding error.
  EXPECT_EQ(tip->timeLabel()->String(), "00:00");
  host_.Step(1, 0.125f);
  EXPECT_EQ(tip->timeLabel()->String(), "00:01");
  // 1 + 64.01 is just over 65 seconds, shown as one minute and five. A twentieth is not exact in
  // binary, and the extra hundredth leaves room for the rounding.
  host_.StepSeconds(64.01f, 1.0f / 20);
  EXPECT_EQ(tip->timeLabel()->String(), "01:05");
  EXPECT_TRUE(host_.MissingResources().empty());
}

}  // namespace
}  // namespace ui
