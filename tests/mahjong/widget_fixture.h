// What the mahjong widget tests share: a stepped engine at a window size over the default pack, and the game
// classes a test derives from the base widgets.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/scene.h"
#include "engine/system/file_utils.h"
#include "engine/testing/test_host.h"
#include "games/mahjong/view/base_mj_card.h"
#include "games/mahjong/view/base_mj_op_card.h"
#include "support/build_paths.h"

namespace MJ::testing {

// A tile of a game with the given back colour.
class TestCard : public BaseMJCard {
 public:
  TestCard(std::uint8_t tile, int view, CardType type, int style = kYellow)
      : BaseMJCard(tile, view, type), style_(style) {}
  static engine::Ref<TestCard> create(std::uint8_t tile, int view, CardType type) {
    return CreateCard<TestCard>(tile, view, type);
  }
  int GetCardStyle() const override { return style_; }

 private:
  int style_;
};

class TestMeld : public BaseMJOPCard {
 public:
  engine::Ref<BaseMJCard> CreateMJCard(std::uint8_t tile, int view, BaseMJCard::CardType type) const override {
    return TestCard::create(tile, view, type);
  }
};

class WidgetTest : public ::testing::Test {
 protected:
  explicit WidgetTest(engine::Size window = {1024, 768}, bool draw = false) : host_(window, draw) {
    engine::FileUtils::instance().SetSearchPaths({support::PackDir()});
    scene_ = host_.RunScene();
    host_.Step(1);
  }

  void Shot(const std::string& name) {
    if (host_.CanDraw()) {
      host_.Step(1);
      EXPECT_TRUE(host_.Screenshot(support::ScreenshotDir("mahjong") + "/" + name + ".png"));
    }
  }

  engine::testing::TestHost host_;
  engine::Scene* scene_ = nullptr;
};

}  // namespace MJ::testing
