// The hand types of every hand as the server sends it, the display order, and the amounts and chips of the bets.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>

#include "games/common/poker_card.h"
#include "games/pin_san_zhang/rules/betting.h"
#include "games/pin_san_zhang/rules/hand_type.h"

namespace PSANZHANG {
namespace {

using games::MakeCard;

// The server's order: by rank from the king down, so the ace (1) comes last.
int ServerRank(std::uint8_t card) {
  return games::CardRank(card);
}

// Takes pairs of rank and suit, rank 1 the ace to 13 the king, and keeps the order given. The
// classifier depends on that order, so nothing is sorted here.
Cards Hand(std::initializer_list<std::pair<int, int>> cards) {
  Cards out;
  for (const auto& [rank, suit] : cards) {
    out.push_back(MakeCard(rank, suit));
  }
  return out;
}

TEST(HandType, EveryHandInServerOrderIsClassifiedAndShownAsAPermutation) {
  Cards deck;
  for (int rank = 1; rank <= 13; ++rank) {
    for (int suit = 0; suit < 4; ++suit) {
      deck.push_back(MakeCard(rank, suit));
    }
  }
  // Indexed by hand type. The types begin at 1, so slot 0 must still be 0 at the end, and the
  // bounds asserted before the count keep the index inside the seven slots.
  std::array<int, 7> byType{};
  for (std::size_t a = 0; a < deck.size(); ++a) {
    for (std::size_t b = a + 1; b < deck.size(); ++b) {
      for (std::size_t c = b + 1; c < deck.size(); ++c) {
        Cards hand{deck[a], deck[b], deck[c]};
        // The deck is built from the ace up, while the classifier reads a hand in the server's
        // order. Without this sort A-Q-K would not be seen as the straight K-Q-A.
        std::stable_sort(hand.begin(), hand.end(),
                         [](std::uint8_t x, std::uint8_t y) { return ServerRank(x) > ServerRank(y); });
        const int type = GetMaxJHType(hand);
        ASSERT_GE(type, kJhTriple);
        ASSERT_LE(type, kJhHighCard);
        ++byType[static_cast<std::size_t>(type)];
        Cards shown = SortThree(hand, type);
        std::sort(shown.begin(), shown.end());
        Cards sorted = hand;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(shown, sorted);
      }
    }
  }
  // The counts sum to 22100, the ways to choose 3 of 52 cards. There are 12 straights by rank,
  // 3-2-A up to K-Q-J and then K-Q-A: in one suit they give 12 times 4, so 48, and in mixed suits
  // 12 times 60, so 720. Flushes are 4 times 286 less those 48, so 1096.
  EXPECT_EQ(byType, (std::array<int, 7>{0, 52, 48, 1096, 720, 3744, 16440}));
}

TEST(HandType, StraightsCountOnlyInTheOrderReceived) {
  struct Case {
    Cards cards;
    int type;
  };
  const Case cases[] = {
      {Hand({{13, 0}, {12, 1}, {1, 2}}), kJhStraight},       // K-Q-A
      {Hand({{1, 0}, {13, 1}, {12, 2}}), kJhHighCard},       // A-K-Q as received is none
      {Hand({{13, 3}, {12, 3}, {1, 3}}), kJhStraightFlush},  // same suit K-Q-A
      {Hand({{3, 0}, {2, 1}, {1, 2}}), kJhStraight},         // 3-2-A
      {Hand({{13, 0}, {1, 1}, {2, 2}}), kJhHighCard},        // K-A-2 is no straight
      {Hand({{5, 1}, {3, 1}, {4, 1}}), kJhFlush},            // 5-3-4 out of order
      {Hand({{5, 1}, {3, 2}, {4, 0}}), kJhHighCard},        {Hand({{5, 1}, {8, 2}, {8, 0}}), kJhPair},
      {Hand({{7, 1}, {7, 2}, {7, 0}}), kJhTriple},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetMaxJHType(c.cards), c.type) << int(c.cards[0]) << " " << int(c.cards[1]) << " " << int(c.cards[2]);
  }
  EXPECT_FALSE(IsLine(Cards{MakeCard(3, 0)}));
  EXPECT_FALSE(IsPair(Cards{}));
}

TEST(HandType, DisplayOrder) {
  struct Case {
    Cards cards;
    int type;
    Cards shown;
  };
  // The ace leads in a flush and in K-Q-A, a pair goes before its odd card, and 4-3-2 turns to
  // 2-3-4. The high card hand keeps the order received, ace last.
  const Case cases[] = {
      {Hand({{13, 2}, {9, 2}, {1, 2}}), kJhFlush, Hand({{1, 2}, {13, 2}, {9, 2}})},
      {Hand({{5, 0}, {8, 1}, {8, 2}}), kJhPair, Hand({{8, 1}, {8, 2}, {5, 0}})},
      {Hand({{13, 0}, {12, 1}, {1, 2}}), kJhStraight, Hand({{1, 2}, {13, 0}, {12, 1}})},
      {Hand({{4, 0}, {3, 1}, {2, 2}}), kJhStraight, Hand({{2, 2}, {3, 1}, {4, 0}})},
      {Hand({{9, 0}, {6, 1}, {1, 2}}), kJhShownAsHighCard, Hand({{9, 0}, {6, 1}, {1, 2}})},
      {Hand({{9, 0}, {9, 1}, {9, 2}}), kJhTriple, Hand({{9, 0}, {9, 1}, {9, 2}})},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SortThree(c.cards, c.type), c.shown) << c.type;
  }
}

