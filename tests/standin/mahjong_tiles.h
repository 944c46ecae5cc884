// Mahjong tiles written for the stand-in's tests as suit-number pairs: "11 12 13" are 0x11, 0x12, 0x13.
#pragma once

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

}  // namespace standin_test
