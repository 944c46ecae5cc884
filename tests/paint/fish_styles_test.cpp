// The fishing game's own styles: a track walked in even steps with its headings, and a kind's sheet of frames.
#include <gtest/gtest.h>

#include <cairo.h>

#include <regex>
#include <sstream>

#include "creature.h"
#include "palette.h"
#include "source_file.h"
#include "styles.h"

namespace {

// Paints each line of the source in turn and returns the first SourceError's message, or an empty
// string when every line paints. The caller's outputs are replaced at each line, so after several
// lines they hold only the last one's. Any other exception passes through and fails the test.
std::string Paint(const std::string& text, std::vector<paint::Output>* out = nullptr) {
  // A small palette of its own: a colour named in a test's source must be listed here, or painting
  // it is an error, which KindFaults uses with teal.
  const paint::Palette palette = paint::Palette::Parse(
      "gold #ddb04a\nsea #0b4f6c\nsea_light #43c6d8\nivory #f8f0da\nink #1f1611\nmist #fffaf0\nskin #f2cfab\n"
      "hair #2b1d16\n",
      "palette.txt");
  try {
    for (const auto& line : paint::ParseSource(text, "x.paint", "game/fish/track")) {
      auto painted = paint::PaintLine(line, palette);
      if (out != nullptr) {
        *out = std::move(painted);
      }
    }
  } catch (const paint::SourceError& error) {
    return error.what();
  }
  return "";
}

TEST(FishStyles, TrackIsWalkedInEvenStepsWithItsHeadings) {
  std::vector<paint::Output> outputs;
  ASSERT_EQ(Paint("1.dat - track through=\"-200,320 1336,320\"\n"
                  "2.dat - track through=\"568,-200 568,840\" step=10\n",
                  &outputs),
            "");
  // Two lines were painted, but the second replaced the first's output, so only 2.dat is left to
  // check.
  ASSERT_EQ(outputs.size(), 1u);
  EXPECT_EQ(outputs[0].name, "game/fish/track/2.dat");
  std::istringstream file(outputs[0].bytes);
  std::string line;
  // Three lines come before the points: the first and third are skipped unread, and the second
  // must be 0,0,0.
  std::getline(file, line);
  std::getline(file, line);
  EXPECT_EQ(line, "0,0,0");
  std::getline(file, line);
  int count = 0;
  // A point is (x,y,heading,number). Only x and y may be negative, and the fourth number is
  // matched but not compared.
  const std::regex point(R"(\((-?\d+),(-?\d+),(\d+),(\d+)\))");
  while (std::getline(file, line)) {
    std::smatch m;
    ASSERT_TRUE(std::regex_match(line, m, point)) << line;
    EXPECT_EQ(std::stoi(m[1]), 568);
    EXPECT_EQ(std::stoi(m[2]), -200 + 10 * count);
    EXPECT_EQ(std::stoi(m[3]), 0) << "straight up";
    ++count;
  }
  // From -200 to 840 is 1040, or 104 steps of 10, and both ends count: 105 points.
  EXPECT_EQ(count, 105);
}

TEST(FishStyles, TrackFaults) {
  const struct {
    const char* source;
    const char* message;
  } cases[] = {
      {"1.dat - track through=\"-200,300\"\n", "two points"},
      {"1.dat - track through=\"-200,300 500,300\"\n", "off the screen"},
      {"1.dat - track through=\"-200,300 1400;300\"\n", "X,Y"},
      {"1.dat - track through=\"-200,-300 -200,900\"\n", "crosses the screen"},
      {"1.dat 4x4 track through=\"-200,300 1400,300\"\n", "no size"},
      {"1.png - track through=\"-200,300 1400,300\"\n", "NAME.dat"},
  };
  for (const auto& c : cases) {
    // A line that wrongly paints gives an empty string, in which no message is found, so an
    // accepted fault fails here too.
    EXPECT_NE(Paint(c.source).find(c.message), std::string::npos) << c.source << " gave " << Paint(c.source);
  }
}

TEST(FishStyles, KindSheetHoldsItsFramesOfOneSizeEachFurtherThroughTheStroke) {
  std::vector<paint::Output> outputs;
  ASSERT_EQ(Paint("f.png - fish kind=3 body=minnow length=60 width=40 frames=4\n", &outputs), "");
  ASSERT_EQ(outputs.size(), 2u);
  EXPECT_EQ(outputs[1].name, "game/fish/track/f.plist");
  // The raw string needs its own delimiter because the pattern contains a bracket followed by a
  // quote, which would end a plain one. The name's frame number is captured as a single digit
  // after a 0, so this suits up to nine frames.
  const std::regex frame(R"re(name="fish_3_0(\d)\.png" x="(\d+)" y="(\d+)" w="(\d+)" h="(\d+)")re");
  std::vector<std::vector<int>> frames;
  for (std::sregex_iterator it(outputs[1].bytes.begin(), outputs[1].bytes.end(), frame), end; it != end; ++it) {
    // Each entry is number, x, y, width, height, in that order; the indexes used below rely on it.
    frames.push_back(
        {std::stoi((*it)[1]), std::stoi((*it)[2]), std::stoi((*it)[3]), std::stoi((*it)[4]), std::stoi((*it)[5])});
  }
  ASSERT_EQ(frames.size(), 4u);
  const auto& sheet = *outputs[0].picture;
  cairo_surface_flush(sheet.surface());
  const unsigned char* data = cairo_image_surface_get_data(sheet.surface());
  const int stride = cairo_image_surface_get_stride(sheet.surface());
  // Copies one frame's rectangle out of the sheet row by row, as neighbouring frames may share the
  // same rows. Two frames of equal size can then be compared as plain bytes.
  auto pixels = [&](const std::vector<int>& f) {
    std::string bytes;
    for (int y = f[2]; y < f[2] + f[4]; ++y) {
      bytes.append(reinterpret_cast<const char*>(data + y * stride + f[1] * 4), static_cast<std::size_t>(f[3]) * 4);
    }
    return bytes;
  };
  for (std::size_t i = 0; i < frames.size(); ++i) {
    EXPECT_EQ(frames[i][0], static_cast<int>(i) + 1);
    EXPECT_EQ(frames[i][3], frames[0][3]);
    EXPECT_EQ(frames[i][4], 62) << "the length and a pixel each end";
    EXPECT_LE(frames[i][1] + frames[i][3], sheet.width());
    // The first frame has none before it; each later one is compared only with its predecessor, so
    // the last is not checked against the first.
    if (i > 0) {
      EXPECT_NE(pixels(frames[i]), pixels(frames[i - 1])) << "frame " << i + 1 << " does not move";
    }
  }
}

TEST(FishStyles, KindFaults) {
  const struct {
    const char* source;
    const char* message;
  } cases[] = {
      {"f.png - fish kind=3 length=60 width=40\n", "body must be one of"},
      {"f.png - fish kind=3 body=spin length=60 width=40\n", "not spin"},
      {"f.png - fish kind=3 body=minnow length=60 width=40 frames=30\n", "frames 1 to 29"},
      {"f.png - fish kind=0 body=minnow length=60 width=40\n", "kind must be"},
      {"f.png - fish kind=3 body=minnow length=60\n", "width 16 to 512"},
      {"f.png 40x40 fish kind=3 body=minnow length=60 width=40\n", "length="},
      {"f.png - fish kind=3 body=minnow length=60 width=40 tint=teal\n", "teal"},
  };
  for (const auto& c : cases) {
    // Finding the message, not just some error, shows that the line was refused for the intended
    // reason.
    EXPECT_NE(Paint(c.source).find(c.message), std::string::npos) << c.source << " gave " << Paint(c.source);
  }
}

// Every body plan fills its frame, which is its hit box: its length in every frame, and its width over the stroke (a
// swimmer bends from side to side); and it moves from frame to frame.
TEST(FishStyles, EveryBodyFillsItsFrameAndMoves) {
  for (const std::string& plan : paint::CreaturePlans()) {
    SCOPED_TRACE(plan);
    // The pairs are width, then length: a small creature wider than it is long, and a large one
    // longer than it is wide.
    for (const auto& [width, length] : {std::pair{60, 56}, std::pair{170, 220}}) {
      std::vector<paint::Output> outputs;
      ASSERT_EQ(Paint("f.png - fish kind=3 body=" + plan + " length=" + std::to_string(length) +
                          " width=" + std::to_string(width) + " frames=3\n",
                      &outputs),
                "");
      const auto& sheet = *outputs[0].picture;
      cairo_surface_flush(sheet.surface());
      const unsigned char* data = cairo_image_surface_get_data(sheet.surface());
      const int stride = cairo_image_surface_get_stride(sheet.surface());
      // The frame is two pixels taller than the length, one at each end, so a length of 56 gives
      // 58 rows.
      const int h = length + 2;
      std::string previous;
      // Left and right start crossed and gather over all three frames, since a single frame of a
      // bending swimmer may not reach its full width. Top and bottom start afresh in each frame.
      // If nothing is drawn, the extents come out negative and the checks fail.
      int left = width;
      int right = -1;
      for (int f = 0; f < 3; ++f) {
        int top = h;
        int bottom = -1;
        std::string pixels;
        for (int y = 0; y < h; ++y) {
          // Frames are read side by side without gaps: at width 60, frame 2 starts at x = 120. The
          // row offset is in bytes, so it is added before the cast, and the frame offset in pixels
          // after it.
          const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride) + f * width;
          pixels.append(reinterpret_cast<const char*>(row), static_cast<std::size_t>(width) * 4);
          for (int x = 0; x < width; ++x) {
            // Alpha of 40 or less is taken as a faint edge and does not count towards the
            // creature's extent.
            if ((row[x] >> 24) > 40) {
              left = std::min(left, x);
              right = std::max(right, x);
              top = std::min(top, y);
              bottom = std::max(bottom, y);
            }
          }
        }
        // For length 56, 58 * 0.85 = 49.3, so the drawing must span at least 50 rows.
        EXPECT_GE(bottom - top + 1, h * 0.85) << "frame " << f + 1 << " is far longer than its creature";
        // For the first frame the previous pixels are empty, so this comparison only tells
        // something from the second frame on.
        EXPECT_NE(pixels, previous) << "frame " << f + 1 << " does not move";
        previous = pixels;
      }
      // Checked after the last frame, when the extent covers the whole stroke: width 60 needs at
      // least 45 columns, and width 170 at least 128.
      EXPECT_GE(right - left + 1, width * 0.75) << "the frame is far wider than its creature";
    }
  }
}

}  // namespace
