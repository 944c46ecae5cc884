// Play recognition, comparison with the play to beat, and the hint search of the local hand.
#pragma once

#include <cstdint>
#include <vector>

#include "games/run_fast/rules/card.h"
#include "games/shedding/rules/hint_list.h"

namespace PaoDeKuai {

class CTipHelp : public shedding::HintList {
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
  // Makes `cards` the hand and lists every answer to the play to beat, starting the cursor at the first.
  void CalcTip(const Cards& cards);

  HUNANRUN_CARD_TYPE pushType() const { return pushType_; }

 private:
  void TipThreeOne(const CardStruct& hand);
  void TipThreeTwo(const CardStruct& hand);
  void TipThreePair(const CardStruct& hand);
  void TipPlanWing(const CardStruct& hand);
  void TipFourTwo(const CardStruct& hand);
  // The lowest `n` wing ranks: singles before pairs before threes before fours.
  static bool GetSmallOne(int n, const CardStruct& structure, std::vector<int>& out);
  // The lowest `n` ranks held at least twice: pairs before threes before fours.
  static bool GetSmallPair(int n, const CardStruct& structure, std::vector<int>& out);

  HUNANRUN_CARD_TYPE pushType_ = kTypeInvalid;
};

}  // namespace PaoDeKuai
