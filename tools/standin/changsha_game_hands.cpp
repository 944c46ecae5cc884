/*
 * Decides which types a set of tiles earns, both for a finished hand and for one just dealt.
 * WinTypes and OpeningWinTypes depend on their arguments alone, and an empty list means no win.
 * HandTypes and FanOf are the virtual entries that give the shared round the same judgement and
 * its worth.
 */
#include "standin/changsha_game.h"

#include <algorithm>

#include "standin/changsha_codes.h"

namespace standin {

namespace {

using changsha::ValueOf;
using mahjong::Tiles;
using plovex::CSMJ_OPERATE;

}  // namespace

std::vector<int> ChangshaGame::WinTypes(const Tiles& concealed, const std::vector<CSMJ_OPERATE>& melds) {
  const mahjong::HandShape shape = mahjong::ShapeOf(concealed);
  Tiles all = concealed;
  bool meldPungsOnly = true;
  for (const CSMJ_OPERATE& meld : melds) {
    const Tiles shown = mahjong::MeldTiles(meld.code, static_cast<std::uint8_t>(static_cast<int>(meld.tile)), true);
    all.insert(all.end(), shown.begin(), shown.end());
    meldPungsOnly = meldPungsOnly && !IsChow(meld.code);
  }
  // Sets of three and a pair leave a remainder of 2, as 14 or 11 tiles do; 13 tiles cannot win.
  if (all.empty() || concealed.size() % 3 != 2) {
    return {};
  }
  const int suit = mahjong::SuitOf(all[0]);
  const bool oneSuit =
      std::all_of(all.begin(), all.end(), [suit](std::uint8_t tile) { return mahjong::SuitOf(tile) == suit; });
  const bool all258 = std::all_of(all.begin(), all.end(), [](std::uint8_t tile) {
    const int number = mahjong::NumberOf(tile);
    return mahjong::IsTile(tile) && (number == 2 || number == 5 || number == 8);
  });
  std::vector<int> types;
  if (shape.sevenPairs && melds.empty()) {
    types.push_back(kFanSevenPairs);
  }
  if (shape.allPungs && meldPungsOnly) {
    types.push_back(kFanAllPungs);
  }
  // No shape is asked for here, unlike one suit below, which needs sets with a pair or seven
  // pairs.
  if (all258) {
    types.push_back(kFanAll258);
  }
  if (oneSuit && (shape.setsAndPair || shape.sevenPairs)) {
    types.push_back(kFanOneSuit);
  }
  // The plain type stands only alone, while the others add up: one suit in all pungs is worth 6 +
  // 6 = 12.
  if (types.empty() && shape.pairOf258) {
    types.push_back(kFanPlain);
  }
  return types;
}

std::vector<int> ChangshaGame::OpeningWinTypes(const Tiles& hand) {
  int fours = 0;
  int threes = 0;
  for (const std::uint8_t kind : mahjong::Kinds()) {
    const int n = mahjong::Count(hand, kind);
    fours += n == 4 ? 1 : 0;
    // Four of a kind counts here too, so four of one tile and three of another earn both the first
    // and the second type.
    threes += n >= 3 ? 1 : 0;
  }
  bool suitMissing = false;
  for (int suit = 1; suit <= mahjong::kSuits; ++suit) {
    suitMissing = suitMissing || std::none_of(hand.begin(), hand.end(),
                                              [suit](std::uint8_t tile) { return mahjong::SuitOf(tile) == suit; });
  }
  const bool no258 = std::none_of(hand.begin(), hand.end(), [](std::uint8_t tile) {
    const int number = mahjong::NumberOf(tile);
    return number == 2 || number == 5 || number == 8;
  });
  std::vector<int> types;
  if (fours > 0) {
    types.push_back(plovex::kCsmjBigFourJoys);
  }
  if (threes >= 2) {
    types.push_back(plovex::kCsmjSixSix);
  }
  if (suitMissing) {
    types.push_back(plovex::kCsmjMissingSuit);
  }
  if (no258) {
    types.push_back(plovex::kCsmjNoTwoFiveEight);
  }
  return types;
}

std::vector<int> ChangshaGame::HandTypes(const Tiles& concealed, const std::vector<CSMJ_OPERATE>& melds) const {
  return WinTypes(concealed, melds);
}

int ChangshaGame::FanOf(const std::vector<int>& types) const {
  return ValueOf(types);
}

}  // namespace standin
