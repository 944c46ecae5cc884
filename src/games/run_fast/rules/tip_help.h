// Play recognition, comparison with the play to beat, and the hint search of the local hand.
#pragma once

#include <cstdint>

#include "games/run_fast/rules/card.h"
#include "games/shedding/rules/hint_list.h"

namespace PaoDeKuai {

class CTipHelp : public shedding::HintList {
 public:
  // No hand holds more than four cards of a rank: a rank held more often stands in no run and gives no wing.
  CTipHelp() : shedding::HintList(4) {}

  // Appends the distinct ranks of `cards`, highest first, each with its count.
  static void GetCardStruct(const Cards& cards, CardStruct& out) { shedding::AppendCardStruct(cards, out); }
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
  // The one search of its own a play type asks for: three with two.
  void TipOwn(const CardStruct& hand) override;
  // Three with two singles; with none in the hand and no other answer, three with a pair.
  void TipThreeTwo(const CardStruct& hand);
  // Pair wings may also be made of any low cards when the hand holds too few pairs.
  void TipPlanWing(const CardStruct& hand) override;

  HUNANRUN_CARD_TYPE pushType_ = kTypeInvalid;
};

}  // namespace PaoDeKuai
