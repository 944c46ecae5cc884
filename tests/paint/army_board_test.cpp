// The army chess board picture against the rules' terrain: every cell shows its own ground, the plate under the
// field is whole, and the corners without cells stay clear for the player panels.
#include <gtest/gtest.h>

#include <cairo.h>

#include "games/army_chess/rules/board_tables.h"
#include "palette.h"
#include "source_file.h"
#include "styles.h"
#include "support/build_paths.h"

namespace {

struct Pixel {
  int r = 0;
  int g = 0;
  int b = 0;
  int a = 0;
};

class ArmyBoard : public ::testing::Test {
 protected:
  void SetUp() override {
    const paint::Palette palette = paint::Palette::Read(support::SourceDir() + "/resources/palette.txt", "palette.txt");
    const auto lines = paint::ParseSource("chessboard.png 640x980 armyboard\n", "board.paint", "game/kardombel");
    ASSERT_EQ(lines.size(), 1u);
    auto outputs = paint::PaintLine(lines.front(), palette);
    ASSERT_EQ(outputs.size(), 1u);
    picture_ = outputs.front().picture;
    ASSERT_TRUE(picture_);
    cairo_surface_flush(picture_->surface());
  }

  // The pixel at an offset from cell (x, y)'s centre, y up as the client places it.
  Pixel At(int x, int y, double dx, double dy) const {
    const int px = static_cast<int>(picture_->width() / 2.0 - 275 + 54.4 * x + dx);
    const int py = static_cast<int>(picture_->height() / 2.0 + 442 - 55.4 * y - dy);
    const unsigned char* data = cairo_image_surface_get_data(picture_->surface());
    const int stride = cairo_image_surface_get_stride(picture_->surface());
    const auto value =
        *reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(py) * stride + px * 4);
    return {static_cast<int>((value >> 16) & 0xff), static_cast<int>((value >> 8) & 0xff),
            static_cast<int>(value & 0xff), static_cast<int>(value >> 24)};
  }

  std::shared_ptr<paint::Canvas> picture_;
};

TEST_F(ArmyBoard, EveryCellShowsItsTerrain) {
  for (int y = 0; y < Kardombel::kRows; ++y) {
    for (int x = 0; x < Kardombel::kColumns; ++x) {
      const std::uint8_t trait = Kardombel::TraitOf({static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)});
      SCOPED_TRACE(testing::Message() << "cell " << x << "," << y << " trait " << int{trait});
      if (trait == 0) {
        EXPECT_LT(At(x, y, 0, 0).a, 160) << "no plate where no cell is";
      } else if ((trait & Kardombel::kBigCamp) != 0) {
        const Pixel p = At(x, y, 0, -19);
        EXPECT_GT(p.r, p.g + 60) << "a lacquer camp";
        EXPECT_GT(p.r, p.b + 60) << "a lacquer camp";
      } else {
        // Off the roads and railways through the centre, inside the cell's station.
        const Pixel p = At(x, y, 15, -5);
        EXPECT_EQ(p.a, 255);
        if ((trait & Kardombel::kSea) != 0) {
          EXPECT_GT(p.b, p.r + 30) << "water";
        } else {
          EXPECT_GT(p.r, p.b + 30) << "land";
        }
      }
    }
  }
}

TEST_F(ArmyBoard, PlateIsWholeBetweenNeighbours) {
  for (int y = 0; y < Kardombel::kRows; ++y) {
    for (int x = 0; x + 1 < Kardombel::kColumns; ++x) {
      if (Kardombel::TraitOf({static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)}) != 0 &&
          Kardombel::TraitOf({static_cast<std::uint8_t>(x + 1), static_cast<std::uint8_t>(y)}) != 0) {
        EXPECT_EQ(At(x, y, 27.2, 18).a, 255) << "between " << x << "," << y << " and its right neighbour";
      }
    }
  }
}

}  // namespace
