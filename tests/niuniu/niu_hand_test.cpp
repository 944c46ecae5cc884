/*
 * Tests the hand rules in two ways: totals over all five-card hands catch a rule that shifts
 * anywhere, and small named hands show which rule decides. FindTenTriple gives positions of three
 * cards whose points sum to a multiple of ten, and HandType, BeatsHand and ShowOrder are checked
 * on hands with and without such a triple.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "games/niuniu/rules/niu_hand.h"
#include "niuniu/cards_text.h"

namespace NN {
namespace {

TEST(NiuHand, EveryFiveCardHandCounted) {
  std::array<long, kTypeCount> byType{};
  long withTriple = 0;
  long hands = 0;
  Cards hand(kHandSize);
  std::array<std::uint8_t, 52> deck{};
  // Ranks run 1 to 13 with suits 0 to 3, so index 5 is rank 2, suit 1.
  for (int i = 0; i < 52; ++i) {
    deck[i] = games::MakeCard(i / 4 + 1, i % 4);
  }
  // Strictly rising indices visit each set of five cards once, whatever its order.
  for (int a = 0; a < 52; ++a) {
    for (int b = a + 1; b < 52; ++b) {
      for (int c = b + 1; c < 52; ++c) {
        for (int d = c + 1; d < 52; ++d) {
          for (int e = d + 1; e < 52; ++e) {
            hand = {deck[a], deck[b], deck[c], deck[d], deck[e]};
            ++hands;
            withTriple += FindTenTriple(hand).has_value() ? 1 : 0;
            ++byType[HandType(hand)];
          }
        }
      }
    }
  }
  EXPECT_EQ(hands, 2598960);
  // 872128 hands have no triple, yet fewer are typed no niu below: the 728 between are special
  // hands, which need no triple.
  EXPECT_EQ(withTriple, 1726832);
  EXPECT_EQ(byType[kTypeFiveSmall], 360);
  EXPECT_EQ(byType[kTypeFiveFace], 792);
  EXPECT_EQ(byType[kTypeBomb], 584);
  EXPECT_EQ(byType[kTypeNiuNiu], 190976);
  EXPECT_EQ(byType[kTypeNoNiu], 871400);
}

TEST(NiuHand, TypesOfKnownHandsWithTheSpecialHandsFirst) {
  struct Case {
    const char* cards;
    int type;
  };
  // Several cases sit on a border. A+2+7 makes ten and 8+9 leaves 7; in A234T four cards make ten
  // but no three do; KKKKQ and AAAA2 hold four alike, yet five face and five small come before the
  // bomb.
  const Case cases[] = {
      {"TJQ55", kTypeNiuNiu},
      {"TJQ54", 9},
      {"A2789", 7},
      {"A2A2K", kTypeNoNiu},
      {"A234T", kTypeNoNiu},
      {"3322A", kTypeNoNiu},
      {"TJQKJ", kTypeNiuNiu},
      {"JQKJQ", kTypeFiveFace},
      {"KKKKQ", kTypeFiveFace},
      {"AAAA6", kTypeBomb},
      {"9999A", kTypeBomb},
      {"AAAA2", kTypeFiveSmall},
      {"2222A", kTypeFiveSmall},
      {"A2A3A", kTypeFiveSmall},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HandType(Parse(c.cards)), c.type) << c.cards;
  }
  EXPECT_EQ(HandType(Parse("TJQ5")), kTypeNoNiu) << "a hand of four is no hand";
}

TEST(NiuHand, HintTakesTheFirstTripleInHandOrder) {
  struct Case {
    const char* cards;
    std::optional<Triple> triple;
  };
  // Triples are positions, not points, and any multiple of ten counts: in A2K8Q, 2+K+8 makes 20.
  // Three cards are enough to search, although HandType needs five.
  const Case cases[] = {
      {"TJQ55", Triple{0, 1, 2}}, {"5A34T", Triple{0, 1, 3}}, {"A2K8Q", Triple{1, 2, 3}}, {"A2A2K", std::nullopt},
      {"TJQ", Triple{0, 1, 2}},   {"TJ", std::nullopt},       {"", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FindTenTriple(Parse(c.cards)), c.triple) << c.cards;
  }
  // Cards past the fifth are never searched.
  EXPECT_EQ(FindTenTriple(Parse("A2A2KTJQ")), std::nullopt);
}

TEST(NiuHand, OrderByTypeThenFourThenHighestCard) {
  using games::MakeCard;
  // Both hands are niu niu topped by a king. The hearts hand has the better second card, a queen
  // against a jack, so this fails if second cards are compared before the suit of the highest.
  const Cards kingOfSpades = {MakeCard(13, games::kSpades), MakeCard(10, 0), MakeCard(11, 0), MakeCard(5, 0),
                              MakeCard(5, 1)};
  const Cards kingOfHearts = {MakeCard(13, games::kHearts), MakeCard(10, 1), MakeCard(12, 1), MakeCard(5, 2),
                              MakeCard(5, 3)};
  ASSERT_EQ(HandType(kingOfSpades), kTypeNiuNiu);
  ASSERT_EQ(HandType(kingOfHearts), kTypeNiuNiu);
  EXPECT_TRUE(BeatsHand(kingOfSpades, kingOfHearts));
  EXPECT_FALSE(BeatsHand(kingOfHearts, kingOfSpades));

  EXPECT_TRUE(BeatsHand(Parse("A2A3A"), Parse("JQKJQ")));
  EXPECT_TRUE(BeatsHand(Parse("JQKJQ"), Parse("9999A")));
  EXPECT_TRUE(BeatsHand(Parse("TJQ54"), Parse("TJQ53")));
  EXPECT_TRUE(BeatsHand(Parse("TJQ53"), Parse("A2A2K")));
  EXPECT_TRUE(BeatsHand(Parse("9999A"), Parse("3333K"))) << "the four decide between bombs, not the fifth card";
}

// The triple moves to the front and the other two keep their hand order; without a triple nothing
// moves. The reordered hands have no repeated rank, because Parse gives suits by order of
// appearance and would otherwise swap them.
TEST(NiuHand, ShowOrderPutsTheTenMakersFirst) {
  EXPECT_EQ(ShowOrder(Parse("5A34T")), Parse("5A43T"));
  EXPECT_EQ(ShowOrder(Parse("A2K8Q")), Parse("2K8AQ"));
  EXPECT_EQ(ShowOrder(Parse("A2A2K")), Parse("A2A2K"));
  EXPECT_EQ(ShowOrder(Parse("AAAA6")), Parse("AAAA6"));
}

}  // namespace
}  // namespace NN
