// Recognising a play and comparing it with the play to beat. The steps run in a fixed order and the first that
// decides ends the classification; the order matters for sets that more than one step could read.
#include <algorithm>

#include "games/run_fast/rules/tip_help.h"
#include "games/shedding/rules/play_shape.h"
#include "games/shedding/rules/rank_counts.h"

namespace PaoDeKuai {

namespace {

using shedding::Consecutive;

constexpr shedding::BasicTypes kBasicTypes{kTypeInvalid, kTypeSingle, kTypePair, kTypeThree, kTypeBomb, kTypeRocket};

bool LastCards(int n, int cardsLeft) {
  return cardsLeft == 0 || cardsLeft == n;
}

}  // namespace

Cards Deck() {
  Cards deck;
  for (int rank = 1; rank <= kRankTwo; ++rank) {
    for (int suit = 0; suit <= kSpades; ++suit) {
      const bool removed = (rank == kRankAce && suit == kSpades) || (rank == kRankTwo && suit != kSpades);
      if (!removed) {
        deck.push_back(MakeCard(rank, suit));
      }
    }
  }
  return deck;
}

HUNANRUN_CARD_TYPE CTipHelp::GetCardType(const Cards& cards, std::uint8_t& key, int cardsLeft) {
  CardStruct structure;
  int basic = kTypeInvalid;
  if (shedding::ClassifyBasic(cards, kBasicTypes, structure, basic, key)) {
    return static_cast<HUNANRUN_CARD_TYPE>(basic);
  }
  const int n = static_cast<int>(cards.size());
  const shedding::CountLists lists = shedding::SplitByCount(shedding::ReadCounts(structure, &CardDef::rank));
  const auto wingCards = static_cast<int>(lists.singles.size() + 2 * lists.pairs.size());
  switch (n) {
    case 2:
    case 3:
      return kTypeInvalid;
    case 4:
      if (lists.threes.size() == 1 && lists.singles.size() == 1) {
        key = static_cast<std::uint8_t>(lists.threes[0]);
        if (LastCards(n, cardsLeft)) {
          return kTypeThreeOne;
        }
      }
      break;
    case 5:
      if (lists.threes.size() == 1 &&
          (lists.singles.size() == 2 || (lists.pairs.size() == 1 && lists.pairs[0] != kRankJoker))) {
        key = static_cast<std::uint8_t>(lists.threes[0]);
        return kTypeThreeTwo;
      }
      if (lists.fours.size() == 1 && lists.singles.size() == 1) {
        key = static_cast<std::uint8_t>(lists.fours[0]);
        if (LastCards(n, cardsLeft)) {
          return kTypeFourOne;
        }
      }
      break;
    case 6:
      if (lists.fours.size() == 1 && lists.singles.size() == 2) {
        key = static_cast<std::uint8_t>(lists.fours[0]);
        return kTypeFourTwo;
      }
      break;
    default:
      break;
  }
  // A plane with wings: k threes in a row below the two, with 2k wing cards that hold no pair of jokers.
  const int k = n / 5;
  if (n % 5 == 0 && k >= 2 && static_cast<int>(lists.threes.size()) == k && wingCards == 2 * k &&
      std::find(lists.pairs.begin(), lists.pairs.end(), kRankJoker) == lists.pairs.end() &&
      lists.threes.front() < kRankTwo && Consecutive(lists.threes)) {
    key = static_cast<std::uint8_t>(lists.threes.front());
    return kTypePlaneWing;
  }
  const int width = shedding::RunWidth(structure, n);
  const bool run = width > 0;
  // A short plane carries fewer wings than a plane; a bare triple straight is never one, whatever the hand.
  if (n > 6 && LastCards(n, cardsLeft) && lists.threes.size() >= 2 &&
      wingCards < 2 * static_cast<int>(lists.threes.size()) && Consecutive(lists.threes) && !(run && width == 3)) {
    key = static_cast<std::uint8_t>(lists.threes.front());
    return kTypeShortPlane;
  }
  if (run) {
    key = structure.front().rank;
    switch (width) {
      case 1:
        return structure.size() >= 5 ? kTypeStraight : kTypeInvalid;
      case 2:
        return kTypePairStraight;
      case 3:
        return kTypeTripleStraight;
      default:
        return kTypeInvalid;
    }
  }
  return kTypeInvalid;
}

}  // namespace PaoDeKuai
