// Recognising a play and comparing it with the play to beat. The rules are applied in a fixed order and the first one
// that decides ends the classification; the order matters for sets that more than one rule could read.
#include "games/doudizhu/rules/tip_help.h"
#include "games/shedding/rules/play_shape.h"
#include "games/shedding/rules/rank_counts.h"

namespace DDZ {

namespace {

using shedding::Consecutive;

// A plane carries wings: its triples must run without a gap and without twos, and the two jokers never fly as a wing
// pair, since together they are the rocket.
bool IsPlaneWithWings(const shedding::CountLists& lists, std::uint8_t& key) {
  key = static_cast<std::uint8_t>(lists.threes.front());
  if (!Consecutive(lists.threes) || lists.threes.front() > kValueAce) {
    return false;
  }
  for (int pair : lists.pairs) {
    if (pair == kValueJoker) {
      return false;
    }
  }
  return true;
}

// Straights, pair straights and triple straights: every value held equally often, consecutive, no twos or jokers.
LORD_CARD_TYPE SequenceType(const CardStruct& structure, int cardCount, std::uint8_t& key) {
  const int width = shedding::RunWidth(structure, cardCount);
  if (width == 0) {
    return kTypeInvalid;
  }
  key = structure.front().rank;
  const auto distinct = structure.size();
  switch (width) {
    case 1:
      return distinct >= 5 ? kTypeStraight : kTypeInvalid;
    case 2:
      return distinct >= 3 ? kTypePairStraight : kTypeInvalid;
    case 3:
      return kTypePlane;
    default:
      return kTypeInvalid;
  }
}

constexpr shedding::BasicTypes kBasicTypes{kTypeInvalid, kTypeSingle, kTypePair, kTypeThree, kTypeBomb, kTypeRocket};

}  // namespace

void CTipHelp::GetCardStruct(const Cards& cards, CardStruct& out) {
  out.clear();
  shedding::AppendCardStruct(cards, out);
}

LORD_CARD_TYPE CTipHelp::GetCardType(const Cards& cards, std::uint8_t& key) {
  CardStruct structure;
  int basic = kTypeInvalid;
  if (shedding::ClassifyBasic(cards, kBasicTypes, structure, basic, key)) {
    return static_cast<LORD_CARD_TYPE>(basic);
  }
  const int n = static_cast<int>(cards.size());

  const shedding::CountLists lists = shedding::SplitByCount(shedding::ReadCounts(structure, &CardDef::rank));
  switch (n) {
    case 0:
    case 2:
    case 3:
      return kTypeInvalid;
    case 4:
      // The single may be a joker.
      if (lists.threes.size() == 1 && lists.singles.size() == 1) {
        key = static_cast<std::uint8_t>(lists.threes.front());
        return kTypeThreeOne;
      }
      return kTypeInvalid;
    case 5:
      if (lists.threes.size() == 1 && lists.pairs.size() == 1 && lists.pairs.front() != kValueJoker) {
        key = static_cast<std::uint8_t>(lists.threes.front());
        return kTypeThreePair;
      }
      break;
    case 6:
      // Two different singles: four and a pair of one value is no play.
      if (lists.fours.size() == 1 && lists.singles.size() == 2) {
        key = static_cast<std::uint8_t>(lists.fours.front());
        return kTypeFourTwo;
      }
      break;
    case 8:
      // Here the two jokers do count as one of the pairs.
      if (lists.fours.size() == 1 && lists.pairs.size() == 2) {
        key = static_cast<std::uint8_t>(lists.fours.front());
        return kTypeFourTwo;
      }
      break;
    default:
      break;
  }

  // Single-card wings may mix singles and pairs as long as the pairs number half the triples; pair wings need one
  // pair a triple. The two readings never both fit one set of cards.
  const auto triples = lists.threes.size();
  bool plane = false;
  if (n % 4 == 0 && n / 4 != 1) {
    const auto wings = static_cast<std::size_t>(n / 4);
    plane = triples == wings && (lists.singles.size() == wings || lists.pairs.size() == wings / 2);
  }
  if (!plane && n % 5 == 0 && n / 5 != 1) {
    const auto wings = static_cast<std::size_t>(n / 5);
    plane = triples == wings && lists.pairs.size() == wings;
  }
  std::uint8_t planeKey = 0;
  if (plane && IsPlaneWithWings(lists, planeKey)) {
    key = planeKey;
    return kTypePlaneWing;
  }
  return SequenceType(structure, n, key);
}

}  // namespace DDZ
