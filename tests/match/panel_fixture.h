// What the panel tests share: a stepped engine at a window size with the default pack, and screenshots by name.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/system/file_utils.h"
#include "engine/testing/test_host.h"
#include "support/build_paths.h"

namespace match_test {

class PanelTest : public ::testing::Test {
 protected:
  explicit PanelTest(engine::Size window = {1024, 768}, bool draw = false) : host_(window, draw) {
    engine::FileUtils::instance().SetSearchPaths({support::PackDir()});
    scene_ = host_.RunScene();
    host_.Step(4);
  }

  engine::Vec2 Centre() const {
    const engine::Size window = engine::Director::instance().WinSize();
    return {window.width / 2, window.height / 2};
  }

  // Saves the drawn frame; true when it was saved, skipping the test where nothing can be drawn.
  bool Shoot(const std::string& name) {
    if (!host_.CanDraw()) {
      return false;
    }
    std::filesystem::create_directories(support::ScreenshotDir("match"));
    return host_.Screenshot((std::filesystem::path(support::ScreenshotDir("match")) / name).string());
  }

  engine::testing::TestHost host_;
  engine::Scene* scene_ = nullptr;
};

// The same at both screen shapes, drawing.
class PanelShotTest : public PanelTest, public ::testing::WithParamInterface<engine::Size> {
 protected:
  PanelShotTest() : PanelTest(GetParam(), true) {}
  std::string Suffix() const { return "_" + std::to_string(static_cast<int>(GetParam().width)) + "x768.png"; }
};

}  // namespace match_test
