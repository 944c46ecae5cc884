// Play recognition, comparison with the play to beat, and the hint search of the local hand.
#pragma once

#include <cstdint>
#include <vector>

#include "games/run_fast/rules/card.h"

namespace PaoDeKuai {

class CTipHelp {
 public:
  // Appends the distinct ranks of `cards`, highest first, each with its count.
  static void GetCardStruct(const Cards& cards, CardStruct& out);
  // The play type of `cards` and its key rank. `cardsLeft` is the player's hand size; the last-cards types (4, 11,
  // 13) pass only when the set is the whole hand, or when it is 0 (the caller does not know).
  static HUNANRUN_CARD_TYPE GetCardType(const Cards& cards, std::uint8_t& key, int cardsLeft);

  // Stores a shown play as the one to beat, classified against the current hand's size.
  void SetPushCard(const Cards& cards);
  // Whether `selection` may be played on the play to beat.
  bool CheckWithCard(const Cards& selection) const;
  // Whether the hand holds exactly the two jokers.
  bool IsHaveRocket() const;
  // Appends the first `n` cards of the hand of that rank, fewer when the hand holds fewer.
  void GetCardsByValue(int rank, int n, Cards& out) const;

  // Makes `cards` the hand and lists every answer to the play to beat, starting the cursor at the first.
  void CalcTip(const Cards& cards);
  // The next hint, cycling through the list; false when there is none.
  bool Tip(Cards& out);

  const Cards& hand() const { return hand_; }
  const Cards& pushCard() const { return pushCard_; }
  HUNANRUN_CARD_TYPE pushType() const { return pushType_; }
  std::uint8_t pushKey() const { return pushKey_; }
  const std::vector<Cards>& tips() const { return tips_; }

 private:
  void TipRocket();
  void TipAllBoom(const CardStruct& hand);
  void TipBomb(const CardStruct& hand);
  void TipSingle(const CardStruct& hand);
  void TipPair(const CardStruct& hand);
  void TipThree(const CardStruct& hand);
  void TipThreeOne(const CardStruct& hand);
  void TipThreeTwo(const CardStruct& hand);
  void TipThreePair(const CardStruct& hand);
  // Runs of `width` cards a rank as long as the play to beat (straights, pair and triple straights).
  void TipLine(const CardStruct& hand, int width);
  void TipPlanWing(const CardStruct& hand);
  void TipFourTwo(const CardStruct& hand);
  void ReverseTipCard();

  // Appends `n` cards of each rank in order.
  void AppendRanks(const std::vector<int>& ranks, int n, Cards& out) const;
  // The lowest `n` wing ranks: singles before pairs before threes before fours.
  static bool GetSmallOne(int n, const CardStruct& structure, std::vector<int>& out);
  // The lowest `n` ranks held at least twice: pairs before threes before fours.
  static bool GetSmallPair(int n, const CardStruct& structure, std::vector<int>& out);

  Cards hand_;
  Cards pushCard_;
  HUNANRUN_CARD_TYPE pushType_ = kTypeInvalid;
  std::uint8_t pushKey_ = 0;
  std::vector<Cards> tips_;
  std::size_t tipIndex_ = 0;
};

}  // namespace PaoDeKuai
