/*
 * Steps the loading scene through time on a test host and checks when it hands over to the lobby,
 * when it asks the host bridge for a login, and how it fills two window shapes. The fixture
 * installs a fake screen and sets the shared agent back; each test then makes its own host, calls
 * Run and reads the counters. A test that wants the platform login switches it on before Run.
 */
#include "app/loading_scene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/game_engine.h"
#include "app/recording_agent.h"
#include "engine/render/image.h"
#include "engine/scene/director.h"
#include "engine/system/file_utils.h"
#include "engine/testing/test_host.h"
#include "services/fake_screen.h"
#include "support/build_paths.h"

namespace {

class LoadingSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::FileUtils::instance().SetSearchPaths({support::PackDir()});
    screen_->Reset();
    services::SetScreen(screen_);
    // The agent lives for the whole run, so a login or setting left by an earlier test would carry
    // over.
    auto& agent = app_test::Agent();
    agent.logins = 0;
    agent.ResetLogin();
    agent.SetSupportPlatformLogin(false);
  }
  void TearDown() override {
    services::SetScreen(nullptr);
    engine::Director::instance().Reset();
  }

  // The unchecked cast relies on the CLoadingScene being the scene's first child. The returned
  // pointer is borrowed and must not be used once the scene is gone.
  CLoadingScene* Run(engine::testing::TestHost& host) {
    auto scene = CLoadingScene::scene();
    engine::Director::instance().RunWithScene(scene);
    host.Step();
    return static_cast<CLoadingScene*>(scene->Children()[0].get());
  }

  std::shared_ptr<services_test::FakeScreen> screen_ = std::make_shared<services_test::FakeScreen>();
};

TEST_F(LoadingSceneTest, WithoutAPlatformLoginTheLobbyFollowsAfterTheWait) {
  engine::testing::TestHost host({1024, 768});
  Run(host);
  // The two steps bracket the wait: no lobby at about 3.2 seconds, one at about 3.4.
  host.StepSeconds(3.2f);
  EXPECT_EQ(screen_->lobbyScenes, 0);
  host.StepSeconds(0.2f);
  EXPECT_EQ(screen_->lobbyScenes, 1);
  EXPECT_EQ(app_test::Agent().logins, 0);
  host.StepSeconds(1);
  EXPECT_EQ(screen_->lobbyScenes, 1) << "handed over once";
}

TEST_F(LoadingSceneTest, TheHostIsAskedToLogInAndALoginReportedEarlyHandsOverOnTheNextFrame) {
  engine::testing::TestHost host({1024, 768});
  app_test::Agent().SetSupportPlatformLogin(true);
  CLoadingScene* loading = Run(host);
  host.StepSeconds(3.4f);
  EXPECT_EQ(app_test::Agent().logins, 1);
  EXPECT_EQ(screen_->lobbyScenes, 0) << "waiting for the host";
  loading->OnAgentLoginSuccess();
  host.Step();
  EXPECT_EQ(screen_->lobbyScenes, 1);

  engine::Director::instance().Reset();
  CLoadingScene* early = Run(host);
  host.StepSeconds(1);
  early->OnAgentLoginSuccess();
  host.Step();
  EXPECT_EQ(screen_->lobbyScenes, 2);
  // The lobby takes its place, and the login the scene had planned goes with it.
  engine::Director::instance().ReplaceScene(engine::Scene::Create());
  // One second plus these three goes past the 3.4 seconds at which the first run had asked, so a
  // plan outliving its scene would raise the count to 2.
  host.StepSeconds(3);
  EXPECT_EQ(app_test::Agent().logins, 1);
}

TEST_F(LoadingSceneTest, TheScreenFillsFourByThreeAndSixteenByNine) {
  const std::filesystem::path folder = support::ScreenshotDir();
  std::filesystem::create_directories(folder);
  for (const engine::Size frame : {engine::Size{1024, 768}, engine::Size{1365, 768}}) {
    engine::testing::TestHost host(frame, true);
    if (!host.CanDraw()) {
      GTEST_SKIP() << "no drawing context";
    }
    Run(host);
    const engine::Size design = engine::Director::instance().WinSize();
    // The height stays 768 and the width follows the window's shape: 1365x768 gives a width of
    // 1365 and a scale of about 1.333.
    EXPECT_NEAR(design.width, frame.width * 768 / frame.height, 0.5);
    EXPECT_NEAR(design.height, 768, 0.5);
    EXPECT_NEAR(IGameEngine::shareGameEngine()->GetScreenScaleW(), design.width / 1024, 0.001);
    const std::string path = (folder / ("loading_" + std::to_string(static_cast<int>(frame.width)) + ".png")).string();
    ASSERT_TRUE(host.Screenshot(path));
    // The notice band is white; the tiled background covers the right edge too.
    const auto band = host.PixelAt({design.width - 5, 38});
    EXPECT_EQ(band.r, 255);
    EXPECT_EQ(band.g, 255);
    const auto top = host.PixelAt({design.width - 2, design.height - 2});
    EXPECT_FALSE(top.r == 0 && top.g == 0 && top.b == 0) << "background reaches the edge";
  }
}

}  // namespace