TEST(Betting, CallAmountFollowsWhoLooked) {
  struct Case {
    int last;
    bool lastLooked;
    bool looked;
    int unit;
    int call;
  };
  // A player who looked pays twice what a blind one does. After a looked 10 a blind call is 5, but
  // on a unit of 10 it is lifted to 10; after a blind 10 a looked call is 20. With a last bet of 0
  // the call is one unit.
  const Case cases[] = {
      {10, true, false, 1, 5},  {10, true, false, 10, 10}, {10, true, true, 1, 10},
      {10, false, true, 1, 20}, {10, false, false, 1, 10}, {0, false, false, 50, 50},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CallAmount(c.last, c.lastLooked, c.looked, c.unit), c.call) << c.last << c.lastLooked << c.looked;
  }
  EXPECT_EQ(RaiseAmount(0, false, 10), 30);
  EXPECT_EQ(RaiseAmount(3, true, 10), 200);
  EXPECT_EQ(RaiseAmount(4, true, 10), 0);
  EXPECT_EQ(AmountAfterLooking(100, false, 10), 200);
  EXPECT_EQ(AmountAfterLooking(100, true, 10), 100);
  // Twice 150 would be 300, but the amount stops at 20 units, here 200.
  EXPECT_EQ(AmountAfterLooking(150, false, 10), 200);
}

