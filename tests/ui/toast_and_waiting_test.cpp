#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "ui/screen_scale.h"
#include "ui/tip_dialog.h"
#include "ui/toast.h"
#include "ui/ui_screen.h"
#include "ui/waiting_layer.h"
#include "ui_fixture.h"

namespace ui {
namespace {

class ToastTest : public testing::UiTest {};

TEST_F(ToastTest, FitsItsTextAndFadesAwayByItsMode) {
  CToast* toast = CToast::makeText(scene_, "已保存", {}, {512, 300}, engine::kWhite, 26, 0, CToast::kFadeRising, 0.5f);
  ASSERT_NE(toast, nullptr);
  auto* label = host_.FindByText("已保存");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(toast->ContentSize(), engine::Size(label->ContentSize().width + 12, label->ContentSize().height + 12));
  EXPECT_NE(host_.FindByPicture("common/Toast/bg5.png"), nullptr);
  engine::WeakRef<CToast> watch(toast);
  // Held here only to read it after it removed itself.
  engine::Ref<CToast> held(toast);
  host_.StepSeconds(0.5f);
  EXPECT_EQ(toast->Opacity(), 255);
  host_.StepSeconds(0.25f);
  EXPECT_LT(toast->Opacity(), 200);
  EXPECT_GT(toast->PositionY(), 310);
  host_.StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(toast->PositionY(), 350);
  EXPECT_EQ(toast->Parent(), nullptr);
  held = nullptr;
  host_.Step(1);
  EXPECT_FALSE(watch);

  struct Case {
    int mode;
    float seconds;  // after which it is gone
    float dy;
  };
  for (const Case c : {Case{CToast::kVanish, 1.05f, 0}, Case{CToast::kFadeSinking, 1.55f, -50},
                       Case{CToast::kFadeInPlace, 1.55f, 0}}) {
    SCOPED_TRACE(c.mode);
    engine::Ref<CToast> t(CToast::makeText(scene_, "提示", {}, {512, 300}, engine::kWhite, 26, 0, c.mode, 1));
    host_.StepSeconds(c.seconds - 0.1f);
    EXPECT_NE(t->Parent(), nullptr);
    host_.StepSeconds(0.15f);
    EXPECT_EQ(t->Parent(), nullptr);
    EXPECT_FLOAT_EQ(t->PositionY(), 300 + c.dy);
    host_.Step(1);
  }
}

TEST_F(ToastTest, ANewReleaseModeStartsOverAndModeZeroStays) {
  engine::Ref<CToast> toast =
      CToast::makeText(scene_, "稍候", {200, 60}, {512, 300}, engine::kWhite, 26, 0, CToast::kFadeInPlace, 0.5f);
  EXPECT_EQ(toast->ContentSize(), engine::Size(200, 60));
  host_.StepSeconds(0.75f);
  EXPECT_LT(toast->Opacity(), 255);
  toast->SetReleaseMode(CToast::kFadeInPlace, 1);
  host_.StepSeconds(1.2f);
  EXPECT_NE(toast->Parent(), nullptr);
  host_.StepSeconds(0.4f);
  EXPECT_EQ(toast->Parent(), nullptr);

  Picture("t/coin.png", 40, 40);
  CToast* still =
      CToast::makeSprite(scene_, engine::Sprite::Create("t/coin.png"), {}, {100, 100}, false, 0, CToast::kStay, 0);
  EXPECT_EQ(still->ContentSize(), engine::Size(52, 52));
  EXPECT_EQ(host_.FindByPicture("common/Toast/bg1.png"), nullptr);
  host_.StepSeconds(5);
  EXPECT_NE(still->Parent(), nullptr);
  EXPECT_EQ(CToast::makeSprite(scene_, nullptr, {}, {}, true, 0, 2, 1), nullptr);
}

TEST_F(ToastTest, WaitingLayerBlocksTouchesAndItsHandleExpiresWithItsScene) {
  UiScreen screen([] {});
  auto handle = screen.AddWaitingLayer("正在连接...");
  ASSERT_FALSE(handle.expired());
  auto* layer = dynamic_cast<CWaitingLayer*>(host_.FindByText("正在连接...")->Parent());
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->Opacity(), 60);
  EXPECT_EQ(layer->ContentSize(), engine::Size(1024, 768));
  handle.lock()->SetText("网络连接已断开，正在重连...");
  EXPECT_EQ(layer->text(), "网络连接已断开，正在重连...");
  auto* spinner = host_.FindByPicture(CWaitingLayer::kSpinner);
  ASSERT_NE(spinner, nullptr);
  host_.StepSeconds(0.5f);
  EXPECT_NEAR(spinner->Rotation(), 90, 3);
  EXPECT_TRUE(layer->touchBegan(engine::Touch(0, {}, {10, 10})));

  // A delayed task runs on the scene it was given to, and not after that scene went.
  int ran = 0;
  screen.RunOnRunningSceneAfter(1, [&] { ++ran; });
  host_.StepSeconds(1.1f);
  EXPECT_EQ(ran, 1);
  screen.RunOnRunningSceneAfter(1, [&] { ++ran; });
  engine::Director::instance().ReplaceScene(engine::Scene::Create());
  host_.Step(1);
  EXPECT_TRUE(handle.expired());
  host_.StepSeconds(1.1f);
  EXPECT_EQ(ran, 1);

  // Removed through the handle, or by anyone else: expired either way.
  auto second = screen.AddWaitingLayer("稍候");
  second.lock()->RemoveFromParent();
  EXPECT_TRUE(second.expired());
  EXPECT_EQ(host_.FindByText("稍候"), nullptr);
  EXPECT_TRUE(screen.LoadsAsImage(CWaitingLayer::kSpinner));
  EXPECT_FALSE(screen.LoadsAsImage("common/none.png"));
}

TEST_F(ToastTest, ScreenPutsDialogsOnTheRunningSceneAndPassesTheChoice) {
  int lobby = 0;
  UiScreen screen([&] { ++lobby; });
  int chosen = -1;
  screen.PopupTipDialog("登录失败", 0x72, 0, 0, 400, [&](int e) { chosen = e; });
  Settle();
  host_.Back();
  EXPECT_EQ(chosen, CTipDialog::kEventCancel);
  screen.PopupTipDialogWithOk("您已登出", 0, 0, 400, nullptr);
  auto* dialog = dynamic_cast<CTipDialog*>(host_.FindByText("您已登出")->Parent()->Parent());
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->flags(), 0x31);
  screen.ReplaceWithLobbyScene();
  EXPECT_EQ(lobby, 1);
  screen.EndDirector();
  EXPECT_TRUE(engine::Director::instance().IsEnding());
}

TEST(ScreenScaleTest, ShorterSideOver768UnlessTheFacadeSaysOtherwise) {
  engine::testing::TestHost host({1365, 768});
  EXPECT_FLOAT_EQ(ScreenScale(), 1);
  engine::Director::instance().SetDesignResolutionSize({720, 1280});
  EXPECT_FLOAT_EQ(ScreenScale(), 720.0f / 768);
  SetScreenScaleSource([] { return 1.5f; });
  EXPECT_FLOAT_EQ(ScreenScale(), 1.5f);
  SetScreenScaleSource(nullptr);
}

}  // namespace
}  // namespace ui
