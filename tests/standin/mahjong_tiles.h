// Mahjong tiles written for the stand-in's tests as suit-number pairs: "11 12 13" are 0x11, 0x12, 0x13; and walls
// stacked so that a hand is dealt and drawn as a test needs it.
#pragma once

#include <algorithm>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "standin/mahjong_hand.h"

namespace standin_test {

inline standin::mahjong::Tiles T(const char* text) {
  standin::mahjong::Tiles tiles;
  for (const char* p = text; *p != '\0';) {
    if (*p == ' ') {
      ++p;
      continue;
    }
    tiles.push_back(static_cast<std::uint8_t>((p[0] - '0') << 4 | (p[1] - '0')));
    p += 2;
  }
  return tiles;
}

// A wall for a round's StackWall: each chair's hand (chair 0's is dealt first, from the wall's end), then the draws in
// the order they are made, the rest of the set before them.
inline standin::mahjong::Tiles StackedWall(standin::mahjong::Tiles set, const std::vector<const char*>& hands,
                                           const char* draws) {
  standin::mahjong::Tiles wall;
  const auto take = [&set](const standin::mahjong::Tiles& tiles) {
    for (const std::uint8_t tile : tiles) {
      const auto at = std::find(set.begin(), set.end(), tile);
      EXPECT_NE(at, set.end()) << "more of a tile than the set holds: " << static_cast<int>(tile);
      if (at != set.end()) {
        set.erase(at);
      }
    }
  };
  standin::mahjong::Tiles drawn = T(draws);
  take(drawn);
  std::reverse(drawn.begin(), drawn.end());
  standin::mahjong::Tiles dealt;
  for (auto hand = hands.rbegin(); hand != hands.rend(); ++hand) {
    const standin::mahjong::Tiles tiles = T(*hand);
    EXPECT_EQ(tiles.size(), 13u) << *hand;
    take(tiles);
    dealt.insert(dealt.end(), tiles.begin(), tiles.end());
  }
  wall = set;
  wall.insert(wall.end(), drawn.begin(), drawn.end());
  wall.insert(wall.end(), dealt.begin(), dealt.end());
  return wall;
}

// The first banker of a table whose generator has this seed: the first number it draws, over the chairs.
inline int FirstBanker(unsigned seed, int chairs) {
  std::mt19937 random(seed);
  return static_cast<int>(random() % static_cast<unsigned>(chairs));
}

}  // namespace standin_test
