// Pin San Zhang at the stand-in: how it compares two hands when a comparison is asked and after the last round.
#include <gtest/gtest.h>

#include <vector>

#include "../trsx/cards_text.h"
#include "standin/pin_san_zhang_game.h"

namespace standin_test {
namespace {

using standin::PinSanZhangGame;
using TRSX::Parse;

TEST(PinSanZhangRules, HandsCompareByTypeThenByRankAndAMixedTwoThreeFiveBeatsOnlyATriple) {
  struct Case {
    const char* first;
    const char* second;
    int sign;  // of Compare(first, second)
  };
  for (const Case& c : std::vector<Case>{
           // The types in order: triple, straight flush, flush, straight, pair, single.
           {"8d8c8h", "QhKhAh", 1},
           {"QhKhAh", "2d7d9d", 1},
           {"2d7d9d", "4d5c6h", 1},
           {"4d5c6h", "AdAcKh", 1},
           {"2d2c3h", "AdKcJh", 1},
           {"AdKcJh", "2d2c3h", -1},
           // A mixed 2-3-5 beats a triple, and nothing else; of one suit it is a flush.
           {"2d3c5h", "AdAcAh", 1},
           {"KdKcKh", "2d3c5h", -1},
           {"2d3c5h", "4d4c9h", -1},
           {"2d3d5d", "8d8c8h", -1},
           // Straights from A-K-Q down to 3-2-A; K-A-2 is none.
           {"QdKcAh", "JdQcKh", 1},
           {"Ad2c3h", "2d3c4h", -1},
           {"KdAc2h", "2d3c4h", -1},
           // Pairs by the pair, then the odd card; singles card by card from the highest.
           {"TdTc2h", "9d9cAh", 1},
           {"9d9cAh", "9h9sKd", 1},
           {"AdQc9h", "AcQd8h", 1},
           // The same ranks in other suits are equal, and so is anything but three cards.
           {"AdKc9h", "AcKd9s", 0},
           {"AdKc", "2d3c4h", 0},
       }) {
    const int compared = PinSanZhangGame::Compare(Parse(c.first), Parse(c.second));
    EXPECT_EQ((compared > 0) - (compared < 0), c.sign) << c.first << " " << c.second;
  }
}

}  // namespace
}  // namespace standin_test
