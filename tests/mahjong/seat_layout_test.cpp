// Where the seats of both mahjong families put their tiles: the discard rows of 10, 8 and 6 and the place the 25th
// and later share, the depth of each tile, the melds before the hand, the gap before a drawn tile, and the direction
// each view lays its tiles in. The expected places are the seat tables written out by view.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "games/common/screen.h"
#include "games/mahjong/rules/mj_operate.h"
#include "games/mahjong/view/hunan_local_seat.h"
#include "games/mahjong/view/hunan_meld.h"
#include "games/mahjong/view/hunan_side_seat.h"
#include "games/mahjong/view/national_local_seat.h"
#include "games/mahjong/view/national_look.h"
#include "widget_fixture.h"

namespace MJ {

// A const object at namespace scope has internal linkage unless it was declared extern first. This
// declaration gives it external linkage, and it is used as a template argument below.
extern const HunanFamily kLayoutFamily;

// The meld maker is a template instantiated on this same object, so the family and the melds it
// makes belong together.
const HunanFamily kLayoutFamily = {
    .replacementKongs = false,
    .tileListStep = 71,
    .replacementKongButton = nullptr,
    .lastTileButton = nullptr,
    .chowClampScaled = false,
    .makeMeld = HunanMeldOf<kLayoutFamily>::CreateMeld,
};

namespace {

const HunanSeatLook kHunanLook = {
    .family = &kLayoutFamily,
    .layouts = &HunanSeatLayouts(),
    .headBkLocal = "game/csmj/head_bk_0.png",
    .headBkOther = "game/csmj/head_bk_1.png",
    .ready = "game/csmj/head_ok.png",
    .banker = "game/csmj/banker.png",
    .autoMark = "game/csmj/tuoguan.png",
    .offline = nullptr,
    .birder = nullptr,
    .opening = nullptr,
    .emptySeatIsVip = false,
    .wildTiles = false,
    .resetClearsMarks = false,
    .autoCover = nullptr,
    .autoButton = nullptr,
    .drawAlwaysDiscards = false,
    .drawBarBits = 0xFFF,
    .barBits = 0xFFF,
};

// A local seat that sends nothing: only its places are read here.
class HunanBottomSeat final : public HunanLocalSeat {
 public:
  using HunanLocalSeat::HunanLocalSeat;

 protected:
  // Returns no bar, so a test that made the seat offer operations would have to supply one here.
  engine::Ref<HunanOperationBar> MakeBar(const std::vector<MJ_OPERATE>&) const override { return nullptr; }
  void SendDiscard(std::uint8_t) const override {}
  void SendOperation(int, std::uint8_t) const override {}
  void SendAutoOff() const override {}
};

class NationalBottomSeat final : public NationalLocalSeat {
 public:
  using NationalLocalSeat::NationalLocalSeat;

