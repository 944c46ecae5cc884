/*
 * Paints single source lines in memory with the pack's real palette and compares pixels. Most
 * tests paint a line twice with one setting changed and ask whether the pictures differ, or where
 * they stay the same, so they hold without stored reference images. Pixels does the painting for
 * these; the frame test calls PaintLine itself because it needs all nine pieces.
 */
#include <glib.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "source_file.h"
#include "styles.h"
#include "support/build_paths.h"

namespace {

paint::Palette PackPalette() {
  return paint::Palette::Read(support::SourceDir() + "/resources/palette.txt", "palette.txt");
}

// The pixels of the one picture a line paints.
std::vector<uint32_t> Pixels(const std::string& text, const paint::Palette& palette) {
  // Takes the first line and its first output, so the text should hold one line that paints one
  // picture.
  auto lines = paint::ParseSource(text, "t.paint", "");
  auto outputs = paint::PaintLine(lines.at(0), palette);
  cairo_surface_t* surface = outputs.at(0).picture->surface();
  // cairo may hold back drawing, and asks for a flush before a surface's memory is read directly.
  cairo_surface_flush(surface);
  const auto* data = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface));
  // Copies the pixels out, since the surface belongs to outputs, which end with this function.
  // Taking width times height in one stretch relies on rows of four-byte pixels with no padding
  // between them.
  return {data, data + cairo_image_surface_get_width(surface) * cairo_image_surface_get_height(surface)};
}

TEST(Style, ButtonToneAndStateEachChangeTheLook) {
  paint::Palette palette = PackPalette();
  auto normal = Pixels("b.png 180x70 button text=确定 tone=primary", palette);
  // Each variant differs from the first line in a single setting, so an equal picture would mean
  // that this setting is ignored.
  EXPECT_NE(normal, Pixels("b.png 180x70 button text=确定 tone=secondary", palette));
  EXPECT_NE(normal, Pixels("b.png 180x70 button text=确定 tone=primary state=pressed", palette));
  EXPECT_NE(normal, Pixels("b.png 180x70 button text=确定 tone=primary state=disabled", palette));
  EXPECT_NE(normal, Pixels("b.png 180x70 button text=取消 tone=primary", palette));
}

TEST(Style, AnEmblemButtonWithBlankWordsAsksTheFontForNoSizeBelowNothing) {
  // The emblem leaves the words no room on a small round button: they are left out, not shrunk past zero.
  paint::Palette palette = PackPalette();
  int complaints = 0;
  // Pango reports a bad font size through GLib's log and not through a return value, so the
  // handler counts its warnings. It holds a pointer to the local counter and must be removed
  // before that goes out of scope.
  const guint handler = g_log_set_handler(
      "Pango", static_cast<GLogLevelFlags>(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING),
      [](const gchar*, GLogLevelFlags, const gchar*, gpointer count) { ++*static_cast<int*>(count); }, &complaints);
  auto blank = Pixels("b.png 66x66 roundbutton emblem=door text=\" \" tone=primary", palette);
  g_log_remove_handler("Pango", handler);
  EXPECT_EQ(complaints, 0);
  // Blank words must give exactly the picture that no words give.
  EXPECT_EQ(blank, Pixels("b.png 66x66 roundbutton emblem=door tone=primary", palette));
}

TEST(Style, NinePartFrameEdgesRepeatWithoutSeam) {
  // The client repeats an edge along its length: its first and last rows (or columns) must match,
  // within the faint grain, so that the tiles meet unseen.
  paint::Palette palette = PackPalette();
  auto lines = paint::ParseSource("f/*.png - frame9 corner=16 tile=16 body=ivory", "t.paint", "");
  auto pieces = paint::PaintLine(lines.at(0), palette);
  ASSERT_EQ(pieces.size(), 9u);
  // Gives the largest difference in any of the four channels: 0xff102030 and 0xff122030 are 2
  // apart. Comparing whole values would make a step of one in a high byte look enormous.
  auto channel_gap = [](uint32_t a, uint32_t b) {
    int worst = 0;
    for (int shift = 0; shift < 32; shift += 8) {
      worst = std::max(worst, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
    }
    return worst;
  };
  // The pieces come row by row from the top left, so 1 and 7 are the middles of the top and bottom
  // rows and 3 and 5 the sides of the middle row. With corner and tile both 16 each piece is
  // 16x16, and row y starts at y * 16.
  for (int index : {1, 7}) {  // top and bottom middle: columns 0 and 15 meet
    cairo_surface_t* s = pieces[index].picture->surface();
    const auto* data = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s));
    for (int y = 0; y < 16; ++y) {
      EXPECT_LE(channel_gap(data[y * 16], data[y * 16 + 15]), 6) << pieces[index].name << " row " << y;
    }
  }
  for (int index : {3, 5}) {  // middle left and right: rows 0 and 15 meet
    cairo_surface_t* s = pieces[index].picture->surface();
    const auto* data = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s));
    for (int x = 0; x < 16; ++x) {
      // Index 15 * 16 + x, from 240 on, is the last row, which meets row 0 of the next tile.
      EXPECT_LE(channel_gap(data[x], data[15 * 16 + x]), 6) << pieces[index].name << " column " << x;
    }
  }
  EXPECT_EQ(pieces[0].name, "f/topLeft.png");
  EXPECT_EQ(pieces[8].name, "f/bottomRight.png");
}

}  // namespace

