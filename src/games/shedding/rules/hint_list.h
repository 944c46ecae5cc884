// The hint state of a shedding game's rules: the hand that answers, the play to beat with its key rank, the list of
// answers and the cursor that hands them out one a tap; and the searches that read nothing but ranks and counts.
// Both games put the rank in a card's high four bits, the jokers being rank 14.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "games/shedding/rules/rank_counts.h"

namespace shedding {

class HintList {
 public:
  using Cards = std::vector<std::uint8_t>;
  static constexpr std::uint8_t kSmallJoker = 0xE0;
  static constexpr std::uint8_t kBigJoker = 0xE1;
  static constexpr int kRankJoker = 14;
  // The highest rank a run may reach: twos and jokers never stand in one.
  static constexpr int kRankAce = 12;

  static constexpr int RankOf(std::uint8_t card) { return card >> 4; }

  // The next hint, cycling through the list; false when there is none.
  bool Tip(Cards& out);
  // Whether the hand holds both jokers.
  bool IsHaveRocket() const;
  // Appends the first `n` cards of the hand of that rank, fewer when the hand holds fewer.
  void GetCardsByValue(int rank, int n, Cards& out) const;

  const Cards& hand() const { return hand_; }
  const Cards& pushCard() const { return pushCard_; }
  std::uint8_t pushKey() const { return pushKey_; }
  const std::vector<Cards>& tips() const { return tips_; }

 protected:
  // Makes `cards` the hand and empties the list, the cursor at its start.
  void BeginTips(const Cards& cards);
  // The list was made dearest first: the cheapest answers come first after this.
  void ReverseTipCard();
  // Appends `n` cards of each rank in order.
  void AppendRanks(const std::vector<int>& ranks, int n, Cards& out) const;

  // The searches, each appending its answers from the highest rank down.
  void TipRocket();
  void TipAllBoom(const RankCounts& hand);
  void TipBomb(const RankCounts& hand);
  // Singles by how much they break, true singles last; a joker only without the rocket, and against a small joker
  // the big one.
  void TipSingle(const RankCounts& hand);
  void TipPair(const RankCounts& hand);
  void TipThree(const RankCounts& hand);
  // Runs of `width` cards a rank as long as the play to beat, each rank held `width` to `maxCount` times.
  void TipLine(const RankCounts& hand, int width, int maxCount);

  Cards hand_;
  Cards pushCard_;
  std::uint8_t pushKey_ = 0;
  std::vector<Cards> tips_;
  std::size_t tipIndex_ = 0;

 private:
  // One answer a rank above the key held exactly `count` times, for each count from 4 down to `lowestCount`.
  void TipGroups(const RankCounts& hand, int take, int lowestCount, bool jokers);
};

}  // namespace shedding
