// The table's task chest and task icon played by touches against the stand-in: a ready task shakes the chest, the
// list opens, the reward is taken and the gold follows; the icon counts, turns ready, is claimed and shows done.
#include <gtest/gtest.h>

#include "app/app_delegate.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "services/net_manage_interface.h"
#include "services/user_interface.h"
#include "standin/role_service.h"
#include "support/client_flow.h"
#include "ui/kz_task_icon.h"
#include "ui/task_shortcut_button.h"
#include "ui/task_shortcut_panel.h"

namespace {

constexpr int kLoginFrames = 500;
constexpr int kReplyFrames = 60;
constexpr int kTableTask = standin::RoleService::kTableTask;
constexpr int kGamesTask = 2;
constexpr int kLoginTask = 1;

// A lobby that only keeps the link: it starts it and reads it every frame.
class LinkOnlyLobby : public engine::Layer {
 public:
  LinkOnlyLobby() {
    AddChild(engine::ColorLayer::Create({29, 90, 69, 255}));
    ScheduleUpdate();
    INetManage::shareNetMgr()->Start();
  }
  void Update(float) override { INetManage::shareNetMgr()->DealNetMsg(); }
};

class TaskWidgetsFlow : public ::testing::Test {
 protected:
  void SetUp() override {
    AppDelegate::SetLobbySceneMaker([] {
      auto scene = engine::Scene::Create();
      scene->AddChild(engine::Ref<LinkOnlyLobby>(new LinkOnlyLobby()));
      return scene;
    });
  }
  void TearDown() override { AppDelegate::SetLobbySceneMaker(nullptr); }
};

TEST_F(TaskWidgetsFlow, ChestAndIconPlayedByTouches) {
  support::ClientFlow flow({1365, 768});
  ASSERT_TRUE(flow.WaitFor([] { return INetManage::shareNetMgr()->IsLogined(); }, kLoginFrames));
  ASSERT_EQ(flow.server().users().size(), 1u);
  const unsigned id = flow.server().users().begin()->first;
  standin::User* player = flow.server().FindUser(id);
  // Only the chest's games task has a reward waiting.
  player->tasks[kLoginTask].done = true;
  player->tasks[kLoginTask].ready = false;
  player->tasks[kGamesTask].progress = player->tasks[kGamesTask].progressNeeded;
  player->tasks[kGamesTask].ready = true;

  // The widgets where a table puts them.
  const engine::Size window = engine::Director::instance().WinSize();
  engine::Scene* scene = engine::Director::instance().RunningScene();
  auto chest = ui::TaskShortcutButton::create();
  ASSERT_TRUE(chest);
  chest->SetPosition(window.width - 90 - 48, window.height / 2 - 110 - 19);
  scene->AddChild(chest);
  auto icon = ui::CKZTaskIcon::create();
  ASSERT_TRUE(icon);
  icon->SetPosition(65, 390);
  scene->AddChild(icon);

  ASSERT_TRUE(flow.WaitFor([&] { return chest->shaking(); }, kReplyFrames)) << "a ready task shakes the chest";
  EXPECT_FALSE(icon->IsVisible());
  flow.server().role().PushTableTask(*player);
  ASSERT_TRUE(flow.WaitFor([&] { return icon->IsVisible(); }, kReplyFrames));
  EXPECT_EQ(icon->number()->String(), "3");
  // A tap on the counting icon explains vouchers.
  flow.host().Tap(icon->ConvertToWorldSpaceAR({}));
  ASSERT_NE(icon->tipBubble(), nullptr);
  flow.Frames(3);

  // Open the chest: the list comes, the shake stops.
  flow.host().Tap(chest->ConvertToWorldSpace({48, 48}));
  ASSERT_TRUE(chest->panelOpen());
  EXPECT_FALSE(chest->shaking());
  ASSERT_TRUE(flow.WaitFor([&] { return flow.host().FindByText("领奖") != nullptr; }, kReplyFrames));
  flow.Frames(10);
  flow.Screenshot("task_chest_open_1365");

  const int gold = IUser::shareLocalUser()->getGold();
  ASSERT_TRUE(flow.TapText("领奖"));
  ASSERT_TRUE(flow.WaitFor([&] { return IUser::shareLocalUser()->getGold() == gold + 2000; }, kReplyFrames))
      << "the reward reaches the gold";
  ASSERT_TRUE(flow.WaitFor([&] { return flow.host().FindByText("5/5") != nullptr; }, kReplyFrames))
      << "the list shows the task taken";
  EXPECT_EQ(flow.host().FindByText("领奖"), nullptr);
  EXPECT_TRUE(player->tasks[kGamesTask].done);

  // Closed again with nothing waiting: the chest stays still.
  flow.Frames(3);
  flow.Back();
  flow.Frames(30);
  EXPECT_FALSE(chest->panelOpen());
  EXPECT_FALSE(chest->shaking());
  EXPECT_FALSE(chest->rewardWaiting());

  // The icon's task becomes ready; a tap claims it, and the server's new state shows it done.
  player->tasks[kTableTask].progress = player->tasks[kTableTask].progressNeeded;
  player->tasks[kTableTask].ready = true;
  flow.server().role().PushTableTask(*player);
  ASSERT_TRUE(flow.WaitFor([&] { return icon->rewardReady(); }, kReplyFrames));
  EXPECT_TRUE(icon->readyMark()->IsVisible());
  flow.Frames(3);
  flow.host().Tap(icon->ConvertToWorldSpaceAR({}));
  EXPECT_EQ(icon->tipBubble(), nullptr);
  ASSERT_TRUE(flow.WaitFor([&] { return icon->done(); }, kReplyFrames));
  EXPECT_TRUE(icon->doneMark()->IsVisible());
  EXPECT_TRUE(player->tasks[kTableTask].done);
  flow.Frames(10);
  flow.Screenshot("task_icon_done_1365");
  support::ExpectNoMissingResource(flow);
}

}  // namespace