 protected:
  void SendDiscard(std::uint8_t, bool) const override {}
  void SendOperation(int, std::uint8_t) const override {}
  void SendAutoOff() const override {}
};

// The two seats every national table has: the local one and the one across, as the two-player table places it.
NationalTableLook TwoSeatLook() {
  // Value-initialised, so the fields not set below are zero or null rather than indeterminate.
  NationalTableLook look{};
  look.chairs = 2;
  look.seat = {
      .headBk = "game/gb2pmj/head_bk.png",
      .banker = "game/gb2pmj/banker.png",
      .ready = "common/head_ok.png",
      .flowerIcon = "game/gb2pmj/HuaIcon.png",
      .flowerTimes = "game/gb2pmj/HuaX.png",
      .flowerDigits = "game/gb2pmj/HuaNumber.png",
      .flowerDigitWidth = 14,
      .flowerDigitHeight = 18,
      .autoCover = nullptr,
      .autoButton = nullptr,
      .doublingArmature = nullptr,
      .doublingMovement = nullptr,
  };
  // Starts from the stock top geometry and replaces only the hand's origin and the meld step. The
  // origin is half the width plus 213 and the full height less 42, the same place the expected
  // table gives for view 1.
  NationalSeatGeometry top = NationalTopGeometry();
  top.hand = {Scaled(0.5f, 213), Scaled(1, -42)};
  top.meldStep = {{-116, 0}, {0, 0}};
  // The position in this list is the view number: 0 is the local seat and 1 the one across.
  look.views = {NationalLocalGeometry(), top};
  return look;
}

struct Discard {
  int index;
  int row;
  int col;
};

// Rows of 10, 8 and 6; from the 25th on every discard takes the first place of a fourth row.
constexpr Discard kDiscards[] = {{0, 0, 0},  {9, 0, 9},  {10, 1, 0}, {17, 1, 7},
                                 {18, 2, 0}, {23, 2, 5}, {24, 3, 0}, {30, 3, 0}};

// The expected places of one view. The hand's origin is where the first meld stands; meldStep
// leads from there to the first tile and handStep from tile to tile, with gapStep in place of the
// last handStep when the drawn tile stands apart. The depth function gets the running index as
// well as row and column, because some views order by one and some by the other.
struct ViewPlaces {
  int view;
  std::function<engine::Vec2(float row, float col)> discard;
  std::function<int(int index, int row, int col)> depth;
  engine::Vec2 hand;
  engine::Vec2 meldStep;
  engine::Vec2 handStep;
  engine::Vec2 gapStep;
};

class SeatLayoutTest : public testing::WidgetTest {
 protected:
  template <class Seat>
  void CheckDiscards(Seat& seat, const ViewPlaces& places) {
    // Thirty-one tiles, because the last entry of the table looks at index 30. They are all alike,
    // since only their places matter.
    std::vector<std::uint8_t> tiles(31, 0x11);
    seat.SetPushCard(tiles);
    ASSERT_EQ(seat.pushCards().size(), 31u);
    for (const Discard& d : kDiscards) {
      const auto& card = *seat.pushCards()[d.index];
      const engine::Vec2 at = places.discard(static_cast<float>(d.row), static_cast<float>(d.col));
      EXPECT_NEAR(card.PositionX(), at.x, 0.01f) << "view " << places.view << " discard " << d.index;
      EXPECT_NEAR(card.PositionY(), at.y, 0.01f) << "view " << places.view << " discard " << d.index;
      EXPECT_EQ(card.LocalZOrder(), places.depth(d.index, d.row, d.col))
          << "view " << places.view << " discard " << d.index;
    }
  }
  // One meld and eleven tiles: fourteen in all, so the last is the drawn tile, apart when the gap is asked for.
  template <class Seat>
  void CheckHand(Seat& seat, const ViewPlaces& places, const std::function<void(bool gap)>& lay) {
    // The same seat is laid twice, so the callback must clear it first or the size checks fail on
    // the second round. A failed ASSERT leaves only this helper, and the calling test goes on.
    for (const bool gap : {false, true}) {
      lay(gap);
      ASSERT_EQ(seat.operCards().size(), 1u);
      ASSERT_EQ(seat.handCards().size(), 11u);
      const auto& meld = *seat.operCards()[0];
      EXPECT_NEAR(meld.PositionX(), places.hand.x, 0.01f) << places.view;
      EXPECT_NEAR(meld.PositionY(), places.hand.y, 0.01f) << places.view;
      // The meld counts as slot 0 for depth, and the hand's tiles follow from slot 1.
      EXPECT_EQ(meld.LocalZOrder(), places.depth(0, 0, 0)) << places.view;
      engine::Vec2 at = places.hand + places.meldStep;
      for (int j = 0; j < 11; ++j) {
        const auto& card = *seat.handCards()[j];
        EXPECT_NEAR(card.PositionX(), at.x, 0.01f) << "view " << places.view << " gap " << gap << " tile " << j;
        EXPECT_NEAR(card.PositionY(), at.y, 0.01f) << "view " << places.view << " gap " << gap << " tile " << j;
        int col = 0;
        // Hand tiles take their depth from the discard numbering; DiscardRow returns the row and
        // writes the column into col. Tile 9 is slot 10, the start of the second row, which in
        // view 0 gives depth 0 + 10 * (3 - 1) = 20.
        const int row = DiscardRow(1 + j, col);
        EXPECT_EQ(card.LocalZOrder(), places.depth(1 + j, row, col)) << places.view << " tile " << j;
        // The step after index 9 leads to the eleventh tile, so the gap moves that one and no
        // other. In view 0 it widens the step by 10 units that are not scaled.
        at = at + (gap && j == 9 ? places.gapStep : places.handStep);
      }
    }
  }
};

TEST_F(SeatLayoutTest, HunanSeatsLayDiscardsMeldsAndTheDrawnTileByView) {
  const engine::Size w = games::Win();
  const float s = games::S();
  const float sw = games::SW();
  const auto flat = [](int, int, int) { return 0; };
  const std::vector<ViewPlaces> views = {
      {0,
       [&](float r, float c) {
         // Adding the row to the column starts each row one tile further along than the row
         // before. Discard 10, at row 1 and column 0, stands at x = w.width / 2 - 130 * s and y =
         // 222 * s. Discards 24 and 30 both use row 3 and column 0, so they share x = w.width / 2
         // - 56 * s and y = 312 * s.
         return engine::Vec2{w.width / 2 - 167 * s + 37 * s * (r + c), 177 * s + 45 * s * r};
       },
       [](int, int row, int col) { return col + 10 * (3 - row); }, engine::Vec2{w.width / 2 - 473 * s, 56 * s},
       engine::Vec2{215 * s, 0}, engine::Vec2{70 * s, 0}, engine::Vec2{70 * s + 10, 0}},
      {1,
       [&](float r, float c) {
         // At the sides the axes change places: columns run up the screen and rows step inwards
         // from the right edge. The distance from the edge scales with sw, the steps between tiles
         // with s. Depth falls with the index here, from 100 for the first discard to 70 for the
         // thirty-first, so each tile lies under the one before it.
         return engine::Vec2{w.width - 275 * sw - 48 * s * r, w.height / 2 - 112 * s + 31 * s * (r + c)};
       },
       [](int i, int, int) { return 100 - i; }, engine::Vec2{w.width - 149 * sw, w.height / 2 - 129 * s},
       engine::Vec2{0, 92 * s}, engine::Vec2{0, 28 * s}, engine::Vec2{0, 38 * s}},
      {2,
       [&](float r, float c) {
         // The far side runs the other way, with columns to the left and rows down. Discard 17, at
         // row 1 and column 7, stands at x = w.width / 2 - 131 * s and y = w.height - 171 * s.
         return engine::Vec2{w.width / 2 + 165 * s - 37 * s * (r + c), w.height - 126 * s - 45 * s * r};
       },
       flat, engine::Vec2{w.width / 2 + 213 * s, w.height - 42 * s}, engine::Vec2{-113 * s, 0},
       engine::Vec2{-37 * s, 0}, engine::Vec2{-42 * s, 0}},
      {3,
       [&](float r, float c) {
         // The left side reverses view 1: columns run down the screen and rows step to the right,
         // away from the left edge.
         return engine::Vec2{274 * sw + 48 * s * r, w.height / 2 + 167 * s - 31 * s * (r + c)};
       },
       flat, engine::Vec2{173 * sw, w.height / 2 + 283 * s}, engine::Vec2{0, -92 * s}, engine::Vec2{0, -28 * s},
       engine::Vec2{0, -38 * s}},
  };
  for (const ViewPlaces& places : views) {
    // Held by the base type, so one loop can drive both the local seat and the side seats, which
    // are different classes.
    engine::Ref<HunanSeat> seat;
    if (places.view == 0) {
      seat = engine::MakeRef<HunanBottomSeat>(kHunanLook);
    } else {
      seat = engine::MakeRef<HunanSideSeat>(kHunanLook, places.view);
    }
    ASSERT_TRUE(seat->init(nullptr));
    scene_->AddChild(seat);
    CheckDiscards(*seat, places);
    CheckHand(*seat, places, [&](bool gap) {
      seat->CleanHandCard();
      seat->CleanOperCard();
      seat->SetOperCard(MJ_OPERATE{MJ_OP_PENG, 0x31});
      // The input is out of order in two telling places. 0x19 comes first and must move behind
      // 0x18, while 0x15 comes last and must stay there although it is lower than 0x16.
      seat->SetHandCard({0x19, 0x11, 0x12, 0x13, 0x14, 0x16, 0x17, 0x18, 0x21, 0x29, 0x15}, 0, false);
      seat->ResetHandCardPos(gap);
    });
    // Sorted but for the drawn tile, which keeps the end.
    std::vector<int> order;
    for (const auto& card : seat->handCards()) {
      order.push_back(card->m_cbCard);
    }
    EXPECT_EQ(order, (std::vector<int>{0x11, 0x12, 0x13, 0x14, 0x16, 0x17, 0x18, 0x19, 0x21, 0x29, 0x15}));
    seat->RemoveFromParent();
  }
}

TEST_F(SeatLayoutTest, NationalSeatsLayDiscardsMeldsAndTheDrawnTileAndDealUnsorted) {
  const NationalTableLook look = TwoSeatLook();
  const engine::Size w = games::Win();
  const float s = games::S();
  const std::vector<ViewPlaces> views = {
      {0,
       [&](float r, float c) {
         // The same places as the Hunan seat's view 0. The depth is the same too, written another
         // way: col - 10 * row + 30 equals col + 10 * (3 - row).
         return engine::Vec2{w.width / 2 - 167 * s + 37 * s * (r + c), 177 * s + 45 * s * r};
       },
       [](int, int row, int col) { return col - 10 * row + 30; }, engine::Vec2{w.width / 2 - 473 * s, 56 * s},
       engine::Vec2{215 * s, 0}, engine::Vec2{70 * s, 0}, engine::Vec2{70 * s + 10, 0}},
      // Across the table the tiles run right to left.
      {1,
       [&](float r, float c) {
         // Matches the Hunan view 2 except for the step past a meld, which is 116 here and 113
         // there.
         return engine::Vec2{w.width / 2 + 165 * s - 37 * s * (r + c), w.height - 126 * s - 45 * s * r};
       },
       [](int, int, int) { return 0; }, engine::Vec2{w.width / 2 + 213 * s, w.height - 42 * s},
       engine::Vec2{-116 * s, 0}, engine::Vec2{-37 * s, 0}, engine::Vec2{-42 * s, 0}},
  };
  for (const ViewPlaces& places : views) {
    engine::Ref<NationalSeat> seat;
    if (places.view == 0) {
      seat = engine::MakeRef<NationalBottomSeat>(look);
    } else {
      seat = engine::MakeRef<NationalSeat>(look, places.view);
    }
    ASSERT_TRUE(seat->init(nullptr));
    scene_->AddChild(seat);
    CheckDiscards(*seat, places);
    CheckHand(*seat, places, [&](bool gap) {
      seat->ClearHandCard();
      seat->ClearOperCard();
      // This call adds a meld rather than replacing the list, so without the clearing above the
      // second round would find two.
      seat->AddOperCard(MJ_OPERATE{MJ_OP_PENG, 0x31});
      seat->SetHandCard({0x19, 0x11, 0x12, 0x13, 0x14, 0x16, 0x17, 0x18, 0x21, 0x29, 0x15}, false);
      seat->ResetHandCardPos(gap);
    });
    // The deal lays its tiles in the order they come, without the drawn tile's gap.
    seat->ClearHandCard();
    // With the meld gone, the first dealt tile stands at the hand's origin itself, which is where
    // the expected position starts.
    seat->ClearOperCard();
    seat->FirstSetHandCard({0x19, 0x11, 0x45, 0x12});
    // The second call adds to the first four tiles instead of replacing them, as a deal that comes
    // in portions needs.
    seat->FirstSetHandCard({0x33});
    std::vector<int> order;
    engine::Vec2 at = places.hand;
    for (const auto& card : seat->handCards()) {
      order.push_back(card->m_cbCard);
      EXPECT_NEAR(card->PositionX(), at.x, 0.01f) << places.view;
      // The plain step is used right up to the fifth tile, so a gap before the last one would fail
      // the next check.
      at = at + places.handStep;
    }
    EXPECT_EQ(order, (std::vector<int>{0x19, 0x11, 0x45, 0x12, 0x33}));
    seat->RemoveFromParent();
  }
}

// On a wide screen the side seats stand further out; the last-discard sign goes with them and keeps off the
// standing tiles.
class WideSeatLayoutTest : public testing::WidgetTest {
 protected:
  WideSeatLayoutTest() : WidgetTest({1365, 768}) {}
};

TEST_F(WideSeatLayoutTest, TheSideSeatsLastDiscardSignKeepsOffTheirStandingTiles) {
  // Only the views at the sides are tried, as these take their distance from the edge by the
  // width's own scale.
  for (const int view : {1, 3}) {
    auto seat = engine::MakeRef<HunanSideSeat>(kHunanLook, view);
    ASSERT_TRUE(seat->init(nullptr));
    scene_->AddChild(seat);
    seat->SetHandCard(Tiles(14, 0), 0, false);
    // Discards from the hand of fourteen, which leaves thirteen standing and brings up the sign.
    seat->OnPushCard(0x11);
    ASSERT_NE(seat->pushCardSign(), nullptr) << view;
    const engine::Rect sign = seat->pushCardSign()->BoundingBox();
    // An empty hand would let the loop below pass without comparing anything, so the number of
    // tiles is fixed first.
    ASSERT_EQ(seat->handCards().size(), 13u);
    for (const auto& tile : seat->handCards()) {
      EXPECT_FALSE(sign.IntersectsRect(tile->BoundingBox())) << "view " << view;
    }
    seat->RemoveFromParent();
  }
}

}  // namespace
}  // namespace MJ
