// The hint state of a shedding game's rules: the hand that answers, the play to beat with its key rank, the list of
// answers and the cursor that hands them out one a tap; and the searches both games make alike. A game names, for
// each play type to beat, which search answers it, and adds the searches that are its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "games/shedding/rules/card_byte.h"
#include "games/shedding/rules/rank_counts.h"

namespace shedding {

class HintList {
 public:
  using Cards = shedding::Cards;

  // What answers a play to beat: a search the games share, the game's plane with wings, or another search of the
  // game's own (`TipOwn`).
  enum class Search {
    kNothing,
    kSingle,
    kPair,
    kThree,
    kThreeOne,
    kThreePair,
    kOneLine,
    kDoubleLine,
    kPlane,
    kPlaneWing,
    kFourTwo,
    kBomb,
    kOwn,
  };

  // `maxCount`: how often a rank may be held at most to stand in a run or be picked as a wing.
  explicit HintList(int maxCount = kAnyCount) : maxCount_(maxCount) {}
  virtual ~HintList() = default;
  HintList(const HintList&) = default;
  HintList& operator=(const HintList&) = default;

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
  // The answers of the hand: the rocket, every bomb unless a bomb is to beat, the answers of `search` to the play to
  // beat, and then the whole list reversed, so that the cheapest answers come first and the rocket last.
  void SearchAnswers(Search search, bool bombToBeat);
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
  // Runs of `width` cards a rank as long as the play to beat.
  void TipLine(const RankCounts& hand, int width);
  // A three above the key, taken from fours first, with the `singles` lowest wing cards of other ranks.
  void TipThreeWith(int singles, const CardStruct& hand);
  // A three above the key with each pair the rest of the hand can give, the jokers never.
  void TipThreePair(const CardStruct& hand);
  // A four above the key with two single wings against six cards, else two pair wings.
  void TipFourTwo(const CardStruct& hand);
  // Planes as long as the play to beat, their threes above its lowest, each with the lowest wings of the rest of the
  // hand: single wings when the play's length is a multiple of four, else pairs, never the two jokers.
  void TipPlanWing(const CardStruct& hand);
  // The pair wings of a plane of `n` threes when the rest of the hand holds too few pairs: appended to `tip`, or
  // false when the game has none.
  virtual bool PairWingFallback(int n, const CardStruct& rest, Cards& tip) const;
  virtual void TipOwn(const CardStruct& hand);

  // The lowest `n` wing ranks: singles before pairs before threes before fours; false when the structure cannot give
  // them.
  bool GetSmallOne(int n, const CardStruct& structure, std::vector<int>& out) const;
  // The lowest `n` ranks held at least twice: pairs before threes before fours.
  bool GetSmallPair(int n, const CardStruct& structure, std::vector<int>& out) const;
  // The structure less the ranks.
  static CardStruct Without(const CardStruct& structure, const std::vector<int>& ranks);

  Cards hand_;
  Cards pushCard_;
  std::uint8_t pushKey_ = 0;
  std::vector<Cards> tips_;
  std::size_t tipIndex_ = 0;

 private:
  // One answer a rank above the key held exactly `count` times, for each count from 4 down to `lowestCount`.
  void TipGroups(const RankCounts& hand, int take, int lowestCount, bool jokers);

  int maxCount_;
};

}  // namespace shedding
