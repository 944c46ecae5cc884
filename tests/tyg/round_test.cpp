// The numbers of a round: the four deal cases, the chips that show a total, a chair's result, the bet-limit share
// and the seat ring's texts.
#include "games/tyg/rules/round.h"

#include <gtest/gtest.h>

#include <limits>

namespace TYG {
namespace {

constexpr int Dice(int d1, int d2) {
  return (d2 << 4) | d1;
}

TEST(TygRound, TheDiceDecideWhereTheDealStarts) {
  struct Case {
    int dice;
    std::array<int, 4> firstSpriteOfHand;  // banker, 出门, 天门, 末门
  };
  const Case cases[] = {
      {Dice(3, 6), {0, 1, 2, 3}},  // s = 1: banker first
      {Dice(1, 1), {3, 0, 1, 2}},  // s = 2: 出门 first
      {Dice(1, 2), {2, 3, 0, 1}},  // s = 3: 天门 first
      {Dice(6, 6), {1, 2, 3, 0}},  // s = 0: 末门 first
  };
  for (const Case& c : cases) {
    for (int hand = 0; hand < kHands; ++hand) {
      const auto sprites = SpritesOfHand(c.dice, hand);
      EXPECT_EQ(sprites[0], c.firstSpriteOfHand[hand]) << c.dice << " " << hand;
      EXPECT_EQ(sprites[1], sprites[0] + 4);
      EXPECT_EQ(HandOfSprite(c.dice, sprites[0]), hand);
      EXPECT_EQ(HandOfSprite(c.dice, sprites[1]), hand);
    }
  }
}

TEST(TygRound, ChipsForATotalLargestFirst) {
  EXPECT_EQ(ChipsForTotal(15600), (std::vector<int>{5, 4, 2, 1}));
  EXPECT_EQ(ChipsForTotal(0), std::vector<int>{});
  EXPECT_EQ(ChipsForTotal(-100), std::vector<int>{});
  EXPECT_EQ(ChipsForTotal(99), std::vector<int>{});
  EXPECT_EQ(ChipsForTotal(200150), (std::vector<int>{6, 6, 1}));
  EXPECT_EQ(ChipValue(0), 0);
  EXPECT_EQ(ChipValue(6), 100000);
  const std::vector<int> most = ChipsForTotal(std::numeric_limits<int>::max());
  EXPECT_EQ(most, std::vector<int>(kMostDoorChips, 6));
  EXPECT_EQ(ChipValue(7), 0);
}

TEST(TygRound, ResultsAtOneToOne) {
  Stakes stakes{};
  stakes[0][4] = 1000;
  stakes[2][4] = 500;
  stakes[0][5] = 300;
  stakes[1][5] = 300;
  EXPECT_EQ(ChairResult(stakes, {1, 0, 0}, 4), 500);
  EXPECT_EQ(ChairResult(stakes, {0, 0, 1}, 4), -500);
  EXPECT_EQ(ChairResult(stakes, {1, 0, 0}, 5), 0);
  EXPECT_TRUE(HasStake(stakes, 5));
  EXPECT_FALSE(HasStake(stakes, 6));
  EXPECT_FALSE(HasStake(stakes, 30));
  EXPECT_EQ(ChairResult(stakes, {1}, 4), 500);  // a door with no outcome lost
  EXPECT_EQ(ChairResult(stakes, {1, 1, 1}, -1), 0);
  // Stakes at the int range's ends add up past it.
  constexpr int kHighest = std::numeric_limits<int>::max();
  constexpr int kLowest = std::numeric_limits<int>::min();
  stakes[0][6] = kHighest;
  stakes[1][6] = kHighest;
  stakes[2][6] = kHighest;
  EXPECT_EQ(ChairResult(stakes, {1, 1, 1}, 6), 3LL * kHighest);
  stakes[0][7] = kLowest;
  EXPECT_EQ(ChairResult(stakes, {0, 0, 0}, 7), -static_cast<long long>(kLowest));
}

TEST(TygRound, LimitShareAndTexts) {
  EXPECT_DOUBLE_EQ(LimitPercent(0, 10000), 0);
  EXPECT_DOUBLE_EQ(LimitPercent(2500, 10000), 25);
  EXPECT_DOUBLE_EQ(LimitPercent(2500, 0), 0);
  EXPECT_DOUBLE_EQ(LimitPercent(2500, -5), 0);
  EXPECT_EQ(SeatGoldText(99999), "99999");
  EXPECT_EQ(SeatGoldText(100000), "10万");
  EXPECT_EQ(SeatGoldText(1234567), "123万");
  EXPECT_EQ(ShortName("abcdefghijklmno"), "abcdefghijkl...");
  EXPECT_EQ(ShortName("abcdefghijkl"), "abcdefghijkl");
  // Five three-byte characters are 15 bytes: four fit in 12.
  EXPECT_EQ(ShortName("推一锅推一"), "推一锅推...");
  // "ab" and four characters: 14 bytes, the cut falls inside the fourth.
  EXPECT_EQ(ShortName("ab推一锅推"), "ab推一锅...");
}

}  // namespace
}  // namespace TYG
