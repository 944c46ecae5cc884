/*
 * Puts the chat and task widgets into a live host and saves a picture of each arrangement at two
 * window sizes. A test starts a scene with a plain backdrop, adds widgets at positions worked out
 * from the window, runs some time and takes the shot, which also fails if a resource was missing.
 * Little else is asserted, so a changed layout mostly shows only to someone who looks at the
 * pictures.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/layer.h"
#include "engine/system/file_utils.h"
#include "engine/testing/test_host.h"
#include "support/build_paths.h"
#include "task_records.h"
#include "ui/animate_packer.h"
#include "ui/kz_task_icon.h"
#include "ui/phrase_chat_dlg.h"
#include "ui/task_shortcut_button.h"
#include "ui/task_shortcut_panel.h"
#include "ui/text_chat_bubble.h"
#include "ui/voice_chat_bubble.h"
#include "ui/voice_chat_button.h"
#include "ui/voice_chat_tip.h"
#include "ui_environment.h"

namespace ui {
namespace {

constexpr const char* kVoiceAnimations = "game/common/TableChat/VoiceChat.xml";

using ui_test::Task;

// Chat and task widgets as a player sees them at a table, on a 4:3 and a 16:9 window.
class ChatTaskScreenshots : public ::testing::TestWithParam<engine::Size> {
 protected:
  // A skip here leaves out the test body, but gtest still calls TearDown. Both functions therefore
  // ask CanDraw, so the animations are freed only when they were loaded.
  void SetUp() override {
    window_ = GetParam();
    host_ = std::make_unique<engine::testing::TestHost>(window_, true);
    if (!host_->CanDraw()) {
      GTEST_SKIP() << "no renderer";
    }
    engine::FileUtils::instance().SetSearchPaths({support::PackDir()});
    AnimatePacker::getInstance()->loadAnimations(kVoiceAnimations);
  }
  void TearDown() override {
    if (host_->CanDraw()) {
      AnimatePacker::getInstance()->freeAnimations(kVoiceAnimations);
    }
  }
  engine::Scene* Table() {
    engine::Scene* scene = host_->RunScene();
    scene->AddChild(engine::ColorLayer::Create({29, 90, 69, 255}));
    host_->Step(1);
    return scene;
  }
  // The width is part of the name so that the two runs of a test do not overwrite each other: 1365
  // gives chat_bubbles_1365x768.png. The height is fixed text, so a window of another height needs
  // a change here.
  void Shoot(const std::string& name) {
    EXPECT_TRUE(host_->MissingResources().empty());
    const std::string file = name + "_" + std::to_string(static_cast<int>(window_.width)) + "x768.png";
    EXPECT_TRUE(host_->Screenshot(ui_test::ScreenshotPath(file)));
  }

  engine::Size window_;
  std::unique_ptr<engine::testing::TestHost> host_;
};

TEST_P(ChatTaskScreenshots, BubblesOfEveryPlacementAndSide) {
  engine::Scene* scene = Table();
  const float column = window_.width / 6;
  for (int placement = 0; placement < 12; ++placement) {
    ChatBubbleData data;
    data.placement = placement;
    // Placements 0, 3, 6 and 9 have their pointer at the middle of an edge and get no offset. The
    // others measure from a corner, and 20 moves the pointer along the edge.
    data.arrowOffset = placement % 3 == 0 ? 0 : 20;
    data.closeDelay = -1;
    auto bubble = CTextChatBubble::create(data, ("位置 " + std::to_string(placement) + "\n快点！").c_str());
    // Two rows of six, at the middle of their columns: on the 1024 window placement 7 lands at 1.5
    // * 170.67 = 256, 450.
    bubble->SetPosition(column * (static_cast<float>(placement % 6) + 0.5f), placement < 6 ? 640.0f : 450.0f);
    scene->AddChild(bubble);
  }
  for (int side = 0; side < 4; ++side) {
    auto voice = CVoiceChatBubble::create({side, 30});
    voice->SetAnchorPoint({0.5f, 0.5f});
    voice->SetPosition(window_.width / 5 * static_cast<float>(side + 1), 250);
    scene->AddChild(voice);
  }
  ChatBubbleData wide;
  wide.placement = 9;
  wide.closeDelay = -1;
  auto long_text = CTextChatBubble::create(wide, "大家好，很高兴认识大家！");
  long_text->SetPosition(window_.width / 2, 100);
  scene->AddChild(long_text);
  host_->StepSeconds(0.6f);
  Shoot("chat_bubbles");
}

TEST_P(ChatTaskScreenshots, PhraseDialogTalkButtonAndRecordingTip) {
  engine::Scene* scene = Table();
  scene->AddChild(CPhraseChatDlg::create());
  host_->StepSeconds(0.2f);
  Shoot("phrase_dialog");

  scene = Table();
  auto button =
      CVoiceChatButton::create("game/common/TableChat/voiceChatBtn.png", "game/common/TableChat/voiceChatBtn1.png");
  button->SetAnchorPoint({0.5f, 0.5f});
  button->SetPosition(window_.width - 90, 200);
  scene->AddChild(button);
  auto tip = CVoiceChatTip::create();
  tip->SetPosition(window_.width / 2, window_.height / 2);
  scene->AddChild(tip);
  // The finger stays down until after the shot, which is to show the pressed state. Waiting 3.5
  // seconds reads the clock half a second away from the change on either side of 00:03.
  host_->TouchDown(button->ConvertToWorldSpace({48, 48}));
  host_->StepSeconds(3.5f);
  EXPECT_TRUE(button->isSelected());
  EXPECT_EQ(tip->timeLabel()->String(), "00:03");
  Shoot("talk_button_tip");
  host_->TouchUp(button->ConvertToWorldSpace({48, 48}));
}

TEST_P(ChatTaskScreenshots, ChestPanelAndTaskIconStates) {
  engine::Scene* scene = Table();
  auto chest = TaskShortcutButton::create();
  // Where a table puts it: right side, below the middle.
  chest->SetPosition(window_.width - 90 - 48, window_.height / 2 - 110 - 19);
  scene->AddChild(chest);
  plovex::QVM_TASK_LIST list;
  list.tasks[2] = Task(2, plovex::kGoodsGold, 2000, 5, 5, true, false, "完成五局");
  list.tasks[11] = Task(11, plovex::kGoodsVoucher, 150, 1, 3, false, false, "对局任务");
  // The click comes before the list, so the shot covers tasks that arrive after the chest was
  // clicked.
  chest->onClicked();
  chest->refresh(list);

  // The same task four times with different counts and flags, so the icons differ only by what the
  // reply tells them.
  const plovex::QVM_TASK states[] = {
      Task(11, plovex::kGoodsVoucher, 150, 1, 3, false, false),
      Task(11, plovex::kGoodsVoucher, 100, 0, 0, false, false),
      Task(11, plovex::kGoodsVoucher, 100, 3, 3, true, false),
      Task(11, plovex::kGoodsVoucher, 100, 3, 3, false, true),
  };
  for (int i = 0; i < 4; ++i) {
    auto icon = CKZTaskIcon::create();
    icon->SetPosition(65 + 130 * static_cast<float>(i), 390);
    scene->AddChild(icon);
    plovex::MSG_ROLE_TASK_ITEM_REPLY reply;
    reply.taskId = 11;
    reply.task = states[i];
    icon->onReceiveRoleTaskItemReply(reply);
  }
  host_->StepSeconds(0.8f);
  Shoot("task_chest_icons");
}

TEST_P(ChatTaskScreenshots, TaskIconTipInEachQuarter) {
  engine::Scene* scene = Table();
  // Near the four corners, 65 from the sides and 120 from the top and bottom. A tip that opened
  // the same way everywhere could leave the window at some of them.
  const engine::Vec2 spots[] = {
      {65, 120}, {65, window_.height - 120}, {window_.width - 65, 120}, {window_.width - 65, window_.height - 120}};
  for (const engine::Vec2 spot : spots) {
    auto icon = CKZTaskIcon::create();
    icon->SetPosition(spot);
    scene->AddChild(icon);
    plovex::MSG_ROLE_TASK_ITEM_REPLY reply;
    reply.taskId = 11;
    reply.task = Task(11, plovex::kGoodsVoucher, 150, 1, 3, false, false);
    icon->onReceiveRoleTaskItemReply(reply);
    icon->createTip();
  }
  host_->StepSeconds(0.3f);
  Shoot("task_icon_tips");
}

// Four tests at two sizes make eight runs. 1365 is 768 * 16 / 9 with the fraction dropped.
INSTANTIATE_TEST_SUITE_P(Windows, ChatTaskScreenshots,
                         ::testing::Values(engine::Size{1024, 768}, engine::Size{1365, 768}));

}  // namespace
}  // namespace ui
