/*
 * Builds the tile sets and tests winning shapes for both national games, which differ here only in
 * how many numbered suits they pass. The shape tests turn a hand into counts per tile, and
 * SetsAndPair tries each possible pair, leaving the rest to the recursive AllSets.
 */
#include "standin/national_hand.h"

#include <algorithm>
#include <array>

namespace standin::national {

namespace {

using mahjong::Tiles;

constexpr int kTileSpace = 0x60;

using Counts = std::array<int, kTileSpace>;

// A numbered tile: only these make chows.
bool IsSuited(std::uint8_t tile) {
  return mahjong::SuitOf(tile) >= 1 && mahjong::SuitOf(tile) <= mahjong::kSuits;
}

Counts CountsOf(const Tiles& tiles) {
  Counts counts{};
  for (const std::uint8_t tile : tiles) {
    if (tile < kTileSpace) {
      ++counts[tile];
    }
  }
  return counts;
}

// Whether the counts split wholly into sets of three; honours and, with pungsOnly, every tile make pungs only.
bool AllSets(Counts& counts, bool pungsOnly) {
  // The lowest tile still present must be in a pung or start a chow, as no lower tile is left to
  // reach it; trying those two settles it.
  for (int tile = 0; tile < kTileSpace; ++tile) {
    int& here = counts[tile];
    if (here == 0) {
      continue;
    }
    if (here >= 3) {
      here -= 3;
      const bool ok = AllSets(counts, pungsOnly);
      // The counts are put back after each trial, so the next one, here or in the caller, starts
      // from the same hand.
      here += 3;
      if (ok) {
        return true;
      }
    }
    // A chow starts at 7 at the latest, which keeps it from running out of its suit.
    const bool chows = !pungsOnly && IsSuited(static_cast<std::uint8_t>(tile)) &&
                       mahjong::NumberOf(static_cast<std::uint8_t>(tile)) <= mahjong::kNumbers - 2;
    if (chows && counts[tile + 1] > 0 && counts[tile + 2] > 0) {
      --here;
      --counts[tile + 1];
      --counts[tile + 2];
      const bool ok = AllSets(counts, pungsOnly);
      ++here;
      ++counts[tile + 1];
      ++counts[tile + 2];
      return ok;
    }
    return false;
  }
  // Nothing left counts as success, so a lone pair beside four melds passes.
  return true;
}

}  // namespace

bool IsFlower(std::uint8_t tile) {
  return mahjong::SuitOf(tile) == kFlowerSuit && mahjong::NumberOf(tile) >= 1 &&
         mahjong::NumberOf(tile) <= kFlowerKinds;
}

bool Plays(std::uint8_t tile) {
  const int suit = mahjong::SuitOf(tile);
  const int number = mahjong::NumberOf(tile);
  return (suit >= 1 && suit <= mahjong::kSuits && number >= 1 && number <= mahjong::kNumbers) ||
         (suit == kHonours && number >= 1 && number <= kHonourKinds);
}

Tiles Kinds(int suits) {
  Tiles kinds;
  for (int suit = 1; suit <= suits; ++suit) {
    for (int n = 1; n <= mahjong::kNumbers; ++n) {
      kinds.push_back(mahjong::MakeTile(suit, n));
    }
  }
  for (int n = 1; n <= kHonourKinds; ++n) {
    kinds.push_back(mahjong::MakeTile(kHonours, n));
  }
  return kinds;
}

// One suit gives (9 + 7) * 4 + 8 = 72 tiles, three give (27 + 7) * 4 + 8 = 144.
Tiles FullWall(int suits) {
  Tiles wall;
  for (const std::uint8_t kind : Kinds(suits)) {
    wall.insert(wall.end(), mahjong::kCopies, kind);
  }
  for (int n = 1; n <= kFlowerKinds; ++n) {
    wall.push_back(mahjong::MakeTile(kFlowerSuit, n));
  }
  return wall;
}

bool SetsAndPair(const Tiles& concealed, bool pungsOnly) {
  // A flower or an unknown tile fails the hand outright instead of being left out of the counts.
  if (concealed.size() % 3 != 2 || !std::all_of(concealed.begin(), concealed.end(), Plays)) {
    return false;
  }
  Counts counts = CountsOf(concealed);
  for (int tile = 0; tile < kTileSpace; ++tile) {
    if (counts[tile] >= 2) {
      counts[tile] -= 2;
      const bool ok = AllSets(counts, pungsOnly);
      counts[tile] += 2;
      if (ok) {
        return true;
      }
    }
  }
  return false;
}

bool SevenPairs(const Tiles& concealed) {
  if (concealed.size() != 14) {
    return false;
  }
  const Counts counts = CountsOf(concealed);
  // Four alike pass as two pairs.
  return std::all_of(counts.begin(), counts.end(), [](int n) { return n % 2 == 0; });
}

}  // namespace standin::national
