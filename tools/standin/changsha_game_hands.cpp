#include "standin/changsha_game.h"

#include <algorithm>

#include "standin/changsha_codes.h"

namespace standin {

namespace {

using namespace changsha;

}  // namespace

std::vector<int> ChangshaGame::WinTypes(const Tiles& concealed, const std::vector<CSMJ_OPERATE>& melds) {
  const mahjong::HandShape shape = mahjong::ShapeOf(concealed);
  Tiles all = concealed;
  bool meldPungsOnly = true;
  for (const CSMJ_OPERATE& meld : melds) {
    const Tiles shown = MeldTiles(meld, true);
    all.insert(all.end(), shown.begin(), shown.end());
    meldPungsOnly = meldPungsOnly && !IsChow(meld.code);
  }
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
  if (all258) {
    types.push_back(kFanAll258);
  }
  if (oneSuit && (shape.setsAndPair || shape.sevenPairs)) {
    types.push_back(kFanOneSuit);
  }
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

int ChangshaGame::UnseenBy(int chair, std::uint8_t tile) const {
  int seen = mahjong::Count(hands_[chair], tile);
  for (int seat = 0; seat < kChairs; ++seat) {
    seen += mahjong::Count(discards_[seat], tile);
    for (const CSMJ_OPERATE& meld : melds_[seat]) {
      seen += mahjong::Count(MeldTiles(meld, seat == chair), tile);
    }
  }
  return std::max(0, mahjong::kCopies - seen);
}

std::vector<plovex::CSMJ_TING_PARAM> ChangshaGame::ReadyHands(int chair) const {
  std::vector<plovex::CSMJ_TING_PARAM> records;
  const Tiles& hand = hands_[chair];
  Tiles tried;
  for (const std::uint8_t discard : hand) {
    if (mahjong::Count(tried, discard) > 0) {
      continue;
    }
    tried.push_back(discard);
    Tiles rest = hand;
    mahjong::RemoveAll(rest, {discard});
    const auto wins = [this, chair](const Tiles& with) { return !WinTypes(with, melds_[chair]).empty(); };
    const Tiles needed = mahjong::NeededTiles(rest, wins);
    if (needed.empty()) {
      continue;
    }
    plovex::CSMJ_TING_PARAM record;
    record.discardTile = discard;
    record.winningTiles = Bytes(needed);
    for (const std::uint8_t tile : needed) {
      Tiles with = rest;
      with.push_back(tile);
      record.fanByWinningTile.push_back(ValueOf(WinTypes(with, melds_[chair])));
      record.tilesLeftByWinningTile.push_back(UnseenBy(chair, tile));
    }
    records.push_back(std::move(record));
  }
  return records;
}

std::uint8_t ChangshaGame::ChooseDiscard(int chair) const {
  const Tiles& hand = hands_[chair];
  const std::vector<plovex::CSMJ_TING_PARAM> ready = ReadyHands(chair);
  if (!ready.empty()) {
    const auto widest = std::max_element(ready.begin(), ready.end(), [](const auto& a, const auto& b) {
      return a.winningTiles.bytes().size() < b.winningTiles.bytes().size();
    });
    return static_cast<std::uint8_t>(static_cast<int>(widest->discardTile));
  }
  std::uint8_t chosen = hand.back();
  int fewest = 1 << 30;
  for (const std::uint8_t tile : hand) {
    int neighbours = 0;
    for (const std::uint8_t other : hand) {
      if (mahjong::SuitOf(other) != mahjong::SuitOf(tile)) {
        continue;
      }
      const int gap = std::abs(mahjong::NumberOf(other) - mahjong::NumberOf(tile));
      neighbours += gap == 0 ? 2 : gap <= 2 ? 1 : 0;
    }
    if (neighbours < fewest || (neighbours == fewest && tile > chosen)) {
      fewest = neighbours;
      chosen = tile;
    }
  }
  return chosen;
}

}  // namespace standin
