// Hand ranking: the exhaustive count of every five-card hand by type, and the orderings that decide showdowns.
#include <gtest/gtest.h>
#include <array>
#include <vector>

#include "games/holdem/rules/hand_rank.h"

namespace Holdem {
namespace {

std::vector<Card> Deck() {
  std::vector<Card> deck;
  for (int rank = kLowestRank; rank <= kAce; ++rank) {
    for (int suit = 1; suit <= kSuits; ++suit) {
      deck.push_back(MakeCard(rank, suit));
    }
  }
  return deck;
}

TEST(HandRank, EveryFiveCardHandFallsIntoItsType) {
  const std::vector<Card> deck = Deck();
  std::array<int, 11> counts{};
  std::array<Card, 5> hand{};
  for (int a = 0; a < kDeckSize; ++a) {
    for (int b = a + 1; b < kDeckSize; ++b) {
      for (int c = b + 1; c < kDeckSize; ++c) {
        for (int d = c + 1; d < kDeckSize; ++d) {
          for (int e = d + 1; e < kDeckSize; ++e) {
            hand = {deck[a], deck[b], deck[c], deck[d], deck[e]};
            ++counts[TypeOf(EvaluateFive(hand))];
          }
        }
      }
    }
  }
  const std::array<int, 11> expected{0, 1302540, 1098240, 123552, 54912, 10200, 5108, 3744, 624, 36, 4};
  EXPECT_EQ(counts, expected);
}

HandValue Of(std::array<Card, 5> cards) {
  return EvaluateFive(cards);
}

TEST(HandRank, TiesAreBrokenByRanksAndNeverBySuits) {
  // The wheel is the lowest straight; a six-high straight beats it.
  EXPECT_LT(Of({141, 21, 31, 42, 51}), Of({21, 31, 42, 51, 62}));
  EXPECT_EQ(TypeOf(Of({141, 21, 31, 42, 51})), kStraight);
  // A-K-Q-J-10 of one suit is royal; K-high is a straight flush.
  EXPECT_EQ(TypeOf(Of({141, 131, 121, 111, 101})), kRoyalFlush);
  EXPECT_EQ(TypeOf(Of({131, 121, 111, 101, 91})), kStraightFlush);
  // The pair decides before the kickers, then the kickers in order.
  EXPECT_GT(Of({91, 92, 23, 34, 44}), Of({81, 82, 143, 134, 124}));
  EXPECT_GT(Of({91, 92, 143, 34, 24}), Of({93, 94, 133, 124, 114}));
  // Two pairs: the higher pair, then the lower, then the kicker.
  EXPECT_GT(Of({101, 102, 31, 32, 51}), Of({91, 92, 81, 82, 141}));
  EXPECT_GT(Of({101, 102, 41, 42, 21}), Of({103, 104, 31, 32, 141}));
  // A full house is ordered by its three first.
  EXPECT_GT(Of({31, 32, 33, 21, 22}), Of({21, 23, 24, 141, 142}));
  // Equal ranks in other suits tie.
  EXPECT_EQ(Of({141, 132, 103, 84, 21}), Of({142, 133, 104, 81, 22}));
}

TEST(HandRank, TheBestFiveOfSevenIsFound) {
  const std::array<Card, 7> seven{141, 144, 131, 121, 111, 101, 22};
  const BestHand best = BestOf(seven);
  EXPECT_EQ(TypeOf(best.value), kRoyalFlush);
  for (const Card card : best.cards) {
    EXPECT_EQ(Suit(card), 1);
  }
  // A flush on the board with a pair in hand: the flush plays.
  const std::array<Card, 7> flushBoard{21, 51, 81, 111, 131, 32, 33};
  EXPECT_EQ(TypeOf(BestOf(flushBoard).value), kFlush);
  // Two three-of-a-kinds make the best full house: aces full of kings.
  const std::array<Card, 7> twoTrips{141, 142, 143, 131, 132, 133, 22};
  const BestHand full = BestOf(twoTrips);
  EXPECT_EQ(TypeOf(full.value), kFullHouse);
  EXPECT_EQ(full.value, Of({141, 142, 143, 131, 132}));
  EXPECT_EQ(BestOf(std::array<Card, 4>{141, 142, 143, 144}).value, 0) << "fewer than five cards rank nothing";
}

}  // namespace
}  // namespace Holdem
