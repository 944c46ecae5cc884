/*
 * Checks how a single mahjong tile and a meld of tiles are put together from pictures: which are
 * loaded, where they sit, and how they turn and scale for each of the four views. Cards are made
 * through TestCard and melds through CreateMeld, and the tests read the child nodes they leave
 * behind. Calls that add a mark or lift a tile are made twice in places, because repeating them
 * must not add a second mark or a second lift.
 */
#include <gtest/gtest.h>

#include "games/mahjong/rules/mj_operate.h"
#include "games/mahjong/rules/tile.h"
#include "games/mahjong/rules/tile_set.h"
#include "mahjong/widget_fixture.h"

namespace MJ::testing {
namespace {

using CardTest = WidgetTest;

TEST_F(CardTest, EveryTileOfEveryViewUseAndColourHasItsPictures) {
  std::vector<std::uint8_t> tiles = AllTiles();
  // The back is added to the list so that the one value expected to have no face goes through the
  // same loop.
  tiles.push_back(kTileBack);
  for (const int style : {BaseMJCard::kYellow, BaseMJCard::kRed}) {
    for (const std::uint8_t tile : tiles) {
      for (int view = 0; view < 4; ++view) {
        for (const auto type : {BaseMJCard::kHand, BaseMJCard::kPush, BaseMJCard::kOper}) {
          auto styled = engine::MakeRef<TestCard>(tile, view, type, style);
          ASSERT_TRUE(styled->init());
          EXPECT_TRUE(styled->m_pBg) << styled->GetCardBgRes();
          EXPECT_EQ(static_cast<bool>(styled->m_pFace), tile != kTileBack) << int(tile);
          EXPECT_EQ(styled->ContentSize().width, styled->m_pBg->ContentSize().width);
        }
      }
    }
  }
  // Checked once at the end: a picture that failed to load for any combination above is still
  // listed here.
  EXPECT_TRUE(host_.MissingResources().empty());
}

TEST_F(CardTest, BackgroundNamesAndFacePlaces) {
  auto back = TestCard::create(0, 1, BaseMJCard::kPush);
  EXPECT_EQ(back->GetCardBgRes(), "game/common/mahjong/MJCard/Back/Yellow/bg_p1_push_b.png");
  // These cards are not initialised, so their paths must follow from the constructor arguments
  // alone. Style 7 resolves to the yellow folder, style 0 to the red one.
  EXPECT_EQ(engine::MakeRef<TestCard>(0x11, 0, BaseMJCard::kHand, 7)->GetCardStyleResPath(),
            "game/common/mahjong/MJCard/Back/Yellow/");
  EXPECT_EQ(engine::MakeRef<TestCard>(0x11, 0, BaseMJCard::kHand, 0)->GetCardBgRes(),
            "game/common/mahjong/MJCard/Back/Red/bg_p0_hand_f.png");

  struct Case {
    int view;
    BaseMJCard::CardType type;
    float scale;
    float rotation;
    float dy;
  };
  // dy is measured from half the card's height: in view 0 a hand tile's face sits 9 below the
  // middle at full size, a discard's 7 above it at half size.
  const Case cases[] = {
      {0, BaseMJCard::kHand, 1.0f, 0, -9},  {0, BaseMJCard::kPush, 0.5f, 0, 7},   {0, BaseMJCard::kOper, 1.0f, 0, 12},
      {1, BaseMJCard::kHand, 0.5f, -90, 8}, {2, BaseMJCard::kPush, 0.5f, 180, 7}, {3, BaseMJCard::kOper, 0.5f, 90, 8},
  };
  for (const Case& c : cases) {
    auto card = TestCard::create(0x23, c.view, c.type);
    const engine::Size size = card->ContentSize();
    EXPECT_FLOAT_EQ(card->m_pFace->Scale(), c.scale) << c.view << c.type;
    EXPECT_FLOAT_EQ(card->m_pFace->Rotation(), c.rotation) << c.view << c.type;
    EXPECT_FLOAT_EQ(card->m_pFace->PositionY(), size.height / 2 + c.dy) << c.view << c.type;
  }
}

TEST_F(CardTest, FaceDownTileFadesItsBackgroundOnly) {
  auto card = TestCard::create(0, 0, BaseMJCard::kHand);
  EXPECT_FALSE(card->m_pFace);
  card->SetOpacity(100);
  EXPECT_EQ(card->m_pBg->Opacity(), 100);
  // Closing swaps pictures: the background is hidden and a separate back, drawn from the "oper"
  // set even for a hand tile, takes its place.
  card->CloseCard();
  EXPECT_FALSE(card->m_pBg->IsVisible());
  EXPECT_EQ(card->m_pBack->PictureName(), "game/common/mahjong/MJCard/Back/Yellow/bg_p0_oper_b.png");
}

TEST_F(CardTest, TileWithoutFacePictureShowsItsBackgroundAlone) {
  // A byte the pack has no face for: the background stays, the wild mark turns nothing.
  for (const int view : {1, 3}) {
    // Unlike a face-down tile this is an unknown value, and creation must still succeed. Marking
    // and fading it then run without a face to turn or fade, and the wild flag is set all the
    // same.
    auto card = TestCard::create(0x9E, view, BaseMJCard::kPush);
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->m_pBg);
    EXPECT_FALSE(card->m_pFace);
    card->SetIsLaiZi(true);
    card->SetOpacity(50);
    EXPECT_TRUE(card->m_bLaiZi);
  }
}

TEST_F(CardTest, WildMarkSetsTheTurnOnTheSideViews) {
  auto card = TestCard::create(0x15, 1, BaseMJCard::kPush);
  card->SetIsLaiZi(true);
  card->SetIsLaiZi(true);
  // The turn is assigned, not added, so two calls still leave -90.
  EXPECT_FLOAT_EQ(card->m_pFace->Rotation(), -90);
  EXPECT_FLOAT_EQ(card->m_pLaiZi->Rotation(), -90);
  EXPECT_FLOAT_EQ(card->m_pLaiZi->PositionY(), card->ContentSize().height / 2 + 4);
  // Counted among the children because m_pLaiZi alone would not reveal a leftover overlay from the
  // first call.
  int overlays = 0;
  for (const auto& child : card->Children()) {
    overlays += child->PictureName() == "game/common/mahjong/MJCard/LaiZiHighlight.png" ? 1 : 0;
  }
  EXPECT_EQ(overlays, 1);
  card->SetIsLaiZi(false);
  EXPECT_FALSE(card->m_pLaiZi);
  EXPECT_FALSE(card->m_bLaiZi);

  auto discard = TestCard::create(0x15, 0, BaseMJCard::kPush);
  discard->SetIsLaiZi(true);
  // The overlay is halved like the face of a view 0 discard, so the two stay matched.
  EXPECT_FLOAT_EQ(discard->m_pLaiZi->Scale(), 0.5f);
}

TEST_F(CardTest, SelectLiftsByAShareOfTheWidthOnce) {
  auto card = TestCard::create(0x15, 0, BaseMJCard::kHand);
  card->SetPosition(0, 100);
  EXPECT_TRUE(card->SetIsSelect(true));
  // The result tells whether the state changed. A repeated select returns false and must not lift
  // again: with a width of 100 the tile stays at 115 instead of going to 130.
  EXPECT_FALSE(card->SetIsSelect(true));
  EXPECT_FLOAT_EQ(card->PositionY(), 100 + 0.15f * card->ContentSize().width);
  EXPECT_TRUE(card->SetIsSelect(false, true));
  EXPECT_FLOAT_EQ(card->PositionY(), 100);
}

TEST_F(CardTest, TingArrowIsRenewedAndSignsBounce) {
  auto card = TestCard::create(0x15, 0, BaseMJCard::kHand);
  // The card has to be in the running scene for the sign's bounce to advance with the host's
  // steps.
  scene_->AddChild(card.get());
  card->ShowTingArrow();
  card->ShowTingArrow();
  int arrows = 0;
  for (const auto& child : card->Children()) {
    arrows += child->PictureName() == "game/common/mahjong/MJCard/TingArrow.png" ? 1 : 0;
  }
  EXPECT_EQ(arrows, 1);
  card->SetLastSign();
  const float rest = card->m_pLastSign->PositionY();
  // Half a second in, the sign is above its rest height; after a full second it is back, within
  // half a unit.
  host_.StepSeconds(0.5f);
  EXPECT_GT(card->m_pLastSign->PositionY(), rest);
  host_.StepSeconds(0.5f);
  EXPECT_NEAR(card->m_pLastSign->PositionY(), rest, 0.5f);
}

TEST_F(CardTest, MeldsByCodeAndView) {
  struct Case {
    int view;
    std::vector<engine::Vec2> places;
    std::vector<int> z;
  };
  // Places are listed for four tiles, and melds of three use the first three. The fourth tile of a
  // kong lies over the middle one, as at (70, 22) over (70, 0) in view 0. In view 1 the order
  // values fall from 10 to 8 up the column, so each lower tile overlaps the one above it, and the
  // fourth gets 11 to stay on top.
  const Case kongs[] = {
      {0, {{0, 0}, {70, 0}, {140, 0}, {70, 22}}, {10, 10, 10, 10}},
      {1, {{0, 0}, {0, 30}, {0, 60}, {0, 44}}, {10, 9, 8, 11}},
      {2, {{0, 0}, {-37, 0}, {-74, 0}, {-37, 13}}, {10, 10, 10, 10}},
      {3, {{0, 0}, {0, -30}, {0, -60}, {0, -18}}, {10, 10, 10, 10}},
  };
  for (const int code : {MJ_OP_GANG_EXPOSED, MJ_OP_GANG_ADDED, MJ_OP_GANG_CONCEALED, MJ_OP_CHI_LOW, MJ_OP_CHI_MID,
                         MJ_OP_CHI_HIGH, MJ_OP_PENG}) {
    for (const Case& c : kongs) {
      auto meld = CreateMeld<TestMeld>(c.view, 0x31, code);
      ASSERT_TRUE(meld);
      const std::vector<std::uint8_t> tiles = MeldTiles(code, 0x31);
      ASSERT_EQ(meld->m_vCards.size(), tiles.size());
      for (std::size_t i = 0; i < tiles.size(); ++i) {
        EXPECT_EQ(meld->m_vCards[i]->m_cbCard, tiles[i]);
        EXPECT_EQ(meld->m_vCards[i]->m_eType, BaseMJCard::kOper);
        EXPECT_FLOAT_EQ(meld->m_vCards[i]->PositionX(), c.places[i].x) << code << " view " << c.view << " " << i;
        EXPECT_FLOAT_EQ(meld->m_vCards[i]->PositionY(), c.places[i].y) << code << " view " << c.view << " " << i;
        EXPECT_EQ(meld->m_vCards[i]->LocalZOrder(), c.z[i]);
      }
      // The meld reports the width of its first tile, not that of the whole row.
      EXPECT_EQ(meld->ContentSize().width, meld->m_vCards[0]->ContentSize().width);
    }
  }
  // 0x8040 and 0x8008 contain a kong and a pung bit, yet give null: the code has to match exactly.
  for (const int code : std::vector<int>{0, MJ_OP_HU, MJ_OP_TING, MJ_OP_XIAO, 0x8040, 0x8008}) {
    EXPECT_FALSE(CreateMeld<TestMeld>(0, 0x31, code)) << code;
  }
}

class EmptyingMeld : public TestMeld {
 public:
  // The list is passed by reference, so a game can change which tiles a meld shows. Emptying it
  // here turns a pung, which otherwise gives a meld, into null.
  void ProcessOpCard(std::vector<std::uint8_t>& tiles) override { tiles.clear(); }
};

TEST_F(CardTest, MeldEmptiedByTheGameIsNull) {
  EXPECT_FALSE(CreateMeld<EmptyingMeld>(0, 0x31, MJ_OP_PENG));
}

}  // namespace
}  // namespace MJ::testing
