/*
 * Paints sheet sources in memory and checks the two outputs against each other: the picture, and
 * the text that says where each frame lies in it. Paint turns a source into outputs or an error
 * text, and Frames reads the rectangles back out of the description. The tests do not fix the
 * arrangement of the frames, just that they fit, stay apart and hold the right pixels.
 */
#include <gtest/gtest.h>

#include <cairo.h>

#include <regex>

#include "palette.h"
#include "source_file.h"
#include "styles.h"

namespace {

paint::Palette TestPalette() {
  return paint::Palette::Parse("gold #ddb04a\nfelt #1d5a45\nshade #00000080\n", "palette.txt");
}

// Gives the text of the first error from parsing or painting, or an empty string if there was
// none. Each painted line replaces what out held, so after a source of several lines it has the
// outputs of the last.
std::string Paint(const std::string& text, std::vector<paint::Output>* out = nullptr) {
  try {
    for (const auto& line : paint::ParseSource(text, "wheel.paint", "lobby/wheel")) {
      auto painted = paint::PaintLine(line, TestPalette());
      if (out != nullptr) {
        *out = std::move(painted);
      }
    }
  } catch (const paint::SourceError& error) {
    return error.what();
  }
  return "";
}

struct Frame {
  std::string name;
  int x, y, w, h;
};

std::vector<Frame> Frames(const std::string& plist) {
  std::vector<Frame> frames;
  // Matches the attributes in exactly this order. A frame written in another way would be passed
  // over without an error, so the caller has to check the count.
  const std::regex pattern(R"re(name="([^"]+)" x="(\d+)" y="(\d+)" w="(\d+)" h="(\d+)")re");
  for (std::sregex_iterator it(plist.begin(), plist.end(), pattern), end; it != end; ++it) {
    frames.push_back({(*it)[1], std::stoi((*it)[2]), std::stoi((*it)[3]), std::stoi((*it)[4]), std::stoi((*it)[5])});
  }
  return frames;
}

// Every frame lands whole and apart in the one picture, and its description names it where it lies.
TEST(SheetStyle, PacksItsFramesIntoOnePictureAndItsDescription) {
  std::vector<paint::Output> outputs;
  ASSERT_EQ(Paint("wheel.png - sheet\n"
                  "  frame a.png size=1500x40 style=solid color=gold\n"
                  "  frame b.png size=700x60 style=solid color=felt\n"
                  "  frame c.png size=20x20 style=solid color=gold\n",
                  &outputs),
            "");
  ASSERT_EQ(outputs.size(), 2u);
  EXPECT_EQ(outputs[0].name, "lobby/wheel/wheel.png");
  EXPECT_EQ(outputs[1].name, "lobby/wheel/wheel.plist");
  EXPECT_NE(outputs[1].bytes.find(R"(<sheet texture="lobby/wheel/wheel.png">)"), std::string::npos);
  const std::vector<Frame> frames = Frames(outputs[1].bytes);
  ASSERT_EQ(frames.size(), 3u);
  const auto& picture = *outputs[0].picture;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const Frame& f = frames[i];
    EXPECT_LE(f.x + f.w, picture.width()) << f.name;
    EXPECT_LE(f.y + f.h, picture.height()) << f.name;
    for (std::size_t j = i + 1; j < frames.size(); ++j) {
      const Frame& g = frames[j];
      // Two rectangles are apart if one ends at or before the start of the other on either axis;
      // frames that touch are allowed.
      EXPECT_TRUE(f.x + f.w <= g.x || g.x + g.w <= f.x || f.y + f.h <= g.y || g.y + g.h <= f.y)
          << f.name << " overlaps " << g.name;
    }
  }
  // The felt frame's middle pixel is felt (premultiplied ARGB, opaque).
  cairo_surface_flush(picture.surface());
  // Relies on the description keeping the order of the source, where b.png comes second.
  const Frame& b = frames[1];
  const unsigned char* data = cairo_image_surface_get_data(picture.surface());
  const int stride = cairo_image_surface_get_stride(picture.surface());
  // The stride is in bytes, so the row offset is added before the cast and the column, in pixels,
  // after it. For this 700x60 frame the pixel lies 350 across and 30 down from its corner.
  const auto* pixel = reinterpret_cast<const std::uint32_t*>(data + (b.y + b.h / 2) * stride) + b.x + b.w / 2;
  EXPECT_EQ(*pixel, 0xff1d5a45u);
}

TEST(SheetStyle, Faults) {
  const struct {
    const char* source;
    const char* message;
  } cases[] = {
      {"s.png - sheet\n", "needs frame lines"},
      {"s.png - sheet\n  bone a.png size=2x2 style=solid\n", "frame NAME"},
      {"s.png - sheet\n  frame a.png style=solid\n", "WIDTHxHEIGHT"},
      {"s.png - sheet\n  frame a.png size=4x4 style=solid color=gold\n  frame a.png size=4x4 style=solid color=gold\n",
       "already"},
      {"s.png - sheet\n  frame a.png size=4x4 style=nothing\n", "no style"},
  };
  for (const auto& c : cases) {
    // A source that paints without complaint gives an empty string, in which no message is found,
    // so it fails here as well.
    EXPECT_NE(Paint(c.source).find(c.message), std::string::npos) << c.source << " gave " << Paint(c.source);
  }
}

}  // namespace