TEST(Style, PanelCaptionsStandWhereTheyAreNamedAndBadOnesFail) {
  paint::Palette palette = PackPalette();
  const std::string board = "p.png 200x100 panel body=mist frame=none shadow=0";
  const auto plain = Pixels(board, palette);
  const auto left = Pixels(board + " captions=甲@-50@0", palette);
  const auto right = Pixels(board + " captions=甲@50@0", palette);
  EXPECT_NE(plain, left);
  EXPECT_NE(left, right);
  // The caption at x -50 leaves the right half as it was.
  for (int y = 0; y < 100; ++y) {
    for (int x = 120; x < 200; ++x) {
      ASSERT_EQ(left[y * 200 + x], plain[y * 200 + x]) << x << "," << y;
    }
  }
  // A caption is words@x@y. These lack both numbers, lack one, have a letter for a number, or
  // leave y or x empty.
  for (const char* bad : {"甲", "甲@1", "甲@x@0", "甲@0@", "甲@@0"}) {
    EXPECT_THROW(Pixels(board + " captions=" + bad, palette), paint::SourceError) << bad;
  }
}

namespace {

TEST(Style, TitleWithAGapLeavesItsMiddleClear) {
  paint::Palette palette = PackPalette();
  const int w = 640;
  const int h = 110;
  // The space in the text is where the words part. A gap of 200 in the middle of 640 runs from 320
  // - 100 to 320 + 100, so columns 220 to 419 must stay empty.
  auto pixels = Pixels("l.png 640x110 title text=\"长沙 麻将\" color=felt_light gap=200", palette);
  const auto inkIn = [&](int x0, int x1) {
    int count = 0;
    for (int y = 0; y < h; ++y) {
      for (int x = x0; x < x1; ++x) {
        // Any alpha above zero counts, so even a faint soft edge reaching into the gap fails the
        // test.
        count += (pixels[y * w + x] >> 24) > 0 ? 1 : 0;
      }
    }
    return count;
  };
  EXPECT_EQ(inkIn(220, 420), 0) << "the gap stays clear";
  EXPECT_GT(inkIn(0, 220), 500) << "the first words stand left of it";
  EXPECT_GT(inkIn(420, 640), 500) << "the rest right of it";
  // There is no space to part the words at, the gap is wider than the picture, or a gap is asked
  // for together with a ribbon.
  for (const char* fault :
       {"l.png 640x110 title text=长沙麻将 gap=200", "l.png 640x110 title text=\"长沙 麻将\" gap=700",
        "l.png 640x110 title text=\"长沙 麻将\" ribbon=lacquer gap=200"}) {
    EXPECT_THROW(Pixels(fault, palette), paint::SourceError) << fault;
  }
}

TEST(Style, APuzzleCardCarriesTheBoardLinesWithTheRiverOpen) {
  paint::Palette palette = PackPalette();
  const std::string card = "q.png 350x400 panel body=wood_light frame=wood rim=gold border=6 radius=18 shadow=0";
  const auto plain = Pixels(card, palette);
  // The four numbers are the first file's x, the lowest rank's height above the bottom edge, the
  // step between files and the step between ranks.
  const auto lined = Pixels(card + " grid=43,40,34,31", palette);
  // Crossings are at x 43 + 34 i and, from the top, y 400 - (40 + 31 j).
  const auto at = [](const std::vector<uint32_t>& p, int x, int y) { return p[static_cast<std::size_t>(y * 350 + x)]; };
  // Opposite corners and some inner crossings. File 4, rank 5 is at x 43 + 136 = 179 and y 400 -
  // (40 + 155) = 205.
  for (const auto& [file, rank] : std::initializer_list<std::pair<int, int>>{{0, 0}, {8, 9}, {4, 4}, {4, 5}, {3, 7}}) {
    const int x = 43 + 34 * file;
    const int y = 400 - (40 + 31 * rank);
    EXPECT_NE(at(lined, x, y), at(plain, x, y)) << file << "," << rank;
  }
  // Midway across the river an inner file is open, the edge files are not.
  const int river = 400 - (40 + 31 * 4 + 15);
  EXPECT_EQ(at(lined, 43 + 34 * 4, river), at(plain, 43 + 34 * 4, river));
  EXPECT_NE(at(lined, 43, river), at(plain, 43, river));
  // One number too few, a step of zero between files, and a letter in place of a number.
  for (const char* fault : {" grid=1,2,3", " grid=1,2,0,3", " grid=a,2,3,4"}) {
    EXPECT_THROW(Pixels(card + fault, palette), paint::SourceError) << fault;
  }
}

}  // namespace
