// The oval card table: clear outside the oval, where the ground shows, opaque rail and felt inside, and the felt
// lit from the middle.
#include <gtest/gtest.h>

#include <cairo.h>

#include "palette.h"
#include "source_file.h"
#include "styles.h"
#include "support/build_paths.h"

namespace {

// The probe points below are fixed pixels that suit only this 1180x560 size, whose middle is (590,
// 280); changing the size means choosing them anew.
TEST(CardTable, OvalOfRailAndFeltLitFromTheMiddle) {
  const paint::Palette palette = paint::Palette::Read(support::SourceDir() + "/resources/palette.txt", "palette.txt");
  const auto lines =
      paint::ParseSource("t.png 1180x560 cardtable felt=felt rail=wood_dark\n", "t.paint", "game/holdem");
  auto outputs = paint::PaintLine(lines.front(), palette);
  ASSERT_EQ(outputs.size(), 1u);
  const auto& picture = outputs.front().picture;
  // Cairo may hold back pending drawing, so the surface is flushed before its memory is read
  // directly.
  cairo_surface_flush(picture->surface());
  const unsigned char* data = cairo_image_surface_get_data(picture->surface());
  const int stride = cairo_image_surface_get_stride(picture->surface());
  const auto at = [&](int x, int y) {
    // The stride is in bytes and may exceed four times the width, so the offset is added before
    // the cast. The 32-bit value holds alpha in its top byte, then red, green and blue.
    return *reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride + x * 4);
  };
  const auto alpha = [&](int x, int y) { return static_cast<int>(at(x, y) >> 24); };
  const auto green = [&](int x, int y) { return static_cast<int>((at(x, y) >> 8) & 0xff); };
  const auto red = [&](int x, int y) { return static_cast<int>((at(x, y) >> 16) & 0xff); };

  EXPECT_EQ(alpha(2, 2), 0) << "the corner lies outside the oval";
  EXPECT_EQ(alpha(1176, 20), 0) << "the corner lies outside the oval";
  EXPECT_EQ(alpha(590, 12), 255) << "the rail at the top";
  EXPECT_EQ(alpha(12, 280), 255) << "the rail at the left end";
  EXPECT_GT(green(590, 280), red(590, 280) + 40) << "felt in the middle";
  // In an ellipse filling the picture, (300, 80) lies at (290/590)² + (200/280)² = 0.75, inside
  // but well towards the rim.
  EXPECT_GT(green(590, 280), green(300, 80)) << "the middle is lit more than the felt near the rail";
}

}  // namespace
