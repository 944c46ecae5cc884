// Play recognition and comparison: the classifier's steps by example, its counts over the deck's rank patterns, and
// what beats what.
#include <gtest/gtest.h>

#include <map>

#include "cards_text.h"
#include "games/run_fast/rules/tip_help.h"

namespace PaoDeKuai {
namespace {

using testing::Parse;

// One play and its expected reading. cardsLeft is the size of the hand, or 0 when none is given.
// key counts ranks from 3 as 1; a straight is keyed by its top card, so 34567 gives 5 and TJQKA
// gives 12.
struct TypeCase {
  const char* cards;
  int cardsLeft;
  HUNANRUN_CARD_TYPE type;
  int key;
};

TEST(RunFastCardType, EachStepByExample) {
  // Some types depend on the hand size: 3334 is a three with one when cardsLeft is 4 or 0, but
  // invalid out of 16. The two cards beside a three may differ or match (33345, 33344), while a
  // pair beside a four makes 555544 invalid.
  const TypeCase cases[] = {
      {"3", 16, kTypeSingle, 1},
      {"33", 16, kTypePair, 1},
      {"333", 16, kTypeThree, 1},
      {"3333", 16, kTypeBomb, 1},
      {"3334", 4, kTypeThreeOne, 1},
      {"3334", 0, kTypeThreeOne, 1},
      {"3334", 16, kTypeInvalid, 0},
      {"33344", 16, kTypeThreeTwo, 1},
      {"33345", 16, kTypeThreeTwo, 1},
      {"55553", 5, kTypeFourOne, 3},
      {"55553", 16, kTypeInvalid, 0},
      {"555534", 16, kTypeFourTwo, 3},
      {"555544", 16, kTypeInvalid, 0},
      {"3344", 16, kTypePairStraight, 2},
      {"3456", 16, kTypeInvalid, 0},
      {"34567", 16, kTypeStraight, 5},
      {"TJQKA", 16, kTypeStraight, 12},
      {"JQKA2", 16, kTypeInvalid, 0},
      {"333444", 16, kTypeTripleStraight, 2},
      {"3334445678", 16, kTypePlaneWing, 2},
      {"3334445566", 16, kTypePlaneWing, 2},
      {"3334445", 7, kTypeShortPlane, 2},
      {"3334445", 16, kTypeInvalid, 0},
      {"KKKAAA222", 9, kTypeShortPlane, 13},
      {"34", 16, kTypeInvalid, 0},
      {"", 16, kTypeInvalid, 0},
  };
  for (const TypeCase& c : cases) {
    std::uint8_t key = 0;
    EXPECT_EQ(CTipHelp::GetCardType(Parse(c.cards), key, c.cardsLeft), c.type) << c.cards << " " << c.cardsLeft;
    // Nothing is promised about the key of an invalid play.
    if (c.type != kTypeInvalid) {
      EXPECT_EQ(key, c.key) << c.cards;
    }
  }
  std::uint8_t key = 0;
  // The high half of a card byte is the rank and the low half the suit, so 0x13 and 0x23 share a
  // suit, not a rank, and are no pair.
  EXPECT_EQ(CTipHelp::GetCardType({0x13, 0x23}, key, 16), kTypeInvalid) << "two ranks by the byte layout";
  EXPECT_EQ(CTipHelp::GetCardType({0x13, 0x20}, key, 16), kTypeInvalid);
  EXPECT_EQ(CTipHelp::GetCardType({0x14}, key, 16), kTypeInvalid) << "suit above spades";
  EXPECT_EQ(CTipHelp::GetCardType({0xF3}, key, 16), kTypeInvalid) << "rank above the jokers";
}

// Mended: a bare triple straight that is the whole hand, or classified without a hand size, stays a triple straight
// instead of becoming a short plane that nothing answers.
TEST(RunFastCardType, ATripleStraightIsOneWhateverTheCardsLeft) {
  for (const char* cards : {"333444555", "333444555666", "555666777888999"}) {
    const int n = static_cast<int>(Parse(cards).size());
    for (const int left : {0, n, 16}) {
      // With left equal to n the play empties the hand, the case in which 3334445 above counts as
      // a short plane.
      std::uint8_t key = 0;
      EXPECT_EQ(CTipHelp::GetCardType(Parse(cards), key, left), kTypeTripleStraight) << cards << " " << left;
    }
  }
}

// Every rank pattern of one kind that fits in a hand: single ranks, and runs of one, two and three cards a rank.
TEST(RunFastCardType, TheDeckGivesTheKnownCountOfEachPattern) {
  const Cards deck = Deck();
  ASSERT_EQ(deck.size(), 48u);
  const auto held = [&deck](int rank) {
    return static_cast<int>(std::count_if(deck.begin(), deck.end(), [rank](auto c) { return CardRank(c) == rank; }));
  };
  // Takes at most width cards of each rank from low to high. A rank with fewer cards gives a
  // shorter result, which the caller has to notice by its size.
  const auto cardsOf = [&deck](int low, int high, int width) {
    Cards cards;
    for (int rank = low; rank <= high; ++rank) {
      int taken = 0;
      for (const std::uint8_t card : deck) {
        if (CardRank(card) == rank && taken < width) {
          cards.push_back(card);
          ++taken;
        }
      }
    }
    return cards;
  };
  for (const int left : {0, 16}) {
    std::map<HUNANRUN_CARD_TYPE, int> counts;
    for (int rank = 1; rank <= kRankTwo; ++rank) {
      for (int width = 1; width <= std::min(4, held(rank)); ++width) {
        std::uint8_t key = 0;
        ++counts[CTipHelp::GetCardType(cardsOf(rank, rank, width), key, left)];
      }
    }
    for (int width = 1; width <= 3; ++width) {
      for (int low = 1; low <= kRankTwo; ++low) {
        // Starting at low + 1 keeps single ranks out of the run counts. Runs that form no type,
        // such as 3456, land in the invalid count, which is not checked.
        for (int high = low + 1; high <= kRankTwo && (high - low + 1) * width <= kHandSize; ++high) {
          const Cards cards = cardsOf(low, high, width);
          if (cards.size() != static_cast<std::size_t>((high - low + 1) * width)) {
            continue;
          }
          std::uint8_t key = 0;
          ++counts[CTipHelp::GetCardType(cards, key, left)];
        }
      }
    }
    // The counts follow from the deck: 11 ranks of four, one of three and one single card make 48.
    // Straights use the 12 ranks below the 2 in lengths 5 to 12, so 8 + 7 + ... + 1 = 36. Pairs in
    // lengths 2 to 8 give 11 + 10 + ... + 5 = 56.
    EXPECT_EQ(counts[kTypeSingle], 13) << left;
    EXPECT_EQ(counts[kTypePair], 12) << left;
    EXPECT_EQ(counts[kTypeThree], 12) << left;
    EXPECT_EQ(counts[kTypeBomb], 11) << left;
    EXPECT_EQ(counts[kTypeStraight], 36) << left;
    EXPECT_EQ(counts[kTypePairStraight], 56) << left;
    EXPECT_EQ(counts[kTypeTripleStraight], 38) << left;
    EXPECT_EQ(counts[kTypeShortPlane], 0) << left;
  }
}

struct BeatCase {
  const char* onTable;
  const char* selection;
  bool beats;
};

TEST(RunFastCheckWithCard, SameTypeAndLengthAndAHigherKeyOrABomb) {
  // Attached cards play no part: 33344 loses to 44456 and to 44455. A longer straight does not
  // beat a shorter one, and a bomb beats a pair but needs a higher key against another bomb.
  const BeatCase cases[] = {
      {"5", "6", true},           {"5", "5", false},
      {"5", "4", false},          {"55", "66", true},
      {"55", "6", false},         {"34567", "45678", true},
      {"34567", "456789", false}, {"34567", "TJQKA", true},
      {"KK", "3333", true},       {"3333", "4444", true},
      {"4444", "3333", false},    {"33344", "44456", true},
      {"33344", "44455", true},   {"3334445566", "4445556789", true},
      {"5", "", false},
  };
  for (const BeatCase& c : cases) {
    CTipHelp help;
    // The hand is set first, then the play on the table, and only then is the selection checked.
    // The hand holds one 6, yet 66 beats 55, so the result rests on the two plays and not on the
    // cards held.
    help.CalcTip(Parse("3456789TJQKA2333"));
    help.SetPushCard(Parse(c.onTable));
    EXPECT_EQ(help.CheckWithCard(Parse(c.selection)), c.beats) << c.onTable << " <- " << c.selection;
  }
}

}  // namespace
}  // namespace PaoDeKuai
