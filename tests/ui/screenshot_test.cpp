/*
 * Draws the tip dialog with a toast, then the waiting layer, with the real resource pack and saves
 * a picture of each per window size. Every size gets its own host, and the run is skipped where
 * nothing can be drawn. Besides the saved files, it checks for missing resources and samples one
 * pixel.
 */
#include <filesystem>

#include "engine/scene/layer.h"
#include "support/build_paths.h"
#include "ui/tip_dialog.h"
#include "ui/toast.h"
#include "ui/waiting_layer.h"
#include "ui_fixture.h"

namespace ui {
namespace {

// Dialogs, a toast and the waiting layer as the player sees them, on a 4:3 and a 16:9 window.
class ScreenshotTest : public ::testing::TestWithParam<engine::Size> {};

TEST_P(ScreenshotTest, DialogToastAndWaitingLayerFitTheWindow) {
  const engine::Size size = GetParam();
  engine::testing::TestHost host(size, true);
  if (!host.CanDraw()) {
    GTEST_SKIP() << "no renderer";
  }
  engine::FileUtils::instance().SetSearchPaths({support::PackDir()});
  std::filesystem::create_directories(support::ScreenshotDir("ui"));
  // Keeps the sizes from overwriting each other's files, for example tip_dialog_1024x768.png.
  const std::string suffix =
      std::to_string(static_cast<int>(size.width)) + "x" + std::to_string(static_cast<int>(size.height)) + ".png";
  engine::Scene* scene = host.RunScene();
  scene->AddChild(engine::ColorLayer::Create({29, 90, 69, 255}));

  CTipDialog::popup(scene, "网络连接已断开，是否重新连接？\n取消将退出游戏。", 0x72, nullptr, 0, 0);
  CToast::makeText(scene, "设置已保存", {}, {size.width / 2, size.height / 5}, engine::kWhite, 26, 0, 0, 0);
  host.Step(1);
  EXPECT_TRUE(host.MissingResources().empty());
  EXPECT_TRUE(host.Screenshot(support::ScreenshotDir("ui") + "/tip_dialog_" + suffix));
  // The frame's middle is the ivory board, not the green ground.
  const engine::Color4B board = host.PixelAt({size.width / 2, size.height / 2 + 90});
  // The ground has a red value of 29, so a value above 200 at this point shows that the board was
  // really drawn.
  EXPECT_GT(board.r, 200);

  // This removes the green ground along with the dialog and toast, hence the second ColorLayer.
  scene->RemoveAllChildren();
  scene->AddChild(engine::ColorLayer::Create({29, 90, 69, 255}));
  scene->AddChild(CWaitingLayer::create("网络连接已断开，正在重连..."));
  host.StepSeconds(0.3f);
  EXPECT_TRUE(host.MissingResources().empty());
  EXPECT_TRUE(host.Screenshot(support::ScreenshotDir("ui") + "/waiting_layer_" + suffix));
}

INSTANTIATE_TEST_SUITE_P(Windows, ScreenshotTest, ::testing::Values(engine::Size{1024, 768}, engine::Size{1365, 768}));

}  // namespace
}  // namespace ui
