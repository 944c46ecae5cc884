#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "look.h"
#include "painted_picture.h"

namespace {

using paint_test::PackPalette;
using paint_test::Paint;
using paint_test::Picture;

// Every emblem, from a coin beside a figure to a prize on its medallion, fills a fair part of its square and keeps
// clear of the edges, where a neighbour's picture starts.
TEST(Emblem, EveryOneFillsItsSquareAndKeepsOffTheEdges) {
  const paint::Palette palette = PackPalette();
  const std::vector<std::string> names = paint::EmblemNames();
  ASSERT_GT(names.size(), 30u);
  for (const int side : {32, 96}) {
    for (const std::string& name : names) {
      const std::string size = std::to_string(side) + "x" + std::to_string(side);
      const Picture picture = Paint("e.png " + size + " emblem emblem=" + name, palette);
      int ink = 0;
      int edge = 0;
      for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
          const bool solid = picture.Alpha(x, y) > 128;
          ink += solid ? 1 : 0;
          edge += solid && (x == 0 || y == 0 || x == side - 1 || y == side - 1) ? 1 : 0;
        }
      }
      EXPECT_GT(ink, side * side / 8) << name << " at " << size;
      EXPECT_EQ(edge, 0) << name << " at " << size;
    }
  }
}

TEST(Emblem, AnUnknownNameFailsAtItsLineNamingTheKnownOnes) {
  const paint::Palette palette = PackPalette();
  try {
    Paint("e.png 64x64 emblem emblem=unicorn", palette);
    FAIL() << "an unknown emblem was painted";
  } catch (const paint::SourceError& error) {
    const std::string message = error.what();
    EXPECT_NE(message.find("t.paint:1"), std::string::npos) << message;
    EXPECT_NE(message.find("unicorn"), std::string::npos) << message;
    EXPECT_NE(message.find("microphone"), std::string::npos) << message;
  }
  EXPECT_THROW(Paint("s.png 64x64 seabed decor=🐚", palette), paint::SourceError);
}

// A player reads a die by its pips: each face shows as many separate dark or red spots as it counts, and only the
// one and the four are red.
TEST(Emblem, DieFacesShowTheirCountOfPips) {
  const paint::Palette palette = PackPalette();
  for (int pips = 1; pips <= 6; ++pips) {
    const Picture face = Paint("d.png 96x96 emblem emblem=die" + std::to_string(pips) + " scale=1", palette);
    // A pip is a pixel clearly darker than the ivory face, well inside the die's rim.
    const auto isPip = [&](int x, int y) {
      const uint32_t c = face.At(x, y);
      const int r = static_cast<int>(c >> 16 & 0xff);
      const int g = static_cast<int>(c >> 8 & 0xff);
      return face.Alpha(x, y) == 255 && g < 110 && r < 240;
    };
    std::vector<int> seen(static_cast<std::size_t>(96 * 96), 0);
    int spots = 0;
    int red = 0;
    for (int y = 14; y < 82; ++y) {
      for (int x = 14; x < 82; ++x) {
        if (!isPip(x, y) || seen[static_cast<std::size_t>(y * 96 + x)]) {
          continue;
        }
        ++spots;
        int size = 0;
        int redPixels = 0;
        std::vector<std::pair<int, int>> todo = {{x, y}};
        seen[static_cast<std::size_t>(y * 96 + x)] = 1;
        while (!todo.empty()) {
          const auto [px, py] = todo.back();
          todo.pop_back();
          const uint32_t c = face.At(px, py);
          ++size;
          redPixels += (c >> 16 & 0xff) > 2 * (c >> 8 & 0xff) + 40 ? 1 : 0;
          for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const int nx = px + dx;
            const int ny = py + dy;
            if (nx >= 14 && nx < 82 && ny >= 14 && ny < 82 && !seen[static_cast<std::size_t>(ny * 96 + nx)] &&
                isPip(nx, ny)) {
              seen[static_cast<std::size_t>(ny * 96 + nx)] = 1;
              todo.emplace_back(nx, ny);
            }
          }
        }
        red += redPixels * 2 > size ? 1 : 0;
      }
    }
    EXPECT_EQ(spots, pips) << "die" << pips;
    EXPECT_EQ(red, pips == 1 || pips == 4 ? pips : 0) << "die" << pips;
  }
}

// The two jokers wear the same jester, the big one in red and the small one in black: a player tells them apart by
// the figure as well as by the index.
TEST(Emblem, TheJokersAreToldApartByTheJestersColour) {
  const paint::Palette palette = PackPalette();
  const auto redInFigure = [&](const std::string& suit) {
    const Picture card = Paint("j.png 110x150 card face=14 suit=" + suit, palette);
    int count = 0;
    for (int y = 20; y < 80; ++y) {
      for (int x = 36; x < 74; ++x) {
        const uint32_t c = card.At(x, y);
        count += (c >> 16 & 0xff) > 150 && (c >> 8 & 0xff) < 90 ? 1 : 0;
      }
    }
    return count;
  };
  const int big = redInFigure("1");
  const int small = redInFigure("0");
  EXPECT_GT(big, 300);
  EXPECT_GT(big, small * 4);
}

}  // namespace
