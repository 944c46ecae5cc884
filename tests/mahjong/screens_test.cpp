// Screenshots of the national games' button bar and the ready-hand panel at a 4:3 and a 16:9 window.
#include <gtest/gtest.h>

#include <filesystem>

#include "games/mahjong/view/base_mj_btn.h"
#include "games/mahjong/view/base_mj_hu_panel.h"
#include "mahjong/widget_fixture.h"
#include "support/build_paths.h"

namespace MJ::testing {
namespace {

class ShotBar : public BaseMJBtn {
 public:
  int GetButtonStyle() const override { return kLight; }
  engine::Ref<BaseMJOPCard> CreateMJOPCard(int view, unsigned char tile, int code) const override {
    return CreateMeld<TestMeld>(view, tile, code);
  }
};

class ShotPanel : public BaseMJHuPanel {
 public:
  engine::Ref<BaseMJCard> CreateMJCard(std::uint8_t tile, int view, BaseMJCard::CardType type) const override {
    return TestCard::create(tile, view, type);
  }
};

class ScreensTest : public ::testing::TestWithParam<engine::Size> {
 protected:
  ScreensTest() : host_(GetParam(), true) {
    engine::FileUtils::instance().SetSearchPaths({support::PackDir()});
    scene_ = host_.RunScene();
    host_.Step(1);
  }

  // The frame stepped first lets newly added nodes settle. Without a drawing surface no picture is
  // written, but the check for missing resources still runs. A name comes out as
  // bar_all_1024x768.png.
  void Shot(const std::string& name) {
    host_.Step(1);
    if (host_.CanDraw()) {
      std::filesystem::create_directories(support::ScreenshotDir("mahjong"));
      const engine::Size w = GetParam();
      EXPECT_TRUE(host_.Screenshot(support::ScreenshotDir("mahjong") + "/" + name + "_" + std::to_string(int(w.width)) +
                                   "x" + std::to_string(int(w.height)) + ".png"));
    }
    EXPECT_TRUE(host_.MissingResources().empty());
  }

  engine::testing::TestHost host_;
  engine::Scene* scene_ = nullptr;
};

TEST_P(ScreensTest, BarOfEveryKindAndItsChoice) {
  auto bar = engine::MakeRef<ShotBar>();
  // Two kongs are offered on purpose, a concealed one of 0x31 and an exposed one of 0x25, so that
  // pressing the kong button has to ask which.
  bar->init({{MJ_OP_HU, 0x11},
             {MJ_OP_TING, 0},
             {MJ_OP_XIAO, 0},
             {MJ_OP_GANG_CONCEALED, 0x31},
             {MJ_OP_GANG_EXPOSED, 0x25},
             {MJ_OP_PENG, 0x25},
             {MJ_OP_CHI_MID, 0x14}});
  scene_->AddChild(bar.get());
  Shot("bar_all");
  // The kong button is found from the right edge: x is 264 in the 1024 window and 605 in the 1365
  // one.
  host_.Tap({GetParam().width - 590 - 170, 200});
  Shot("bar_kong_choice");
}

TEST_P(ScreensTest, ReadyHandPanels) {
  for (const int n : {3, 10}) {
    BaseMJHuPanel::TingParam param;
    std::string tiles;
    for (int i = 0; i < n; ++i) {
      // The first nine tiles run from 0x21 to 0x29; the tenth is 0x45, so the long list also shows
      // a tile from outside that run.
      tiles.push_back(static_cast<char>(i < 9 ? 0x21 + i : 0x45));
      param.fans.push_back(i % 4 + 1);
      param.tilesLeft.push_back(4 - i % 3);
    }
    param.winningTiles = tiles;
    auto panel = engine::MakeRef<ShotPanel>();
    // The short list is shown as a non-modal panel and the long one as a modal panel, so two
    // pictures cover both forms.
    ASSERT_TRUE(panel->init(param, n > 3));
    scene_->AddChild(panel.get());
    Shot("hu_panel_" + std::to_string(n));
    panel->RemoveFromParent();
  }
}

// The width alone names each case, so two windows of equal width would clash, since test names
// must be unique.
INSTANTIATE_TEST_SUITE_P(Windows, ScreensTest, ::testing::Values(engine::Size{1024, 768}, engine::Size{1365, 768}),
                         [](const auto& info) { return std::to_string(int(info.param.width)); });

}  // namespace
}  // namespace MJ::testing
