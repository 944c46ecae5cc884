// Play recognition, comparison with the play to beat, and the hint search of the local hand.
#pragma once

#include <cstdint>

#include "games/doudizhu/rules/card.h"
#include "games/shedding/rules/play_to_beat.h"

namespace DDZ {

class CTipHelp : public shedding::PlayToBeat<LORD_CARD_TYPE> {
 public:
  // The distinct values of `cards`, highest first, each with its count.
  static void GetCardStruct(const Cards& cards, CardStruct& out);
  // The play type of `cards` and, for a valid play, the rank that decides between two plays of that type.
  static LORD_CARD_TYPE GetCardType(const Cards& cards, std::uint8_t& key);

  // Rebuilds the hints of `cards` against the play to beat and starts them from the first.
  void CalcTip(const Cards& cards);

 private:
  LORD_CARD_TYPE Classify(const Cards& cards, std::uint8_t& key) const override { return GetCardType(cards, key); }
  // The rocket answers everything, a bomb everything but the rocket.
  bool AnswersOtherType(LORD_CARD_TYPE type) const override {
    return type == kTypeRocket || (type == kTypeBomb && pushType_ != kTypeRocket);
  }
};

}  // namespace DDZ
