// TRSX at the stand-in: which arrangements it takes, and the points each group of a player scores against the
// banker's.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "../trsx/cards_text.h"
#include "standin/trsx_game.h"

namespace standin_test {
namespace {

using standin::TrsxGame;
using TRSX::Parse;

TEST(TrsxRules, OnlyTheOwnSixCardsUnderTheirGroupsTypeAreTaken) {
  struct Case {
    const char* dealt;
    const char* slots;
    int type;
    bool legal;
  };
  for (const Case& c : std::vector<Case>{
           {"KdTc4h3s2dAc", "KdTc4hAc2d3s", TRSX::kJhStraight, true},
           {"KdTc4h3s2dAc", "KdTc4hAc2d3s", TRSX::kJhPair, false},      // the group is named wrong
           {"KdTc4h3s2dAc", "KdTc4hAc2d3h", TRSX::kJhStraight, false},  // a card the chair was not dealt
           {"KdTc4h3s2dAc", "KdKdTc4hAc2d", TRSX::kJhHighCard, false},  // one card twice, one missing
           {"KdTc4h3s2dAc", "KdTc4hAc2d", TRSX::kJhStraight, false},    // five cards
           {"KdTc4h3s2dAc", "AcKdTc4h3s2d", TRSX::kJhStraight, true},   // any split of the own cards
           // A mixed 5-3-2 is taken under its own type and as the high card the hint names it.
           {"2d3c5hKsQdJc", "KsQdJc5h3c2d", TRSX::kJhMixed532, true},
           {"2d3c5hKsQdJc", "KsQdJc5h3c2d", TRSX::kJhHighCard, true},
           {"2d3c5hKsQdJc", "KsQdJc5h3c2d", TRSX::kJhStraight, false},
       }) {
    EXPECT_EQ(TrsxGame::IsLegalArrangement(Parse(c.dealt), Parse(c.slots), c.type), c.legal)
        << c.dealt << " " << c.slots << " " << c.type;
  }
}

TEST(TrsxRules, EachGroupScoresItsSizeAgainstTheBankersGroup) {
  struct Case {
    const char* player;
    const char* banker;
    std::array<int, 3> scores;
  };
  for (const Case& c : std::vector<Case>{
           // K over Q; 10 and J (ten and a half) over 9 and A; a triple over a straight.
           {"KdTcJc8d8c8h", "Qd9cAh2d3c4h", {1, 2, 3}},
           {"Qd9cAh2d3c4h", "KdTcJd8c8h8s", {-1, -2, -3}},
           // The same ranks in other suits are even, and so are two bust pairs.
           {"Kd9c8cKh9h4s", "Kc9d8dKs9s4d", {0, 0, 0}},
           // The ace is the lowest single; a bust pair loses to any pair that is not.
           {"Ad9c8c5h6h7s", "2dAh2c5d6d7d", {-1, -2, -3}},
       }) {
    EXPECT_EQ(TrsxGame::StageScores(Parse(c.player), Parse(c.banker)), c.scores) << c.player << " " << c.banker;
  }
}

}  // namespace
}  // namespace standin_test
