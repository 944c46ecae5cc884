/*
 * Works out what a mahjong hand can be split into and which tiles an operation moves. ShapeOf
 * turns the tiles into counts by suit and number, takes out each possible pair in turn and lets
 * AllSets search the rest; wall building and tile removal stand apart from that. The functions
 * keep no state between calls.
 */
#include "standin/mahjong_hand.h"

#include <algorithm>
#include <array>

#include "games/mahjong/rules/tile_set.h"

namespace standin::mahjong {

namespace {

// Counts by suit 0-2 and number 1-9.
using Counts = std::array<std::array<int, kNumbers + 2>, kSuits>;

// Tile 0x25 is counted at [1][5]. foreign is only ever raised, so the caller must start it at
// false.
Counts CountsOf(const Tiles& tiles, bool* foreign) {
  Counts counts{};
  for (const std::uint8_t tile : tiles) {
    if (!IsTile(tile)) {
      *foreign = true;
      continue;
    }
    ++counts[SuitOf(tile) - 1][NumberOf(tile)];
  }
  return counts;
}

// Whether the counts split wholly into sets of three; pungsOnly forbids chows.
bool AllSets(Counts& counts, bool pungsOnly) {
  for (int suit = 0; suit < kSuits; ++suit) {
    for (int number = 1; number <= kNumbers; ++number) {
      int& here = counts[suit][number];
      if (here == 0) {
        continue;
      }
      // The lowest tile left is in a pung or starts a chow; trying both keeps the search whole.
      if (here >= 3) {
        // Counts are changed in place and put back after each try, so the caller gets them back
        // unchanged.
        here -= 3;
        const bool ok = AllSets(counts, pungsOnly);
        here += 3;
        if (ok) {
          return true;
        }
      }
      if (!pungsOnly && number <= kNumbers - 2 && counts[suit][number + 1] > 0 && counts[suit][number + 2] > 0) {
        --here;
        --counts[suit][number + 1];
        --counts[suit][number + 2];
        const bool ok = AllSets(counts, pungsOnly);
        ++here;
        ++counts[suit][number + 1];
        ++counts[suit][number + 2];
        return ok;
      }
      // The lowest tile fits no set, so no later choice can save this split.
      return false;
    }
  }
  return true;
}

}  // namespace

bool IsTile(int tile) {
  const int suit = tile >> 4;
  const int number = tile & 0x0F;
  return tile >= 0 && tile <= 0xFF && suit >= 1 && suit <= kSuits && number >= 1 && number <= kNumbers;
}

Tiles Kinds() {
  // The client's own table of faces, so that every tile dealt has its picture and voice.
  return MJ::AllTiles(false, false);
}

Tiles FullWall() {
  Tiles wall;
  for (const std::uint8_t kind : Kinds()) {
    wall.insert(wall.end(), kCopies, kind);
  }
  return wall;
}

int Count(const Tiles& tiles, std::uint8_t tile) {
  return static_cast<int>(std::count(tiles.begin(), tiles.end(), tile));
}

// Works on a copy, so a missing tile leaves the hand whole; a tile listed twice must be there
// twice.
bool RemoveAll(Tiles& hand, const Tiles& tiles) {
  Tiles rest = hand;
  for (const std::uint8_t tile : tiles) {
    const auto found = std::find(rest.begin(), rest.end(), tile);
    if (found == rest.end()) {
      return false;
    }
    rest.erase(found);
  }
  hand = std::move(rest);
  return true;
}

HandShape ShapeOf(const Tiles& concealed) {
  HandShape shape;
  bool foreign = false;
  Counts counts = CountsOf(concealed, &foreign);
  // Sets and a pair need 3n+2 tiles, such as 14, 11 or 2; other sizes keep every flag false.
  if (foreign || concealed.size() % 3 != 2) {
    return shape;
  }
  if (concealed.size() == 14) {
    int pairs = 0;
    for (const auto& suit : counts) {
      for (const int n : suit) {
        // Four alike count as two pairs.
        pairs += n / 2;
      }
    }
    shape.sevenPairs = pairs == 7;
  }
  for (int suit = 0; suit < kSuits; ++suit) {
    for (int number = 1; number <= kNumbers; ++number) {
      if (counts[suit][number] < 2) {
        continue;
      }
      // Each flag may come from a different split. Two tiles 0x15 leave no tiles over, which
      // counts as all sets, so setsAndPair, pairOf258 and allPungs all become true.
      counts[suit][number] -= 2;
      if (AllSets(counts, false)) {
        shape.setsAndPair = true;
        shape.pairOf258 = shape.pairOf258 || number == 2 || number == 5 || number == 8;
      }
      if (AllSets(counts, true)) {
        shape.allPungs = true;
      }
      counts[suit][number] += 2;
    }
  }
  return shape;
}

// Codes 1, 2 and 4 make t the lowest, middle or highest tile of a chow: for 0x15 they take 6 and
// 7, 4 and 6, or 4 and 3 of that suit.
Tiles TilesTaken(int code, std::uint8_t t) {
  const auto step = [t](int k) { return static_cast<std::uint8_t>((t & 0xF0) | ((t + k) & 0x0F)); };
  switch (code) {
    case 1:
      return {step(1), step(2)};
    case 2:
      return {step(-1), step(1)};
    case 4:
      return {step(-1), step(-2)};
    case 8:
      return {t, t};
    case 16:
    case 512:
      return {t, t, t};
    case 32:
    case 1024:
      // Three of the four are already shown as a pung, so one tile leaves the hand.
      return {t};
    case 64:
    case 2048:
      return {t, t, t, t};
    default:
      return {};
  }
}

Tiles MeldTiles(int code, std::uint8_t t, bool own) {
  switch (code) {
    case 64:
    case 2048:
      return own ? Tiles(4, t) : Tiles{t};
    case 32:
    case 1024:
      return Tiles(4, t);
    default: {
      // The claimed tile joins those from the hand: a pung is 2 + 1, an exposed kong 3 + 1.
      Tiles tiles = TilesTaken(code, t);
      tiles.push_back(t);
      return tiles;
    }
  }
}

}  // namespace standin::mahjong
