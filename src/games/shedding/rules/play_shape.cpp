/*
 * Recognises the simple plays and compares plays, holding no state. ClassifyBasic goes first; when
 * it returns false it leaves a filled structure, from which RunWidth can read a run.
 */
#include "games/shedding/rules/play_shape.h"

namespace shedding {

bool ClassifyBasic(const Cards& cards, const BasicTypes& types, CardStruct& structure, int& type, std::uint8_t& key) {
  for (const std::uint8_t card : cards) {
    if (CardSuit(card) > 3 || CardRank(card) < 1 || CardRank(card) > kRankJoker) {
      // An invalid set leaves `key` as the caller passed it.
      type = types.invalid;
      return true;
    }
  }
  const auto n = cards.size();
  if (n == 0) {
    type = types.invalid;
    return true;
  }
  if (n == 1) {
    key = static_cast<std::uint8_t>(CardRank(cards.front()));
    type = types.single;
    return true;
  }
  structure.clear();
  AppendCardStruct(cards, structure);
  // Five or more cards of one rank are also left to the game.
  if (structure.size() != 1 || n > 4) {
    return false;
  }
  key = structure.front().rank;
  if (n == 2) {
    type = key == kRankJoker ? types.rocket : types.pair;
  } else {
    type = n == 3 ? types.three : types.bomb;
  }
  return true;
}

int RunWidth(const CardStruct& structure, int n) {
  const int distinct = static_cast<int>(structure.size());
  // Testing for two ranks first keeps an empty structure from dividing by zero.
  if (distinct < 2 || n % distinct != 0) {
    return 0;
  }
  const int width = n / distinct;
  for (int i = 0; i < distinct; ++i) {
    const CardDef& def = structure[static_cast<std::size_t>(i)];
    // For 9, 8, 7 held twice, 6 / 3 gives width 2, and the last rank passes as 9 - 7 = 2.
    if (def.count != width || structure.front().rank - def.rank != i || def.rank > kRankAce) {
      return 0;
    }
  }
  return width;
}

bool BeatsSameType(const Cards& play, std::uint8_t key, const Cards& toBeat, std::uint8_t keyToBeat) {
  if (play.size() == 1 && play.front() == kBigJoker) {
    return true;
  }
  return play.size() == toBeat.size() && key > keyToBeat;
}

}  // namespace shedding
