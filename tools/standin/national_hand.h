// The hand arithmetic of the national games at the stand-in, over the full set: the three numbered suits, the seven
// honours (which make no chows) and the eight flowers (which are laid aside and never play).
#pragma once

#include <cstdint>

#include "standin/mahjong_hand.h"

namespace standin::national {

inline constexpr int kHonours = 4;
inline constexpr int kFlowerSuit = 5;
inline constexpr int kHonourKinds = 7;
inline constexpr int kFlowerKinds = 8;

bool IsFlower(std::uint8_t tile);
// A numbered tile or an honour.
bool Plays(std::uint8_t tile);
// Every kind that plays, in order, of a set with the first `suits` numbered suits (the two-player set has the
// characters alone) and the honours.
mahjong::Tiles Kinds(int suits = mahjong::kSuits);
// Four of every kind that plays and one of each flower: 144 tiles with the three suits, 72 with one.
mahjong::Tiles FullWall(int suits = mahjong::kSuits);
// Whether the 3n + 2 concealed tiles split into sets and a pair; pungsOnly forbids chows.
bool SetsAndPair(const mahjong::Tiles& concealed, bool pungsOnly);
// Fourteen concealed tiles in seven pairs.
bool SevenPairs(const mahjong::Tiles& concealed);

}  // namespace standin::national
