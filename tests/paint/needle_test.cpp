// The turn pointer's needle: a hub across the whole width at the top, a narrow shaft, a wider arrowhead and a tip at
// the bottom middle, clear beside the shaft and the tip; and a picture too squat for a needle is refused.
#include <gtest/gtest.h>

#include <cairo.h>

#include <stdexcept>

#include "palette.h"
#include "source_file.h"
#include "styles.h"
#include "support/build_paths.h"

namespace {

paint::Palette Colours() {
  return paint::Palette::Read(support::SourceDir() + "/resources/palette.txt", "palette.txt");
}

TEST(Needle, HubShaftHeadAndTip) {
  const auto lines = paint::ParseSource("n.png 18x110 needle\n", "n.paint", "game/holdem");
  auto outputs = paint::PaintLine(lines.front(), Colours());
  ASSERT_EQ(outputs.size(), 1u);
  cairo_surface_t* surface = outputs.front().picture->surface();
  cairo_surface_flush(surface);
  ASSERT_EQ(cairo_image_surface_get_width(surface), 18);
  ASSERT_EQ(cairo_image_surface_get_height(surface), 110);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const auto alpha = [&](int x, int y) {
    return static_cast<int>(
        *reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride + x * 4) >> 24);
  };
  // The opaque width of a row.
  const auto width = [&](int y) {
    int count = 0;
    for (int x = 0; x < 18; ++x) {
      count += alpha(x, y) > 128 ? 1 : 0;
    }
    return count;
  };
  EXPECT_GE(width(9), 14) << "the hub spans the width";
  EXPECT_EQ(alpha(9, 9), 255) << "the hub's centre";
  EXPECT_LE(width(50), 6) << "a narrow shaft";
  EXPECT_GT(width(80), width(50) + 4) << "the arrowhead is wider than the shaft";
  EXPECT_GT(alpha(9, 105), 128) << "the tip at the bottom middle";
  EXPECT_LT(alpha(2, 105), 40) << "clear beside the tip";
  EXPECT_LT(alpha(2, 50), 40) << "clear beside the shaft";
}

TEST(Needle, ASquatPictureIsRefused) {
  const auto lines = paint::ParseSource("n.png 40x60 needle\n", "n.paint", "game/holdem");
  EXPECT_THROW(paint::PaintLine(lines.front(), Colours()), std::exception);
}

}  // namespace
