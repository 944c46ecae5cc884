// The lobby's shop rows and room cards as the pack paints them: goods drawn on a shop row, a shelf the row stands on,
// room cards of every kind with the same clear edge, so that a column of them lines up, and room marks that lie on the
// card's corner rather than across its border.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "painted_picture.h"
#include "support/build_paths.h"

namespace {

using paint_test::PackPalette;
using paint_test::Paint;
using paint_test::Picture;

// Pixels of the left square (the height of the picture across) that differ between two pictures of one size.
int ChangedInLeftSquare(const Picture& a, const Picture& b) {
  int changed = 0;
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.height; ++x) {
      changed += a.At(x, y) != b.At(x, y) ? 1 : 0;
    }
  }
  return changed;
}

TEST(LobbyPictures, AShopRowShowsItsGoodsAtItsLeftAndMoreGoldForMoreMoney) {
  const paint::Palette palette = PackPalette();
  const std::string row = "d.png 420x88 panel body=ink_soft frame=none rim=gold radius=18 shadow=0";
  const Picture plain = Paint(row, palette);
  const Picture one = Paint(row + " goods=coins count=1", palette);
  const Picture pile = Paint(row + " goods=coins count=15", palette);
  const Picture tickets = Paint(row + " goods=tickets count=3", palette);
  EXPECT_GT(ChangedInLeftSquare(plain, one), 500);
  EXPECT_GT(ChangedInLeftSquare(plain, pile), ChangedInLeftSquare(plain, one) * 3 / 2) << "the pile grows";
  EXPECT_GT(ChangedInLeftSquare(plain, tickets), 500);
  // The goods keep to their square: the rest of the row is the plain board.
  for (int y = 0; y < plain.height; ++y) {
    for (int x = plain.height + 8; x < plain.width; ++x) {
      ASSERT_EQ(pile.At(x, y), plain.At(x, y)) << x << "," << y;
    }
  }
  for (const char* fault : {" goods=bread", " goods=coins count=0", " goods=coins count=16"}) {
    EXPECT_THROW(Paint(row + fault, palette), paint::SourceError) << fault;
  }
}

TEST(LobbyPictures, AShelfIsTheTopOfItsPictureAndClearBelow) {
  const paint::Palette palette = PackPalette();
  const Picture shelf =
      Paint("s.png 680x120 panel body=wood frame=none rim=gold_dark radius=5 shadow=0 top=14", palette);
  int board = 0;
  for (int y = 0; y < shelf.height; ++y) {
    for (int x = 0; x < shelf.width; ++x) {
      if (y >= 14) {
        ASSERT_EQ(shelf.Alpha(x, y), 0) << x << "," << y;
      } else {
        board += shelf.Alpha(x, y) > 200 ? 1 : 0;
      }
    }
  }
  EXPECT_GT(board, 680 * 10);
  for (const char* fault : {" top=4", " top=121"}) {
    EXPECT_THROW(Paint(std::string("s.png 680x120 panel body=wood") + fault, palette), paint::SourceError) << fault;
  }
}

TEST(LobbyPictures, RoomCardsOfEveryKindLeaveTheSameEdgeClear) {
  const paint::Palette palette = PackPalette();
  const std::string path = support::SourceDir() + "/resources/lobby/gameRoom/gameRoom.paint";
  struct Box {
    int left = 1 << 20;
    int top = 1 << 20;
    int right = -1;
    int bottom = -1;
    bool operator==(const Box&) const = default;
  };
  std::vector<Box> boxes;
  for (const paint::SourceLine& line : paint::ReadSource(path, "gameRoom.paint", "")) {
    if (line.name != "RoomNormal.png" && line.name != "RoomMatch.png" && line.name != "RoomArena.png") {
      continue;
    }
    const Picture card = Paint(line, palette);
    Box box;
    for (int y = 0; y < card.height; ++y) {
      for (int x = 0; x < card.width; ++x) {
        if (card.Alpha(x, y) > 200) {
          box.left = std::min(box.left, x);
          box.top = std::min(box.top, y);
          box.right = std::max(box.right, x);
          box.bottom = std::max(box.bottom, y);
        }
      }
    }
    EXPECT_GT(box.left, 0) << line.name << " reaches its neighbour's edge";
    EXPECT_LT(box.right, card.width - 4) << line.name << " reaches its neighbour's edge";
    boxes.push_back(box);
  }
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0], boxes[1]);
  EXPECT_EQ(boxes[0], boxes[2]);
}

// The 推荐 and 火热 marks hang by their top right corner 1 px left of and 4 px above the card's top right corner. Drawn
// there, every solid pixel of a mark falls on the card, and the mark meets the card's top and right edges, as a tab
// cut into the rim does; a mark standing over the border shows above or beside the card.
TEST(LobbyPictures, RoomMarksLieOnTheCardsCornerInsideItsEdge) {
  const paint::Palette palette = PackPalette();
  const std::string path = support::SourceDir() + "/resources/lobby/gameRoom/gameRoom.paint";
  const std::vector<paint::SourceLine> lines = paint::ReadSource(path, "gameRoom.paint", "");
  auto find = [&lines](const std::string& name) {
    return std::find_if(lines.begin(), lines.end(), [&name](const paint::SourceLine& l) { return l.name == name; });
  };
  ASSERT_NE(find("RoomNormal.png"), lines.end());
  const Picture card = Paint(*find("RoomNormal.png"), palette);
  constexpr int kHangRight = 442;
  constexpr int kHangAbove = 4;
  for (const char* name : {"tuijian.png", "hot.png"}) {
    ASSERT_NE(find(name), lines.end()) << name;
    const Picture mark = Paint(*find(name), palette);
    int top = card.height;
    int right = -1;
    int outside = 0;
    for (int y = 0; y < mark.height; ++y) {
      for (int x = 0; x < mark.width; ++x) {
        if (mark.Alpha(x, y) <= 200) {
          continue;
        }
        const int cx = kHangRight - mark.width + x;
        const int cy = y - kHangAbove;
        const bool on_card = cx >= 0 && cy >= 0 && cx < card.width && cy < card.height && card.Alpha(cx, cy) > 100;
        outside += on_card ? 0 : 1;
        top = std::min(top, cy);
        right = std::max(right, cx);
      }
    }
    EXPECT_EQ(outside, 0) << name << " shows off the card";
    EXPECT_LE(top, 4) << name << " stops short of the card's top edge";
    EXPECT_GE(right, card.width - 8) << name << " stops short of the card's right edge";
  }
  for (const std::string fault : {" top=20", " top=-1", " right=70", " right=200"}) {
    EXPECT_THROW(Paint("m.png 90x24 badge text=推荐 shape=corner" + fault, palette), paint::SourceError) << fault;
  }
}

}  // namespace
