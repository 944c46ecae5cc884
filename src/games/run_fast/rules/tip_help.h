// Play recognition, comparison with the play to beat, and the hint search of the local hand.
#pragma once

#include <cstdint>

#include "games/run_fast/rules/card.h"
#include "games/shedding/rules/play_to_beat.h"

namespace PaoDeKuai {

class CTipHelp : public shedding::PlayToBeat<HUNANRUN_CARD_TYPE> {
 public:
  // No hand holds more than four cards of a rank: a rank held more often stands in no run and gives no wing.
  CTipHelp() : shedding::PlayToBeat<HUNANRUN_CARD_TYPE>(4) {}

  // Appends the distinct ranks of `cards`, highest first, each with its count.
  static void GetCardStruct(const Cards& cards, CardStruct& out) { shedding::AppendCardStruct(cards, out); }
  // The play type of `cards` and its key rank. `cardsLeft` is the player's hand size; the last-cards types (4, 11,
  // 13) pass only when the set is the whole hand, or when it is 0 (the caller does not know).
  static HUNANRUN_CARD_TYPE GetCardType(const Cards& cards, std::uint8_t& key, int cardsLeft);

  // Makes `cards` the hand and lists every answer to the play to beat, starting the cursor at the first.
  void CalcTip(const Cards& cards);

 private:
  // A play is read against the current hand's size.
  HUNANRUN_CARD_TYPE Classify(const Cards& cards, std::uint8_t& key) const override {
    return GetCardType(cards, key, static_cast<int>(hand_.size()));
  }
  // A bomb or the rocket answers any other type.
  bool AnswersOtherType(HUNANRUN_CARD_TYPE type) const override { return type == kTypeBomb || type == kTypeRocket; }
  // The one search of its own a play type asks for: three with two.
  void TipOwn(const CardStruct& hand) override;
  // Three with two singles; with none in the hand and no other answer, three with a pair.
  void TipThreeTwo(const CardStruct& hand);
  // Pair wings may also be made of any low cards when the hand holds too few pairs.
  bool PairWingFallback(int n, const CardStruct& rest, Cards& tip) const override;
};

}  // namespace PaoDeKuai
