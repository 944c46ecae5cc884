// The card logic: every one of the 496 pairs of the deck, in both orders, against the counts of each combination;
// the pictures, names, effects and voices of the table; and the trend panel's win flags.
#include "games/tyg/rules/card_logic.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace TYG {
namespace {

TEST(TygCards, EveryPairHasOneTypeInEitherOrderWithTheExpectedCounts) {
  std::map<int, int> counts;
  int pairs = 0;
  for (std::size_t i = 0; i < kDeck.size(); ++i) {
    for (std::size_t j = i + 1; j < kDeck.size(); ++j) {
      const int type = CombinationType(kDeck[i], kDeck[j]);
      ASSERT_EQ(type, CombinationType(kDeck[j], kDeck[i])) << int(kDeck[i]) << " " << int(kDeck[j]);
      ASSERT_EQ(CardPoint(kDeck[i], kDeck[j], 0), CardPoint(kDeck[j], kDeck[i], 0));
      ++counts[type];
      ++pairs;
    }
  }
  EXPECT_EQ(pairs, 496);
  std::map<int, int> expected;
  for (int type = 1; type <= 17; ++type) {
    expected[type] = 1;
  }
  expected[2] = 4;
  expected[18] = 8;
  expected[19] = 8;
  const int points[] = {44, 50, 46, 52, 46, 50, 48, 50, 42, 32};
  for (int k = 0; k < 10; ++k) {
    expected[20 + k] = points[k];
  }
  EXPECT_EQ(counts, expected);
}

TEST(TygCards, NamedCasesGiveTheirEffectsAndVoices) {
  struct Case {
    Card a;
    Card b;
    int voice;
    const char* expected;
  };
  const Case cases[] = {
      {0x2C, 0x19, 0, "tianjiuwang"},                         // the Q is the higher rank
      {0x18, 0x4C, 1, "GameSound/tuiyiguo/CrdModle/11.mp3"},  // 天杠
      {0x18, 0x28, 0, "liudian"},                             // black and red 8: 16 points
      {0x1D, 0x14, 0, "bishi"},                               // big joker 6 and a 4
      {0x1D, 0x3D, 0, "huangshang"},
      {0x3D, 0x1D, 1, "GameSound/tuiyiguo/CrdModle/28.mp3"},
      {0x22, 0x42, 0, "duidi"},
      {0x42, 0x28, 0, "digang"},
      {0x2C, 0x4C, 0, "duitian"},
      {0x1A, 0x3A, 0, "mawo"},
      {0x2A, 0x4A, 0, "pingshi"},
      {0x1B, 0x3B, 0, "futou"},
      {0x15, 0x35, 1, "GameSound/tuiyiguo/CrdModle/14.mp3"},  // 杂五
      {0x17, 0x27, 0, "sidian"},                              // mixed 7s: 14 points
      {0x3D, 0x16, 1, "GameSound/tuiyiguo/CrdModle/9.mp3"},   // small joker 3 and a 6
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CardPoint(c.a, c.b, c.voice), c.expected) << int(c.a) << " " << int(c.b);
  }
}

TEST(TygCards, CardsPointsPicturesAndNames) {
  EXPECT_EQ(GetCardNum(0x2C), 2);
  EXPECT_EQ(GetCardNum(0x1A), 0);
  EXPECT_EQ(GetCardNum(0x1D), 6);
  EXPECT_EQ(GetCardNum(0x3D), 3);
  EXPECT_EQ(GetCardNum(0x1B), 1);
  EXPECT_EQ(CardPicture(0x22), "poker/PokerCard_202.png");
  EXPECT_EQ(CardPicture(0x4C), "poker/PokerCard_012.png");
  EXPECT_EQ(CardPicture(0x1D), "poker/PokerCard_114.png");
  EXPECT_EQ(CardPicture(0x3D), "poker/PokerCard_014.png");
  EXPECT_EQ(CardPicture(0x12), " ");
  EXPECT_EQ(CardPicture(0x00), " ");
  std::set<std::string> pictures;
  for (Card card : kDeck) {
    pictures.insert(CardPicture(card));
  }
  EXPECT_EQ(pictures.size(), kDeck.size());
  EXPECT_EQ(TypeName(0), "");
  EXPECT_EQ(TypeName(30), "");
  EXPECT_EQ(TypeName(1), "皇上");
  EXPECT_EQ(TypeName(29), "毙十");
  EXPECT_EQ(TypeVoice(0), -1);
  std::set<int> voices;
  for (int type = 1; type <= kTypes; ++type) {
    voices.insert(TypeVoice(type));
    EXPECT_FALSE(TypeEffect(type).empty());
  }
  EXPECT_EQ(voices.size(), 29u);
  EXPECT_EQ(*voices.begin(), 0);
  EXPECT_EQ(*voices.rbegin(), 28);
}

TEST(TygCards, TrendFlagsMarkStrongerDoorsOrABankerWhoBeatAll) {
  TrendTable types{};
  // Column 0: door 2 is stronger. Column 1: the banker beats all, door 1 ties. Column 2: no banker type.
  types[0] = {10, 5, 0};
  types[1] = {12, 5, 0};
  types[2] = {3, 20, 0};
  types[3] = {29, 29, 0};
  TrendFlags flags{};
  flags[1][1] = true;  // left as it was when the banker won
  SetWinnerData(flags, types);
  EXPECT_FALSE(flags[0][0]);
  EXPECT_FALSE(flags[1][0]);
  EXPECT_TRUE(flags[2][0]);
  EXPECT_FALSE(flags[3][0]);
  EXPECT_TRUE(flags[0][1]);
  EXPECT_TRUE(flags[1][1]);
  for (int row = 0; row < kTrendRows; ++row) {
    EXPECT_FALSE(flags[row][2]) << row;
  }
}

}  // namespace
}  // namespace TYG
