/*
 * Builds the mahjong view's melds, table background, timed flash and offer bar in a test host and
 * checks tile bytes, positions, label text and pictures. Nodes go under the fixture's running
 * scene, and the host is stepped so that time passes before timed results are read. The button
 * tests send taps at coordinates that hold for the 1024 by 768 window, and a pick comes back
 * through the bar's callback into a field the test compares. Several tests end by asking for
 * missing resources, which also covers the picture paths.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <optional>

#include "engine/system/file_utils.h"
#include "engine/testing/test_host.h"
#include "games/changsha/view/bu_effect.h"
#include "games/changsha/view/cpg_button.h"
#include "games/changsha/view/mj_op_card.h"
#include "games/changsha/view/table_background.h"
#include "games/mahjong/rules/tile.h"
#include "support/build_paths.h"
#include "support/find_node.h"

namespace CSMJ {
namespace {

using MJ::MJ_OPERATE;
using Tiles = std::vector<std::uint8_t>;

class WidgetsTest : public ::testing::Test {
 protected:
  explicit WidgetsTest(engine::Size window = {1024, 768}) : host_(window) {
    engine::FileUtils::instance().SetSearchPaths({support::PackDir()});
    scene_ = host_.RunScene();
    host_.Step(1);
  }

  static Tiles TilesOf(const MJOPCard& meld) {
    Tiles tiles;
    for (const auto& card : meld.m_vCards) {
      tiles.push_back(card->m_cbCard);
    }
    return tiles;
  }

  engine::testing::TestHost host_;
  engine::Scene* scene_ = nullptr;
};

TEST_F(WidgetsTest, MeldsOfEveryCodeAndView) {
  // 128 and 256 are left out because create returns null for them, as the checks after the loops
  // show.
  const int codes[] = {1, 2, 4, 8, 16, 32, 64, 512, 1024, 2048};
  // Fourth-tile places and each view's step after a tile.
  const engine::Vec2 fourth[] = {{71, 22}, {0, 44}, {-37, 13}, {0, -18}};
  const engine::Vec2 step[] = {{71, 0}, {0, 30}, {-37, 0}, {0, -30}};
  for (const int code : codes) {
    for (int view = 0; view < 4; ++view) {
      auto meld = MJOPCard::create(view, 0x23, code);
      ASSERT_TRUE(meld) << code;
      EXPECT_EQ(TilesOf(*meld), MJ::MeldTiles(code, 0x23, true)) << code;
      for (std::size_t i = 0; i < meld->m_vCards.size(); ++i) {
        // The first three tiles sit at whole steps from the origin and the fourth is stacked on
        // them. In view 0 they are at x 0, 71 and 142, and the fourth is at (71, 22), above the
        // middle one.
        const engine::Vec2 at = i == 3 ? fourth[view] : step[view] * static_cast<float>(i);
        EXPECT_EQ(meld->m_vCards[i]->Position(), at) << code << " view " << view << " tile " << i;
      }
      if (meld->m_vCards.size() == 4) {
        EXPECT_EQ(meld->m_vCards[3]->LocalZOrder(), view == 1 ? 11 : 10);
      }
    }
  }
  EXPECT_EQ(TilesOf(*MJOPCard::create(0, 0x23, 64)), (Tiles{0, 0, 0, 0x23}));
  EXPECT_FALSE(MJOPCard::create(0, 0x23, 128));
  EXPECT_FALSE(MJOPCard::create(0, 0x23, 256));
  EXPECT_TRUE(host_.MissingResources().empty());
}

TEST_F(WidgetsTest, TileListMeldsLieFlat) {
  auto three = MJOPCard::create(0, Tiles{0x11, 0x11, 0x11});
  ASSERT_TRUE(three);
  EXPECT_EQ(three->m_vCards[2]->Position(), (engine::Vec2{142, 0}));
  auto five = MJOPCard::create(1, Tiles{0x11, 0x12, 0x13, 0x14, 0x15});
  ASSERT_TRUE(five);
  // A list has no raised fourth tile: index 3 is at 30 and index 4 at 60, so the steps start again
  // instead of going on to 90 and 120.
  EXPECT_EQ(five->m_vCards[3]->Position(), (engine::Vec2{0, 30}));
  EXPECT_EQ(five->m_vCards[4]->Position(), (engine::Vec2{0, 60}));
  EXPECT_FALSE(MJOPCard::create(0, Tiles{}));
}

TEST_F(WidgetsTest, CountdownWarnsOnTheLocalTurnOnly) {
  auto bk = TableBackground::create();
  scene_->AddChild(bk.get());
  bk->StartTimer(15);
  host_.Step(1);
  // The label drops the fraction: after a single step a little less than 15 seconds is left, which
  // reads 14. Below, 3.5 - 0.6 leaves 2.9, which reads 02.
  EXPECT_EQ(bk->m_pTimer->String(), "14");
  bk->SetCurPlayer(1);
  bk->StartTimer(3.5f);
  host_.StepSeconds(0.6f);
  EXPECT_TRUE(bk->m_pTimer->IsVisible());
  EXPECT_FALSE(bk->m_pTimerWarning->IsVisible());
  EXPECT_EQ(bk->m_pTimer->String(), "02");
  bk->SetCurPlayer(0);
  bk->StartTimer(3.5f);
  host_.StepSeconds(0.6f);
  EXPECT_TRUE(bk->m_pTimerWarning->IsVisible());
  EXPECT_FALSE(bk->m_pTimer->IsVisible());
  EXPECT_EQ(bk->m_pTimerWarning->String(), "02");
  bk->OnGameEnd();
  EXPECT_TRUE(bk->m_pTimer->IsVisible());
  EXPECT_EQ(bk->m_pTimer->String(), "00");
  EXPECT_FALSE(bk->m_pTimerWarning->IsVisible());
}

TEST_F(WidgetsTest, ChairsTurnAndWallShowsOnlyDuringAHand) {
  auto bk = TableBackground::create();
  scene_->AddChild(bk.get());
  bk->SetDirect(1);
  // With direct 1, a chair takes place (chair - 1 + 4) % 4: chair 1 goes to 0, chair 2 to 1, and
  // chair 0 wraps round to 3.
  EXPECT_EQ(bk->m_pChairs[1]->Position(), bk->ChairPosition(0));
  EXPECT_EQ(bk->m_pChairs[2]->Position(), bk->ChairPosition(1));
  EXPECT_EQ(bk->m_pChairs[0]->Position(), bk->ChairPosition(3));
  EXPECT_EQ(TableBackground::CalcChairId(3, 2), 1);
  // The wall label exists only between OnStartGame and OnGameEnd, so an update outside a hand has
  // to be harmless and must not create it.
  bk->UpdateRemainCard(10);
  EXPECT_FALSE(bk->m_pRemainLabel);
  bk->OnStartGame(55, 0, 0x12);
  EXPECT_EQ(bk->m_pRemainLabel->String(), "55");
  EXPECT_FALSE(bk->m_pStartBg);
  bk->OnGameEnd();
  bk->OnStartGame(55, 0x11, 0x12);
  EXPECT_EQ(bk->m_pStartCards[1]->m_cbCard, 0x12);
  // The start tiles beside the wall count leave its digits in view.
  const engine::Rect count = support::WorldBox(*bk->m_pRemainLabel);
  for (const auto& tile : bk->m_pStartCards) {
    const engine::Rect box = support::WorldBox(*tile);
    // Width shared by the two boxes, held at 0 when they lie apart. With the count at 100 to 140
    // and a tile at 60 to 108, 8 is covered, within the limit of 10.
    const float covered = std::max(0.0f, std::min(box.MaxX(), count.MaxX()) - std::max(box.MinX(), count.MinX()));
    EXPECT_LE(covered, count.size.width / 4);
  }
  bk->showAskHaiPai();
  // The second call must not leave another picture behind: the one found has to be the one the
  // field holds, and none may remain after OnGameEnd.
  bk->showAskHaiPai();
  EXPECT_EQ(host_.FindByPicture("game/csmj/bk/haidipaisel.png"), bk->m_pAskHaiPai.get());
  bk->OnGameEnd();
  EXPECT_FALSE(bk->m_pRemainLabel);
  EXPECT_FALSE(bk->m_pStartBg);
  EXPECT_FALSE(host_.FindByPicture("game/csmj/bk/haidipaisel.png"));
  bk->UpdateRemainCard(10);
  EXPECT_TRUE(host_.MissingResources().empty());
}

TEST_F(WidgetsTest, EveryBirdDisplayGoesAtTheEnd) {
  auto bk = TableBackground::create();
  scene_->AddChild(bk.get());
  auto table = engine::Layer::Create();
  scene_->AddChild(table.get());
  // The displays hang under a layer the test owns, not under the background, so OnGameEnd has to
  // reach both there, not just the later one.
  bk->ShowBirdCard(table.get(), 0x15, 1);
  bk->ShowBirdCard(table.get(), 0x25, 3);
  host_.StepSeconds(2);
  auto* marker = host_.FindByPicture("game/csmj/operBtn/birder.png");
  ASSERT_TRUE(marker);
  EXPECT_EQ(table->ChildCount(), 2u);
  bk->OnGameEnd();
  EXPECT_FALSE(host_.FindByPicture("game/csmj/operBtn/birder.png"));
  EXPECT_FALSE(host_.FindByPicture("game/common/mahjong/MJCard/pushcardBg.png"));
  EXPECT_EQ(table->ChildCount(), 0u);
}

TEST_F(WidgetsTest, BuFlashIsGoneAfterItsTime) {
  auto flash = BuEffect::create();
  scene_->AddChild(flash.get());
  host_.StepSeconds(1.45f);
  // The local reference keeps the flash alive after it leaves the scene, so its parent can still
  // be read.
  EXPECT_EQ(flash->Parent(), nullptr);
  EXPECT_TRUE(host_.MissingResources().empty());
}

class ButtonsTest : public WidgetsTest {
 protected:
  explicit ButtonsTest(engine::Size window = {1024, 768}) : WidgetsTest(window) {}

  // The callback pairs the code with the bar's m_cbOperCard at the moment of the call. The
  // previous bar is not taken off the scene here, so a test that calls this again must remove it
  // first.
  engine::Ref<CPGButton> Show(const std::vector<MJ_OPERATE>& offers) {
    bar_ = CPGButton::create(offers);
    bar_->setCallBack([this](int code) { reported_ = MJ_OPERATE{code, bar_->m_cbOperCard}; });
    scene_->AddChild(bar_.get());
    host_.Step(1);
    return bar_;
  }

  static std::vector<std::pair<float, std::string>> Buttons(engine::Node* bar) {
    std::vector<std::pair<float, std::string>> found;
    for (const auto& child : bar->Children()) {
      if (auto* button = dynamic_cast<ui::CButton*>(child.get())) {
        found.emplace_back(button->PositionX(), std::string(button->normalSprite()->PictureName()));
      }
    }
    return found;
  }

  engine::Ref<CPGButton> bar_;
  std::optional<MJ_OPERATE> reported_;
};

TEST_F(ButtonsTest, KindsByTheOrOfCodes) {
  // 0x8008 counts as a pung here; every kind in the bar's order.
  Show({{0x8008, 0x11},
        {MJ::MJ_OP_HU, 0x11},
        {MJ::MJ_OP_BU_ADDED, 0x12},
        {MJ::MJ_OP_GANG_CONCEALED, 0x13},
        {MJ::MJ_OP_CHI_MID, 0x14},
        {MJ::MJ_OP_HAIDI, 0x15}});
  // Seven buttons for six offers: the one at 924 is the pass. The others start 150 to its left and
  // follow every 170, from 774 down to -76.
  const std::vector<std::pair<float, std::string>> expected = {
      {924, "game/common/mahjong/MJBtn/Hollow/btn_0.png"},
      {774, "game/common/mahjong/MJBtn/Hollow/btn_3.png"},
      {604, "game/csmj/operBtn/btn_6.png"},
      {434, "game/common/mahjong/MJBtn/Hollow/btn_4.png"},
      {264, "game/common/mahjong/MJBtn/Hollow/btn_2.png"},
      {94, "game/common/mahjong/MJBtn/Hollow/btn_1.png"},
      {-76, "game/csmj/operBtn/btn_5.png"},
  };
  EXPECT_EQ(Buttons(bar_.get()), expected);
  EXPECT_TRUE(host_.MissingResources().empty());
}

TEST_F(ButtonsTest, SingleOffersReportAtOnce) {
  struct Case {
    MJ_OPERATE offer;
    float x;
  };
  for (const Case& c : {Case{{MJ::MJ_OP_PENG, 0x21}, 774}, Case{{MJ::MJ_OP_CHI_LOW, 0x22}, 774},
                        Case{{MJ::MJ_OP_GANG_EXPOSED | MJ::MJ_OP_FLAG_DISCARD, 0x23}, 774}}) {
    Show({c.offer});
    // Clears the pass reported in the round before, which would otherwise satisfy the assertion
    // below.
    reported_.reset();
    host_.Tap({c.x, 200});
    ASSERT_TRUE(reported_);
    // Only the low byte of the offered code is expected back, so a flag above it is dropped.
    EXPECT_EQ(reported_->code, c.offer.code & 0xFF);
    EXPECT_EQ(reported_->tile, c.offer.tile);
    host_.Tap({924, 200});
    EXPECT_EQ(*reported_, (MJ_OPERATE{0, 0}));
    bar_->RemoveFromParent();
  }
}

TEST_F(ButtonsTest, TwoChowsOpenALayerAndThePickIsReported) {
  Show({{MJ::MJ_OP_CHI_LOW, 0x25}, {MJ::MJ_OP_CHI_HIGH, 0x25}});
  host_.Tap({774, 200});
  ASSERT_TRUE(bar_->m_pChiLayer);
  EXPECT_FALSE(reported_);
  EXPECT_FLOAT_EQ(bar_->m_pChiLayer->ContentSize().width, 516);
  std::vector<Tiles> previews;
  for (const auto& child : bar_->m_pChiLayer->Children()) {
    if (auto* meld = dynamic_cast<MJOPCard*>(child.get())) {
      previews.push_back(TilesOf(*meld));
    }
  }
  // The low chow was offered first yet is listed second: with 0x25 as its lowest tile it needs
  // 0x26 and 0x27.
  EXPECT_EQ(previews, (std::vector<Tiles>{{0x23, 0x24, 0x25}, {0x25, 0x26, 0x27}}));
  const engine::Vec2 corner = bar_->m_pChiLayer->ConvertToWorldSpace({0, 0});
  // Each choice takes 243 of the layer's width, so 65 + 70 = 135 falls on the first and 378 on the
  // second.
  host_.Tap(corner + engine::Vec2{65 + 243 + 70, 85});
  ASSERT_TRUE(reported_);
  EXPECT_EQ(*reported_, (MJ_OPERATE{MJ::MJ_OP_CHI_LOW, 0x25}));
  host_.Tap({774, 200});
  EXPECT_FALSE(bar_->m_pChiLayer);
}

TEST_F(ButtonsTest, AWideLayerEndsAtTheWindowsEdge) {
  Show({{MJ::MJ_OP_CHI_LOW, 0x25}, {MJ::MJ_OP_CHI_MID, 0x25}, {MJ::MJ_OP_CHI_HIGH, 0x25}});
  host_.Tap({774, 200});
  ASSERT_TRUE(bar_->m_pChiLayer);
  // Three choices are 516 + 243 = 759 wide. The layer's right edge meets the window's at 1024,
  // which puts its left edge at 265.
  EXPECT_FLOAT_EQ(bar_->m_pChiLayer->ConvertToWorldSpace({759, 0}).x, 1024);
  EXPECT_FLOAT_EQ(bar_->m_pChiLayer->ConvertToWorldSpace({0, 0}).y, 300);
}

TEST_F(ButtonsTest, KongChoicesPreviewAndReportTheKongBit) {
  // The second offer also allows a discard: it is listed, previewed and reported as a kong alone.
  Show({{MJ::MJ_OP_GANG_CONCEALED, 0x31},
        {MJ::MJ_OP_GANG_ADDED | MJ::MJ_OP_FLAG_DISCARD, 0x35},
        {MJ::MJ_OP_BU_EXPOSED, 0x16},
        {MJ::MJ_OP_BU_CONCEALED, 0x17}});
  // Replacement kong at 774, kong at 604.
  host_.Tap({604, 200});
  ASSERT_TRUE(bar_->m_pGangLayer);
  EXPECT_FLOAT_EQ(bar_->m_pGangLayer->ContentSize().width, 516);
  int previews = 0;
  for (const auto& child : bar_->m_pGangLayer->Children()) {
    previews += dynamic_cast<MJOPCard*>(child.get()) != nullptr ? 1 : 0;
  }
  EXPECT_EQ(previews, 2);
  const engine::Vec2 corner = bar_->m_pGangLayer->ConvertToWorldSpace({0, 0});
  host_.Tap(corner + engine::Vec2{65 + 243 + 70, 85});
  ASSERT_TRUE(reported_);
  EXPECT_EQ(*reported_, (MJ_OPERATE{MJ::MJ_OP_GANG_ADDED, 0x35}));
  // Both kong buttons use m_pGangLayer, so it has to be empty before the next check can tell that
  // the other button opened it.
  host_.Tap({604, 200});
  EXPECT_FALSE(bar_->m_pGangLayer);

  reported_.reset();
  host_.Tap({774, 200});
  ASSERT_TRUE(bar_->m_pGangLayer);
  const engine::Vec2 bu = bar_->m_pGangLayer->ConvertToWorldSpace({0, 0});
  host_.Tap(bu + engine::Vec2{65 + 70, 85});
  ASSERT_TRUE(reported_);
  EXPECT_EQ(*reported_, (MJ_OPERATE{MJ::MJ_OP_BU_EXPOSED, 0x16}));
}

}  // namespace
}  // namespace CSMJ
