// Screenshots of the Changsha widgets at a 4:3 and a 16:9 window, for looking at.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/system/file_utils.h"
#include "engine/testing/test_host.h"
#include "games/changsha/view/cpg_button.h"
#include "games/changsha/view/mj_op_card.h"
#include "games/changsha/view/table_background.h"
#include "games/mahjong/rules/tile_set.h"
#include "support/build_paths.h"

namespace CSMJ {
namespace {

using MJ::BaseMJCard;

// Each test runs once for each window size and adds nodes to one scene over a table background,
// mostly through Place, and then calls Shot. No picture is compared with a stored one: a test
// fails only when a screenshot can't be written or the host reports a missing resource.
class ScreensTest : public ::testing::TestWithParam<engine::Size> {
 protected:
  // The search path is set before the background is created, so that its pictures are looked up in
  // the pack directory.
  ScreensTest() : host_(GetParam(), true) {
    engine::FileUtils::instance().SetSearchPaths({support::PackDir()});
    scene_ = host_.RunScene();
    background_ = TableBackground::create();
    scene_->AddChild(background_.get());
    host_.Step(1);
  }

  // Steps one frame first so that nodes just added are in the picture. The window size goes into
  // the name, as in melds_1365x768.png, so the two runs don't overwrite each other. Where the host
  // can't draw, the resource check still runs.
  void Shot(const std::string& name) {
    host_.Step(1);
    const engine::Size w = GetParam();
    const std::string path = support::ScreenshotDir("changsha") + "/" + name + "_" + std::to_string(int(w.width)) +
                             "x" + std::to_string(int(w.height)) + ".png";
    if (host_.CanDraw()) {
      std::filesystem::create_directories(support::ScreenshotDir("changsha"));
      EXPECT_TRUE(host_.Screenshot(path));
    }
    EXPECT_TRUE(host_.MissingResources().empty());
  }

  // Anchors the node at its lower left corner, so the given point is where that corner lands.
  // Order 5 puts it over the background. Callers may pass a temporary's pointer, because the scene
  // holds the node from AddChild on.
  void Place(engine::Node* node, engine::Vec2 at) {
    node->SetAnchorPoint({0, 0});
    node->SetPosition(at);
    scene_->AddChild(node, 5);
  }

