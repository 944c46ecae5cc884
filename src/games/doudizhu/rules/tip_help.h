// Play recognition, comparison with the play to beat, and the hint search of the local hand.
#pragma once

#include <cstdint>

#include "games/doudizhu/rules/card.h"
#include "games/shedding/rules/hint_list.h"

namespace DDZ {

class CTipHelp : public shedding::HintList {
 public:
  // The distinct values of `cards`, highest first, each with its count.
  static void GetCardStruct(const Cards& cards, CardStruct& out);
  // The play type of `cards` and, for a valid play, the rank that decides between two plays of that type.
  static LORD_CARD_TYPE GetCardType(const Cards& cards, std::uint8_t& key);

  // Stores an opponent's play as the one to beat and returns its type.
  LORD_CARD_TYPE SetPushCard(const Cards& cards);
  // Whether `cards` beat the play to beat.
  bool CheckWithCard(const Cards& cards) const;
  // Rebuilds the hints of `cards` against the play to beat and starts them from the first.
  void CalcTip(const Cards& cards);

  LORD_CARD_TYPE pushType() const { return pushType_; }

 private:
  // Single wings may be any low cards; pair wings are never the two jokers.
  void TipPlanWing(const CardStruct& hand) override;

  LORD_CARD_TYPE pushType_ = kTypeInvalid;
};

}  // namespace DDZ