TEST(Betting, RaisesTheLastBetLeaves) {
  // A last bet of 10 units bars a raise when it was blind, and one of 20 units when it was looked.
  // So 100 on a unit of 10 bars in the first case and not in the second.
  EXPECT_TRUE(RaiseBarred(100, false, 10));
  EXPECT_FALSE(RaiseBarred(100, true, 10));
  EXPECT_TRUE(RaiseBarred(200, true, 10));
  EXPECT_TRUE(RaiseBarred(200, false, 10));
  EXPECT_FALSE(RaiseBarred(80, false, 10));
  struct Case {
    int ratio;
    bool lastLooked;
    int barred;
  };
  // A blind bet of 3, 5 or 8 units bars the first 1, 2 or 3 chips, and a looked bet does so at
  // twice that. A looked 10 counts as a blind 5 and bars two.
  const Case cases[] = {{1, false, 0}, {3, false, 1}, {5, false, 2}, {8, false, 3}, {10, false, 0},
                        {6, true, 1},  {10, true, 2}, {16, true, 3}, {3, true, 0},  {20, true, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(BarredRaiseChips(c.ratio * 10, c.lastLooked, 10), c.barred) << c.ratio << c.lastLooked;
  }
}

TEST(Betting, AZeroUnitGivesRatioZeroNotACrash) {
  EXPECT_EQ(Ratio(500, 0), 0);
  EXPECT_EQ(ChipOfBet(500, 0, false), Chip::kAnte);
  EXPECT_FALSE(RaiseBarred(500, false, 0));
  EXPECT_EQ(BarredRaiseChips(500, true, 0), 0);
  EXPECT_TRUE(RestoredChips(500, 0).empty());
}

TEST(Betting, ChipsOfBetsAndOfARestoredPot) {
  // The chip follows the bet in units, not the number in its name: 5 units give kTen, 6 give
  // kFive, 16 give kFifteen, and 10 and 20 both give kTwenty.
  EXPECT_EQ(ChipOfBet(50, 10, false), Chip::kTen);
  EXPECT_EQ(ChipOfBet(100, 10, false), Chip::kTwenty);
  EXPECT_EQ(ChipOfBet(200, 10, false), Chip::kTwenty);
  EXPECT_EQ(ChipOfBet(160, 10, false), Chip::kFifteen);
  EXPECT_EQ(ChipOfBet(60, 10, false), Chip::kFive);
  EXPECT_EQ(ChipOfBet(20, 10, false), Chip::kAnte);
  EXPECT_EQ(ChipOfBet(40, 10, false), Chip::kAnte);
  EXPECT_EQ(ChipOfBet(500, 10, true), Chip::kAnte);
  const std::vector<RestoredChip> chips = RestoredChips(750, 50);
  std::vector<int> worths;
  for (const RestoredChip& chip : chips) {
    worths.push_back(chip.worth);
  }
  // In units of 50 these are 1, 5, 3, 3, 1 and 1: the opening chip first, then the larger before
  // the smaller.
  EXPECT_EQ(worths, (std::vector<int>{50, 250, 150, 150, 50, 50}));
  EXPECT_EQ(chips[1].chip, Chip::kTen);
  EXPECT_EQ(chips[2].chip, Chip::kFive);
  EXPECT_EQ(chips[4].chip, Chip::kAnte);
  EXPECT_TRUE(RestoredChips(99, 1).empty());
  // A total of billions on a unit of one lays no more chips than fifteen rounds of the largest bet can hold, and a
  // unit near the int range's top gives chips worth at most the largest int.
  EXPECT_EQ(RestoredChips(std::numeric_limits<int>::max(), 1).size(), 301u);
  // The smallest int divided by -1 does not fit an int, so such a pair must give no chips and
  // never reach a division.
  EXPECT_TRUE(RestoredChips(std::numeric_limits<int>::min(), -1).empty());
  const std::vector<RestoredChip> large = RestoredChips(std::numeric_limits<int>::max(), 1 << 29);
  ASSERT_EQ(large.size(), 2u);
  EXPECT_EQ(large[0].worth, 1 << 29);
  // A chip of 4 units of 536870912 would already be 2147483648, one past the largest int, so the
  // worth stops at the limit.
  EXPECT_EQ(large[1].worth, std::numeric_limits<int>::max());
}

TEST(Betting, PointerAlwaysTurnsForward) {
  // The result is the turn to add, and forward is negative. From view 2 at -98 to view 1 at -71
  // the short way would be back by 27, so the pointer goes on by -333 to -431, which is -71 a
  // whole turn later.
  EXPECT_FLOAT_EQ(PointerTurn(-289, 0), -71);
  EXPECT_FLOAT_EQ(PointerTurn(0, 1), -71);
  EXPECT_FLOAT_EQ(PointerTurn(-71, 2), -27);
  EXPECT_FLOAT_EQ(PointerTurn(-98, 1), -333);
  EXPECT_FLOAT_EQ(PointerTurn(-360, 1), -71);
  EXPECT_FLOAT_EQ(PointerWithinTurn(-431), -71);
  EXPECT_FLOAT_EQ(PointerWithinTurn(-100), -100);
  EXPECT_EQ(TimerPercent(6), 50);
  EXPECT_EQ(TimerPercent(12), 100);
  // A full ring is 12 seconds: 500 / 12 is 41.67 and is cut to 41. Results too large for an int
  // stop at its limits, as the two lines below show.
  EXPECT_EQ(TimerPercent(5), 41);
  EXPECT_EQ(TimerPercent(std::numeric_limits<int>::max()), std::numeric_limits<int>::max());
  EXPECT_EQ(TimerPercent(-1034235050), std::numeric_limits<int>::min());
}

}  // namespace
}  // namespace PSANZHANG
