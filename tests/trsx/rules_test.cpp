// The hand rules: every three-card group classified, the finders and the hint on the hands that show their choices,
// the hint against every triple of random hands, and how the settlement compares groups.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>

#include "games/trsx/rules/arrangement.h"
#include "games/trsx/rules/three_card.h"
#include "trsx/cards_text.h"

namespace TRSX {
namespace {

// Fills the pack by rising rank and, within a rank, by suit. The ace is rank 1, so it comes first
// and sorts below the two. The classification test relies on this order being ascending by card
// value.
Cards Deck() {
  Cards deck;
  for (int rank = 1; rank <= 13; ++rank) {
    for (int suit = 0; suit < 4; ++suit) {
      deck.push_back(games::MakeCard(rank, suit));
    }
  }
  return deck;
}

// A type's place in the ranking; a mixed 5-3-2 is a high card.
int Rank(int type) {
  // A mixed 5-3-2 has a type number of its own, past the high card's. Without this mapping, a hint
  // that reports a high card would not match ClassifyThree when its three happen to be 5-3-2.
  return type == kJhMixed532 ? kJhHighCard : type;
}

TEST(ThreeCard, EveryTripleOfThePackClassified) {
  const Cards deck = Deck();
  std::array<int, 8> byType{};
  for (std::size_t a = 0; a < deck.size(); ++a) {
    for (std::size_t b = a + 1; b < deck.size(); ++b) {
      for (std::size_t c = b + 1; c < deck.size(); ++c) {
        const Cards three{deck[a], deck[b], deck[c]};
        const int type = ClassifyThree(three);
        ++byType[static_cast<std::size_t>(type)];
        // Showing a group keeps its cards and its type.
        Cards shown = SortThree(three, type);
        EXPECT_EQ(ClassifyThree(shown), type);
        // Triples are picked in ascending deck order, so sorting the shown cards restores the same
        // list only if none was lost or altered.
        std::sort(shown.begin(), shown.end());
        ASSERT_EQ(shown, three);
      }
    }
  }
  // Indexed by type; 0 stays empty. The counts add up to 22100, the ways to take 3 cards of 52.
  // Straight flushes are 12 runs, A-2-3 to Q-K-A, times 4 suits; pairs are 13 x 6 x 48; mixed
  // 5-3-2 is 64 suit choices less the 4 in one suit, which count as flushes.
  EXPECT_EQ(byType, (std::array<int, 8>{0, 52, 48, 1096, 720, 3744, 16380, 60}));
}

TEST(ThreeCard, PlacedGroupsAreClassifiedAndShownInTheirOrder) {
  struct Case {
    const char* cards;
    int type;
    const char* shown;
  };
  // The ace leads Q-K-A, shown A K Q, yet other straights rise, as in 2 3 4.
  const Case cases[] = {
      {"4d3c2h", kJhStraight, "2h3c4d"}, {"2d3c5h", kJhMixed532, "5h3c2d"}, {"5s3s2s", kJhFlush, "5s3s2s"},
      {"5d5c2h", kJhPair, "5c5d2h"},     {"KdQcAh", kJhStraight, "AhKdQc"}, {"3h2hAh", kJhStraightFlush, "Ah2h3h"},
      {"KsJsAs", kJhFlush, "AsKsJs"},    {"9d9c9h", kJhTriple, "9h9c9d"},   {"Kd7cAh", kJhHighCard, "AhKd7c"},
      {"7dKcKh", kJhPair, "KhKc7d"},
  };
  for (const Case& c : cases) {
    const Cards placed = Parse(c.cards);
    const int type = ClassifyThree(placed);
    EXPECT_EQ(type, c.type) << c.cards;
    Cards sorted = placed;
    std::sort(sorted.begin(), sorted.end(), std::greater<>());
    EXPECT_EQ(SortThree(sorted, type), Parse(c.shown)) << c.cards;
  }
}

TEST(ThreeCard, FindersChooseAsTheHintNeeds) {
  struct Case {
    const char* hand;
    int type;
    const char* three;  // as found, before showing
  };
  // A-2-3 is preferred to 6-5-4, and three aces to three nines, but the card added to a pair of
  // kings is the 7, not the ace: there the ace counts low.
  const Case cases[] = {
      {"KsJh9d7c3hAs", kJhHighCard, "KsJhAs"}, {"6d5c4h3d2cAh", kJhStraight, "3d2cAh"},
      {"KdQc9h7s5dAc", kJhStraight, "KdQcAc"}, {"9d9c9hAdAcAh", kJhTriple, "AhAcAd"},
      {"9d9c9h5d5c5h", kJhTriple, "9h9c9d"},   {"KdKc7h5s4dAc", kJhPair, "KcKd7h"},
      {"KdKcKhKs4dAc", kJhTriple, "KsKhKc"},   {"Qh9h8h7h2cAd", kJhStraightFlush, "9h8h7h"},
      {"Kh9h8h2h5cAd", kJhFlush, "Kh9h8h"},
  };
  for (const Case& c : cases) {
    Cards hand = Parse(c.hand);
    std::sort(hand.begin(), hand.end(), std::greater<>());
    const BestThree best = GetMaxJH(hand);
    EXPECT_EQ(best.type, c.type) << c.hand;
    EXPECT_EQ(best.cards, Parse(c.three)) << c.hand;
  }
}

TEST(Arrangement, TenAndAHalfAndThePlacedPairOrder) {
  // Every pair of 9, 8 and 7 is bust, and the first two cards come back.
  EXPECT_EQ(GetTenHalf(Parse("987")), Parse("98"));
  EXPECT_EQ(GetTenHalf(Parse("TK4")), Parse("TK"));
  EXPECT_TRUE(IsTenAndHalf(Parse("T")[0], Parse("K")[0]));
  EXPECT_FALSE(IsTenAndHalf(Parse("T")[0], Parse("T")[0]));
  EXPECT_FALSE(IsTenAndHalf(Parse("K")[0], Parse("Q")[0]));
  EXPECT_FALSE(IsTenAndHalf(Parse("9")[0], Parse("A")[0]));
  struct Case {
    const char* pair;
    bool swapped;
  };
  // The lower card goes first, so 9 4 is swapped, except that a ten stays ahead of a 4. Equal
  // ranks stay put.
  for (const Case& c : {Case{"KT", true}, Case{"94", true}, Case{"T4", false}, Case{"49", false}, Case{"99", false}}) {
    const Cards pair = Parse(c.pair);
    EXPECT_EQ(SwapPlacedPair(pair[0], pair[1]), c.swapped) << c.pair;
  }
}

TEST(Arrangement, HintIsAPermutationWithTheBestTypeOfEveryTriple) {
  // The fixed seed repeats the same hands on each run of a build, so a failure can be reproduced.
  std::mt19937 random(5004);
  Cards deck = Deck();
  for (int round = 0; round < 20000; ++round) {
    std::shuffle(deck.begin(), deck.end(), random);
    const Cards hand(deck.begin(), deck.begin() + kHandSize);
    const Arrangement hint = Hint(hand);
    // Stops the test here on a wrong hand, since the checks below index into the slots.
    ASSERT_TRUE(IsSameHand(hand, hint.slots));
    int best = kJhHighCard;
    for (int a = 0; a < kHandSize; ++a) {
      for (int b = a + 1; b < kHandSize; ++b) {
        for (int c = b + 1; c < kHandSize; ++c) {
          // A smaller type number is the stronger group, so the minimum over the 20 triples is the
          // best one.
          best = std::min(best, Rank(ClassifyThree({hand[a], hand[b], hand[c]})));
        }
      }
    }
    EXPECT_EQ(hint.type, best);
    EXPECT_GE(hint.type, kJhTriple);
    EXPECT_LE(hint.type, kJhHighCard);
    const Cards three(hint.slots.begin() + kThreeSlot, hint.slots.end());
    EXPECT_EQ(Rank(ClassifyThree(three)), hint.type);
    // The three must already lie in shown order, so sorting them again changes nothing.
    EXPECT_EQ(SortThree(three, hint.type), three);
    // The pair is the best of the three cards left that is not bust, when there is one.
    int bestPair = 0;
    // Slot 0 holds the single and slots 1 and 2 the pair. Trying all three pairings shows whether
    // the single would have made a better pair.
    for (const auto& [i, j] : {std::pair{0, 1}, std::pair{0, 2}, std::pair{1, 2}}) {
      const int value = TenHalfHalves(hint.slots[i], hint.slots[j]);
      bestPair = value <= kTenHalfHalves ? std::max(bestPair, value) : bestPair;
    }
    // Zero means that all three pairings are bust, so no particular pair is expected.
    if (bestPair > 0) {
      EXPECT_EQ(TenHalfHalves(hint.slots[1], hint.slots[2]), bestPair);
    }
  }
}

TEST(Arrangement, HintOrdersItsGroups) {
  // K K 7 5 4 A: the pair is K K 7; of 5 4 A the best ten-and-a-half is 5 + 4, shown low first; the ace is single.
  EXPECT_EQ(Hint(Parse("KdKc7h5s4dAc")).slots, Parse("Ac4d5sKcKd7h"));
  // A ten leads its pair.
  EXPECT_EQ(Hint(Parse("QdQcQhTsKdAc")).slots, Parse("AcTsKdQhQcQd"));
}

TEST(Arrangement, SettlementComparisons) {
  EXPECT_GT(CompareSingle(Parse("K")[0], Parse("Q")[0]), 0);
  EXPECT_LT(CompareSingle(Parse("A")[0], Parse("2")[0]), 0);
  EXPECT_EQ(CompareSingle(Parse("7d")[0], Parse("7s")[0]), 0);
  EXPECT_GT(ComparePair(Parse("TK"), Parse("99")), 0);
  EXPECT_LT(ComparePair(Parse("98"), Parse("A2")), 0);  // bust loses
  EXPECT_EQ(ComparePair(Parse("98"), Parse("97")), 0);  // both bust
  struct Case {
    const char* player;
    const char* banker;
    int result;
  };
  // A-2-3 beats K-Q-J but loses to Q-K-A. An ace beside a pair of fives loses to a 2, though it
  // leads a high card. A mixed 5-3-2 compares as a high card and loses to 6-3-2. Suits break no
  // ties.
  const Case cases[] = {
      {"2d2c2h", "AsKsQs", 1},  {"AsKsQs", "3d2dAd", 1}, {"3d2cAh", "KdQcJh", 1},  {"AdAcKh", "KdKcQh", 1},
      {"5d5cAh", "5h5s2d", -1}, {"Ad7c5h", "KdQc9h", 1}, {"5d3c2h", "6d3c2h", -1}, {"9d8c7h", "9h8s7d", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CompareThree(Parse(c.player), Parse(c.banker)), c.result) << c.player << " " << c.banker;
  }
}

}  // namespace
}  // namespace TRSX
