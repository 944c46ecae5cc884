// Play recognition, comparison with the play to beat, and the hint search of the local hand.
#pragma once

#include <cstdint>
#include <vector>

#include "games/doudizhu/rules/card.h"

namespace DDZ {

class CTipHelp {
 public:
  // The distinct values of `cards`, highest first, each with its count.
  static void GetCardStruct(const Cards& cards, CardStruct& out);
  // The play type of `cards` and, for a valid play, the rank that decides between two plays of that type.
  static LORD_CARD_TYPE GetCardType(const Cards& cards, std::uint8_t& key);

  // Stores an opponent's play as the one to beat and returns its type.
  LORD_CARD_TYPE SetPushCard(const Cards& cards);
  // Whether `cards` beat the play to beat.
  bool CheckWithCard(const Cards& cards) const;
  // Whether the hand holds both jokers.
  bool IsHaveRocket() const;
  // Appends the first `n` cards of the hand whose value is `value`, fewer when the hand holds fewer.
  void GetCardsByValue(int value, int n, Cards& out) const;

  // Rebuilds the hints of `cards` against the play to beat and starts them from the first.
  void CalcTip(const Cards& cards);
  // The next hint, cycling through the list; false when there is none.
  bool Tip(Cards& out);

  const Cards& pushCard() const { return pushCard_; }
  LORD_CARD_TYPE pushType() const { return pushType_; }
  std::uint8_t pushKey() const { return pushKey_; }
  const std::vector<Cards>& tips() const { return tips_; }

 private:
  void TipRocket();
  void TipAllBoom(const CardStruct& hand);
  void TipSingle(const CardStruct& hand);
  void TipPair(const CardStruct& hand);
  void TipThree(const CardStruct& hand);
  void TipBomb(const CardStruct& hand);
  void TipOneLine(const CardStruct& hand);
  void TipDoubleLine(const CardStruct& hand);
  void TipPlane(const CardStruct& hand);
  void TipThreeOne(const CardStruct& hand);
  void TipThreePair(const CardStruct& hand);
  void TipPlanWing(const CardStruct& hand);
  void TipFourTwo(const CardStruct& hand);
  void ReverseTipCard();

  // Sequences of `width` cards a value, as long as the play to beat.
  void TipLine(const CardStruct& hand, int width);
  // Appends `n` cards of each value in order.
  void AppendValues(const std::vector<int>& values, int n, Cards& out) const;

  // The lowest k wing values, singles before pairs before triples before fours.
  static bool GetSmallOne(int k, const CardStruct& structure, std::vector<int>& out);
  // The lowest k wing values held at least twice, pairs before triples before fours.
  static bool GetSmallPair(int k, const CardStruct& structure, std::vector<int>& out);

  Cards hand_;
  Cards pushCard_;
  LORD_CARD_TYPE pushType_ = kTypeInvalid;
  std::uint8_t pushKey_ = 0;
  std::vector<Cards> tips_;
  int tipIndex_ = 0;
};

}  // namespace DDZ