  engine::testing::TestHost host_;
  engine::Scene* scene_ = nullptr;
  engine::Ref<TableBackground> background_;
};

TEST_P(ScreensTest, BackgroundDuringAHand) {
  background_->SetBaseGold(500);
  background_->SetDirect(1);
  background_->SetCurPlayer(0);
  background_->StartTimer(12);
  background_->OnStartGame(83, 0x15, 0x27);
  background_->ShowBirdCard(scene_, 0x25, 1);
  host_.StepSeconds(2.2f);
  Shot("background");
  // Called on the same background with no reset, so the second picture builds on the state of the
  // first.
  background_->showAskHaiPai();
  Shot("background_haidi");
}

TEST_P(ScreensTest, EveryFaceInEveryUse) {
  const std::vector<std::uint8_t> tiles = MJ::AllTiles();
  // View 0 discards, all faces in two rows; hand and meld tiles of the first fourteen.
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    auto card = MJCard::create(tiles[i], 0, BaseMJCard::kPush);
    // Twenty-one tiles fill a row. Index 22 is column 1 of row 1 and lands at (57, 246).
    Place(card.get(), {20 + (i % 21) * 37.0f, 300 - (i / 21) * 54.0f});
  }
  for (std::size_t i = 0; i < 14; ++i) {
    // Hand tiles take entries 14 to 27 and meld tiles entries 28 to 41, so the list must hold at
    // least 42 tiles.
    auto hand = MJCard::create(tiles[i + 14], 0, BaseMJCard::kHand);
    Place(hand.get(), {10 + i * 70.0f, 10});
    auto meld = MJCard::create(tiles[i + 28], 0, BaseMJCard::kOper);
    Place(meld.get(), {10 + i * 70.0f, 420});
  }
  // Tile 0 is the face-down tile.
  auto back = MJCard::create(0, 0, BaseMJCard::kHand);
  Place(back.get(), {GetParam().width - 80, 120});
  Shot("tiles_faces");
}

TEST_P(ScreensTest, TilesOfTheOtherSeats) {
  const engine::Size w = GetParam();
  // Nine steps run through ranks 1 to 9 of one suit for each seat, for example 0x11 to 0x19. The
  // side seats stack upwards and the top seat runs to the right.
  for (int i = 0; i < 9; ++i) {
    const std::uint8_t tile = static_cast<std::uint8_t>(0x11 + i);
    Place(MJCard::create(0, 1, BaseMJCard::kHand).get(), {w.width - 60, 180 + i * 28.0f});
    Place(MJCard::create(tile, 1, BaseMJCard::kPush).get(), {w.width - 220, 180 + i * 31.0f});
    Place(MJCard::create(0, 3, BaseMJCard::kHand).get(), {30, 180 + i * 28.0f});
    Place(MJCard::create(static_cast<std::uint8_t>(0x31 + i), 3, BaseMJCard::kPush).get(), {170, 180 + i * 31.0f});
    Place(MJCard::create(0, 2, BaseMJCard::kHand).get(), {300 + i * 37.0f, w.height - 70});
    Place(MJCard::create(static_cast<std::uint8_t>(0x21 + i), 2, BaseMJCard::kPush).get(),
          {300 + i * 37.0f, w.height - 200});
  }
  auto wild = MJCard::create(0x15, 0, BaseMJCard::kHand);
  wild->SetIsLaiZi(true);
  Place(wild.get(), {420, 40});
  auto lifted = MJCard::create(0x16, 0, BaseMJCard::kHand);
  Place(lifted.get(), {490, 40});
  // Selected after Place, which sets the position and would overwrite a lift applied earlier.
  lifted->SetIsSelect(true);
  lifted->ShowTingArrow();
  auto last = MJCard::create(0x17, 0, BaseMJCard::kPush);
  Place(last.get(), {600, 200});
  last->SetLastSign();
  auto sideWild = MJCard::create(0x18, 1, BaseMJCard::kPush);
  sideWild->SetIsLaiZi(true);
  Place(sideWild.get(), {680, 200});
  Shot("tiles_seats");
}

TEST_P(ScreensTest, MeldsOfEveryCodeAndSeat) {
  const engine::Size w = GetParam();
  const int codes[] = {1, 2, 4, 8, 16, 32, 64, 512, 1024, 2048};
  for (int i = 0; i < 10; ++i) {
    auto meld = MJOPCard::create(0, 0x25, codes[i]);
    // Four melds fill a row, so the tenth (i = 9) lands in column 1 of row 2, at (260, 280).
    Place(meld.get(), {20 + (i % 4) * 240.0f, 20 + (i / 4) * 130.0f});
  }
  Place(MJOPCard::create(1, 0x13, 16).get(), {w.width - 80, 420});
  Place(MJOPCard::create(1, 0x14, 1).get(), {w.width - 80, 560});
  Place(MJOPCard::create(3, 0x33, 64).get(), {40, 660});
  Place(MJOPCard::create(3, 0x34, 8).get(), {40, 520});
  Place(MJOPCard::create(2, 0x22, 32).get(), {w.width / 2 + 60, w.height - 70});
  Place(MJOPCard::create(2, 0x26, 2).get(), {w.width / 2 + 220, w.height - 70});
  Place(MJOPCard::create(0, std::vector<std::uint8_t>{0x12, 0x12, 0x15, 0x15}).get(), {w.width / 2, 420});
  Shot("melds");
}

TEST_P(ScreensTest, OperationBars) {
  auto bar = CPGButton::create({{MJ::MJ_OP_HU, 0x25},
                                {MJ::MJ_OP_BU_EXPOSED, 0x25},
                                {MJ::MJ_OP_GANG_EXPOSED, 0x25},
                                {MJ::MJ_OP_PENG, 0x25},
                                {MJ::MJ_OP_CHI_LOW, 0x25},
                                {MJ::MJ_OP_CHI_HIGH, 0x25}});
  scene_->AddChild(bar.get(), 10);
  Shot("bar_all");
  // Counts back from the right edge to the chow button: 94 in the 1024 window and 435 in the 1365
  // one. The two chow offers make the tap open a choice.
  const float chowX = GetParam().width - 100 - 150 - 4 * 170;
  host_.Tap({chowX, 200});
  Shot("bar_chow_choice");
  // The first bar must go before the next is added, or both would lie over each other and compete
  // for the tap.
  bar->RemoveFromParent();
  auto kongs = CPGButton::create({{MJ::MJ_OP_GANG_CONCEALED, 0x31}, {MJ::MJ_OP_GANG_ADDED, 0x17}});
  scene_->AddChild(kongs.get(), 10);
  host_.Tap({GetParam().width - 250, 200});
  Shot("bar_kong_choice");
  kongs->RemoveFromParent();
  auto single = CPGButton::create(MJ::MJ_OP_HAIDI, 0x29);
  scene_->AddChild(single.get(), 10);
  Shot("bar_haidi");
}

// The width alone names each run, so two windows of equal width would give duplicate test names,
// which GoogleTest rejects.
INSTANTIATE_TEST_SUITE_P(Windows, ScreensTest, ::testing::Values(engine::Size{1024, 768}, engine::Size{1365, 768}),
                         [](const auto& info) { return std::to_string(int(info.param.width)); });

}  // namespace
}  // namespace CSMJ
