#include "games/shedding/rules/hint_list.h"

#include <algorithm>

namespace shedding {

void HintList::BeginTips(const Cards& cards) {
  hand_ = cards;
  tips_.clear();
  tipIndex_ = 0;
}

bool HintList::Tip(Cards& out) {
  if (tips_.empty()) {
    return false;
  }
  if (tipIndex_ >= tips_.size()) {
    tipIndex_ = 0;
  }
  out = tips_[tipIndex_];
  tipIndex_ = (tipIndex_ + 1) % tips_.size();
  return true;
}

void HintList::ReverseTipCard() {
  std::reverse(tips_.begin(), tips_.end());
}

bool HintList::IsHaveRocket() const {
  return std::count_if(hand_.begin(), hand_.end(), [](std::uint8_t card) { return RankOf(card) == kRankJoker; }) == 2;
}

void HintList::GetCardsByValue(int rank, int n, Cards& out) const {
  for (const std::uint8_t card : hand_) {
    if (n <= 0) {
      return;
    }
    if (RankOf(card) == rank) {
      out.push_back(card);
      --n;
    }
  }
}

void HintList::AppendRanks(const std::vector<int>& ranks, int n, Cards& out) const {
  for (const int rank : ranks) {
    GetCardsByValue(rank, n, out);
  }
}

void HintList::TipRocket() {
  if (IsHaveRocket()) {
    tips_.push_back({kSmallJoker, kBigJoker});
  }
}

void HintList::TipAllBoom(const RankCounts& hand) {
  for (const RankCount& def : hand) {
    if (def.count == 4) {
      AppendRanks({def.rank}, 4, tips_.emplace_back());
    }
  }
}

void HintList::TipBomb(const RankCounts& hand) {
  for (const RankCount& def : hand) {
    if (def.count == 4 && def.rank > pushKey_) {
      AppendRanks({def.rank}, 4, tips_.emplace_back());
    }
  }
}

void HintList::TipGroups(const RankCounts& hand, int take, int lowestCount, bool jokers) {
  for (int count = 4; count >= lowestCount; --count) {
    for (const RankCount& def : hand) {
      if (def.count == count && def.rank > pushKey_ && (jokers || def.rank != kRankJoker)) {
        AppendRanks({def.rank}, take, tips_.emplace_back());
      }
    }
  }
}

void HintList::TipSingle(const RankCounts& hand) {
  TipGroups(hand, 1, 1, !IsHaveRocket());
  // Against a joker only the big joker wins.
  if (pushKey_ == kRankJoker) {
    for (const std::uint8_t card : hand_) {
      if (card == kBigJoker) {
        AppendRanks({kRankJoker}, 1, tips_.emplace_back());
      }
    }
  }
}

void HintList::TipPair(const RankCounts& hand) {
  TipGroups(hand, 2, 2, false);
}

void HintList::TipThree(const RankCounts& hand) {
  TipGroups(hand, 3, 3, true);
}

void HintList::TipLine(const RankCounts& hand, int width, int maxCount) {
  const int length = static_cast<int>(pushCard_.size()) / width;
  for (const std::vector<int>& window : RunWindows(hand, width, maxCount, length, pushKey_ + 1 - length, kRankAce)) {
    AppendRanks(window, width, tips_.emplace_back());
  }
}

}  // namespace shedding
