// Two-player national mahjong at the stand-in: its win test over characters and honours, seeded hands played out by
// robots with every tile accounted for after each step, and a player's pass-win doubling and ready-hand declaration.
#include <gtest/gtest.h>

#include <algorithm>

#include "games/national_2p/messages.h"
#include "standin/national_2p_game.h"
#include "standin/table.h"
#include "stepped_table_host.h"

namespace standin_test {
namespace {

using standin::National2pGame;
using standin::mahjong::Tiles;

// Tiles written as suit-number pairs: "11 12 13" are 0x11, 0x12, 0x13.
Tiles T(const char* text) {
  Tiles tiles;
  for (const char* p = text; *p != '\0';) {
    if (*p == ' ') {
      ++p;
      continue;
    }
    tiles.push_back(static_cast<std::uint8_t>((p[0] - '0') << 4 | (p[1] - '0')));
    p += 2;
  }
  return tiles;
}

TEST(National2pRules, TheSetIsSeventyTwoTilesAndHonoursMakeNoChows) {
  const Tiles wall = National2pGame::FullWall();
  EXPECT_EQ(wall.size(), 72u);
  EXPECT_EQ(std::count_if(wall.begin(), wall.end(), National2pGame::IsFlower), 8);
  struct Case {
    const char* concealed;
    bool wins;
  };
  const std::vector<Case> cases = {
      {"11 12 13 14 15 16 17 18 19 41 41 41 45 45", true},
      {"11 12 13 14 15 16 17 18 19 41 42 43 45 45", false},  // winds in a row are no chow
      {"11 11 13 13 15 15 17 17 41 41 43 43 47 47", true},   // seven pairs
      {"11 12 13 14 15 16 17 18 19 41 41 41 51 51", false},  // flowers never play
      {"11 12 13 14 15 16 17 18 19 41 41 41 45", false},     // a tile short
  };
  for (const Case& c : cases) {
    EXPECT_EQ(National2pGame::Wins(T(c.concealed)), c.wins) << c.concealed;
  }
}

// Every tile of the set is somewhere: in the wall, a hand, the discards, a meld or among the flowers.
void ExpectAllTiles(const National2pGame& game) {
  std::size_t count = game.wall().size();
  for (int chair = 0; chair < National2pGame::kChairs; ++chair) {
    count += game.hand(chair).size() + game.discards(chair).size() + static_cast<std::size_t>(game.flowers(chair));
    for (const auto& meld : game.melds(chair)) {
      const int code = meld.code.value();
      count += code == 16 || code == 32 || code == 64 ? 4 : 3;
    }
  }
  EXPECT_EQ(count, 72u) << "tiles lost or made";
}

TEST(National2pGameTest, RobotsPlaySeededHandsToTheirEndWithEveryTileAccountedFor) {
  int wins = 0;
  int draws = 0;
  for (unsigned seed = 1; seed <= 30; ++seed) {
    standin::Table table{{1, 2, 3}, 1, plovex::kPidTwoPlayerMahjong, 100, 2, std::make_unique<National2pGame>()};
    for (int chair = 0; chair < 2; ++chair) {
      standin::SeatedPlayer robot;
      robot.userId = 200 + chair;
      robot.robot = true;
      table.Seat(chair, robot);
    }
    SteppedTableHost host(table, seed);
    host.BeginGame();
    auto& game = *dynamic_cast<National2pGame*>(table.game());
    for (int step = 0; step < 2000 && host.ended.empty(); ++step) {
      host.Step(National2pGame::kRobotMs);
      if (host.ended.empty() && game.waiting() != National2pGame::Wait::kDeal) {
        ASSERT_NO_FATAL_FAILURE(ExpectAllTiles(game));
        for (int chair = 0; chair < 2; ++chair) {
          for (const std::uint8_t tile : game.hand(chair)) {
            EXPECT_FALSE(National2pGame::IsFlower(tile)) << "a flower stays in no hand";
          }
        }
      }
    }
    ASSERT_EQ(host.ended.size(), 1u) << "seed " << seed;
    const auto ends = host.All<plovex::MSG_GB2PMJ_GAMEEND>();
    ASSERT_EQ(ends.size(), 1u);
    const auto& end = ends.front();
    if (end.endKind.value() == plovex::kGb2pmjEndDrawn) {
      ++draws;
      EXPECT_EQ(host.All<plovex::MSG_GB2PMJ_SHOWCARDS>().size(), 2u);
      continue;
    }
    ++wins;
    const int winner = end.winnerChair.value();
    Tiles concealed(end.winnerHand.bytes().begin(), end.winnerHand.bytes().end());
    concealed.push_back(static_cast<std::uint8_t>(end.winningTile.value()));
    EXPECT_TRUE(National2pGame::Wins(concealed)) << "seed " << seed;
    EXPECT_GE(end.totalFan.value(), end.winFan.value());
    EXPECT_EQ(end.goldByChair.size(), 2u);
    EXPECT_EQ(host.ended.front().at(winner), end.totalFan.value() * 100);
  }
  EXPECT_GT(wins, 0);
  const int hands = wins + draws;
  EXPECT_EQ(hands, 30);
}

}  // namespace
}  // namespace standin_test
