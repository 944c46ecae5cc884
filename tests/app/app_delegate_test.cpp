#include "app/app_delegate.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/loading_scene.h"
#include "app/recording_agent.h"
#include "engine/scene/director.h"
#include "engine/system/file_utils.h"
#include "services/event_ids.h"
#include "services/screen.h"
#include "support/build_paths.h"
#include "ui/animate_packer.h"

namespace {

TEST(AppDelegateTest, LaunchShowsTheLoadingSceneAndTheNotificationsReachTheBridge) {
  engine::FileUtils::instance().SetSearchPaths({support::PackDir()});
  auto& director = engine::Director::instance();
  AppDelegate application;
  const int coinUsers = ui::AnimatePacker::getInstance()->LoadCount(AppDelegate::kCoinAnimations);
  ASSERT_TRUE(application.applicationDidFinishLaunching());
  EXPECT_DOUBLE_EQ(director.AnimationInterval(), 1.0 / 30);
  EXPECT_EQ(ui::AnimatePacker::getInstance()->LoadCount(AppDelegate::kCoinAnimations), coinUsers + 1);
  ASSERT_NE(director.RunningScene(), nullptr);
  ASSERT_EQ(director.RunningScene()->Children().size(), 1u);
  EXPECT_NE(dynamic_cast<CLoadingScene*>(director.RunningScene()->Children()[0].get()), nullptr);
  EXPECT_TRUE(services::Screen().HasRunningScene());

  std::vector<int> events;
  const auto note = [&](int event, int, long long, long long) { events.push_back(event); };
  auto& agent = app_test::Agent();
  const int background = agent.AddListener(services::kEventEnterBackground, note, nullptr, 0);
  const int foreground = agent.AddListener(services::kEventEnterForeground, note, nullptr, 0);
  application.applicationDidEnterBackground();
  EXPECT_FALSE(director.IsAnimating());
  application.applicationWillEnterForeground();
  EXPECT_TRUE(director.IsAnimating());
  EXPECT_EQ(events, (std::vector<int>{services::kEventEnterBackground, services::kEventEnterForeground}));
  agent.RemoveListener(background);
  agent.RemoveListener(foreground);

  services::SetScreen(nullptr);
  director.Reset();
}

}  // namespace
